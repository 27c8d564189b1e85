# sway for tools/with-wayland.sh: headless wlroots outputs, software rendering, XWayland.
#
# sway refuses to run as root, so under root it runs as an unprivileged user made for the
# tests (orvane-sway), with a runtime folder that user owns. The command itself stays root:
# WAYLAND_DISPLAY and SWAYSOCK are then absolute paths into that folder, which root reaches.
#
# ORVANE_SWAY_OUTPUTS sets the number of virtual outputs (default 2).

# with-wayland.sh gives: work, pids, wait_for, cannot_start.
# shellcheck disable=SC2154
sway_user=orvane-sway

start_compositor() {
    command -v sway >/dev/null 2>&1 || cannot_start "sway is not installed"
    command -v Xwayland >/dev/null 2>&1 || cannot_start "Xwayland is not installed"

    local run=()
    local runtime=$work/sway-runtime
    mkdir -m 700 "$runtime"
    if [ "$(id -u)" = 0 ]; then
        # Several tests start a sway at once; on a machine that has never run one, one of
        # them makes the user while the others wait until it is whole, its group too: a user
        # half made leaves sway without its socket and XWayland shut to root.
        local lock=/run/lock user_lock
        [ -d "$lock" ] && [ -w "$lock" ] || lock=${TMPDIR:-/tmp}
        exec {user_lock}>"$lock/orvane-sway-user.lock"
        flock "$user_lock"
        if ! id -u "$sway_user" >/dev/null 2>&1; then
            useradd --system --no-create-home --home-dir /nonexistent \
                --shell /usr/sbin/nologin "$sway_user" >/dev/null 2>&1 || true
        fi
        local made=true
        getent passwd "$sway_user" >/dev/null && getent group "$sway_user" >/dev/null ||
            made=false
        flock -u "$user_lock"
        exec {user_lock}>&-
        $made || cannot_start "cannot make the user $sway_user to run sway as"
        command -v setpriv >/dev/null 2>&1 || cannot_start "setpriv is not installed"
        chown "$sway_user:" "$runtime"
        run=(setpriv --reuid="$sway_user" --regid="$sway_user" --init-groups --reset-env --)
    fi

    local config=$work/sway-config
    cat >"$config" <<CONFIG
xwayland enable
exec sh -c 'env > $runtime/session-env.part && mv $runtime/session-env.part $runtime/session-env'
CONFIG
    chmod 644 "$config"

    "${run[@]}" env XDG_RUNTIME_DIR="$runtime" HOME="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        WLR_HEADLESS_OUTPUTS="${ORVANE_SWAY_OUTPUTS:-2}" \
        XDG_CURRENT_DESKTOP=sway PATH=/usr/local/bin:/usr/bin:/bin \
        sway --config "$config" >"$work/sway.log" 2>&1 &
    pids+=($!)

    if ! wait_for "sway" 400 test -s "$runtime/session-env"; then
        tail -n 20 "$work/sway.log" >&2
        cannot_start "sway did not start (its log is above)"
    fi
    local name value
    while IFS='=' read -r name value; do
        case $name in
        WAYLAND_DISPLAY) export WAYLAND_DISPLAY=$runtime/$value ;;
        SWAYSOCK) export SWAYSOCK=$value ;;
        DISPLAY) export DISPLAY=$value ;;
        esac
    done <"$runtime/session-env"
    export XDG_CURRENT_DESKTOP=sway
    if [ -z "${SWAYSOCK:-}" ] || [ -z "${WAYLAND_DISPLAY:-}" ] || [ -z "${DISPLAY:-}" ]; then
        cannot_start "sway started without its IPC socket, Wayland display or XWayland"
    fi
    # XWayland lets in only the user that started it; the command runs as another one.
    if [ ${#run[@]} -gt 0 ]; then
        "${run[@]}" env DISPLAY="$DISPLAY" xhost "+si:localuser:$(id -un)" >/dev/null ||
            cannot_start "XWayland does not let $(id -un) in (xhost failed)"
    fi
}
