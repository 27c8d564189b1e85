# GNOME Shell in mutter's headless mode for tools/with-wayland.sh (sourced; see there), with
# two virtual monitors and XWayland. Its settings, data and caches live in the session's own
# folder: a private dconf database, so nothing of the machine's user changes.
#
# Extensions as at a login after their installation, each when its variable is set:
#   ORVANE_GNOME_EXTENSION  a folder holding an extension (its metadata.json names the uuid),
#                           copied into the user's extensions and turned on;
#   ORVANE_GNOME_INSTALL    a program that installs one itself; it is given the shell's
#                           version ("GNOME Shell 43.9").
start_compositor() {
    command -v gnome-shell >/dev/null || cannot_start "gnome-shell is not installed"
    export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    export XDG_STATE_HOME=$work/state
    mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    export XDG_CURRENT_DESKTOP=GNOME
    # Services the bus starts (dconf above all) must see the same folders.
    dbus-update-activation-environment XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME \
        XDG_STATE_HOME XDG_RUNTIME_DIR XDG_CURRENT_DESKTOP ||
        cannot_start "the session bus does not take an activation environment"

    if [ -n "${ORVANE_GNOME_EXTENSION:-}" ]; then
        local uuid
        uuid=$(sed -n 's/.*"uuid"[[:space:]]*:[[:space:]]*"\([^"]*\)".*/\1/p' \
            "$ORVANE_GNOME_EXTENSION/metadata.json")
        [ -n "$uuid" ] || cannot_start "no uuid in $ORVANE_GNOME_EXTENSION/metadata.json"
        mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions"
        cp -r "$ORVANE_GNOME_EXTENSION" "$XDG_DATA_HOME/gnome-shell/extensions/$uuid"
        gsettings set org.gnome.shell enabled-extensions "['$uuid']" ||
            cannot_start "gsettings cannot write the session's settings"
    fi
    if [ -n "${ORVANE_GNOME_INSTALL:-}" ]; then
        "$ORVANE_GNOME_INSTALL" "$(gnome-shell --version)" ||
            { echo "with-wayland: $ORVANE_GNOME_INSTALL failed" >&2; exit 1; }
    fi

    local display=orvane-gnome-$$
    gnome-shell --headless --wayland --wayland-display="$display" \
        --virtual-monitor 1280x800 --virtual-monitor 1024x768 \
        >"$work/gnome-shell.log" 2>&1 &
    local shell=$!
    pids+=($shell)
    export WAYLAND_DISPLAY=$display
    shell_answers() {
        kill -0 "$shell" 2>/dev/null || cannot_start "gnome-shell exited: $(tail -n 3 "$work/gnome-shell.log")"
        gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
            --method org.freedesktop.DBus.Properties.Get org.gnome.Shell ShellVersion
    }
    wait_for "gnome-shell" 1200 shell_answers || cannot_start "gnome-shell does not answer"
    # mutter holds the X display's sockets and lock itself and starts Xwayland when the first
    # X client connects.
    xwayland_lock() { grep -lw "$shell" /tmp/.X*-lock 2>/dev/null | head -n 1; }
    wait_for "XWayland's display" 200 test -n "$(xwayland_lock)" || true
    local lock
    lock=$(xwayland_lock)
    [ -n "$lock" ] || cannot_start "gnome-shell offers no X display (XWayland)"
    lock=${lock#/tmp/.X}
    export DISPLAY=:${lock%-lock}
    # Its clients need the cookie mutter wrote for them.
    local auth
    auth=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n 1)
    [ -n "$auth" ] || cannot_start "gnome-shell wrote no XWayland cookie"
    export XAUTHORITY=$auth
}
