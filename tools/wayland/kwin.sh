# KDE Plasma's compositor, headless, for tools/with-wayland.sh: kwin_wayland on a virtual
# backend with two outputs side by side, XWayland, and KWin's D-Bus interfaces (scripting
# among them) on the private session bus. Sourced; defines start_compositor.

start_compositor() {
    local kwin
    kwin=$(command -v kwin_wayland) || cannot_start "kwin_wayland is not installed (Debian: kwin-wayland)"
    command -v Xwayland >/dev/null || cannot_start "Xwayland is not installed (Debian: xwayland)"

    # Debian gives kwin_wayland a file capability, and executing a file with one fails for root
    # in a container ("Operation not permitted"); a plain copy has none. The copy keeps the
    # name: kwin's virtual platform looks for plugins by the program's name.
    mkdir -p "$work/kwin/bin" "$work/kwin/config" "$work/kwin/cache" "$work/kwin/data"
    cp "$kwin" "$work/kwin/bin/kwin_wayland"
    # The screen locker stays in (it serves org.freedesktop.ScreenSaver, as in a Plasma
    # session) but never locks by itself while the headless session sits without input.
    printf '[Daemon]\nAutolock=false\nLockOnResume=false\n' >"$work/kwin/config/kscreenlockerrc"

    # kwin starts this once Wayland and XWayland are up, with DISPLAY set to its XWayland.
    local announce=$work/kwin/announce
    cat >"$announce" <<ANNOUNCE
#!/bin/sh
printf '%s\n' "\$DISPLAY" >"$work/kwin/display.tmp" && mv "$work/kwin/display.tmp" "$work/kwin/display"
ANNOUNCE
    chmod +x "$announce"

    # The whole start in one script, so a test can start KWin again after stopping it.
    local socket=orvane-kwin-$$
    cat >"$work/kwin/run" <<RUN
#!/bin/sh
exec env -u QT_QPA_PLATFORM -u DISPLAY \\
    XDG_CONFIG_HOME="$work/kwin/config" XDG_CACHE_HOME="$work/kwin/cache" \\
    XDG_DATA_HOME="$work/kwin/data" KWIN_COMPOSE=Q \\
    "$work/kwin/bin/kwin_wayland" --virtual --xwayland --socket "$socket" \\
    --width 1280 --height 800 --output-count 2 --no-kactivities \\
    "$announce"
RUN
    chmod +x "$work/kwin/run"
    "$work/kwin/run" >"$work/kwin.log" 2>&1 &
    pids+=($!)
    local kwin_pid=$!

    kwin_up() {
        kill -0 "$kwin_pid" 2>/dev/null || return 2
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -s "$work/kwin/display" ] &&
            dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
                org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1
    }
    local n
    for ((n = 0; n < 600; n++)); do
        kwin_up && break
        if ! kill -0 "$kwin_pid" 2>/dev/null; then
            cannot_start "kwin_wayland exited at start: $(tail -n 3 "$work/kwin.log" | tr '\n' ' ')"
        fi
        sleep 0.05
    done
    kwin_up || cannot_start "kwin_wayland did not come up within 30 s"

    export WAYLAND_DISPLAY=$socket
    DISPLAY=$(head -n1 "$work/kwin/display")
    export DISPLAY
    export XDG_CURRENT_DESKTOP=KDE
    # For tests that stop the compositor and start it again (with the same socket and bus).
    export ORVANE_KWIN_PID=$kwin_pid
    export ORVANE_KWIN_RUN=$work/kwin/run
}
