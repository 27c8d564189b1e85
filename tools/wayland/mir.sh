# Mir (miral-shell) for tools/with-wayland.sh: a compositor that lists and minimises its
# windows through the wlr-foreign-toplevel protocol, as labwc and other wlroots desktops do.
# Debian 12 has no labwc, and its wayfire will not start without a GPU; its phoc lists windows
# but ignores minimise requests. Mir draws its outputs as windows on a private Xvfb of its
# own (software rendering).
#
# Without XWayland: Mir 2.12 takes the first X display without a lock file for it, and on a
# machine where other X servers run without one it takes theirs (and replaces their socket
# file). Nor would it help the tests: Mir lists XWayland windows with no app id, so they are
# the X11 view's, whose tests are the X11 guard's. DISPLAY is the Xvfb Mir draws on, which
# has no window manager: the session's own X11 side says so and stays out.
#
# ORVANE_MIR_OUTPUTS sets the number of outputs (default 2).

# with-wayland.sh gives: work, pids, wait_for, cannot_start.
# shellcheck disable=SC2154
start_compositor() {
    command -v miral-shell >/dev/null 2>&1 || cannot_start "miral-shell (mir-demos) is not installed"
    command -v Xvfb >/dev/null 2>&1 || cannot_start "Xvfb is not installed"
    [ -e /usr/lib/x86_64-linux-gnu/mir/server-platform/server-x11.so.20 ] ||
        ls /usr/lib/*/mir/server-platform/server-x11.so.* >/dev/null 2>&1 ||
        cannot_start "Mir's X11 platform (mir-graphics-drivers-desktop) is not installed"

    # The host X server Mir draws on: its display number is Xvfb's choice.
    Xvfb -displayfd 5 -screen 0 2600x900x24 -nolisten tcp 5>"$work/xvfb-display" \
        >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    wait_for "Xvfb" 200 test -s "$work/xvfb-display" || cannot_start "Xvfb did not start"
    local host=":$(head -n1 "$work/xvfb-display")"

    local outputs=() n
    for ((n = 0; n < ${ORVANE_MIR_OUTPUTS:-2}; n++)); do outputs+=(1280x800); done
    local IFS=:
    local sizes="${outputs[*]}"
    unset IFS

    export WAYLAND_DISPLAY=mir-orvane
    # Mir names its socket after WAYLAND_DISPLAY. Asked to stop, Mir 2.12 can hang once the
    # Xvfb it draws on goes (with-wayland stops that right after): it is killed outright.
    (
        trap 'kill -KILL "${mir:-}" 2>/dev/null; exit 0' TERM
        DISPLAY=$host XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR \
            miral-shell --platform-display-libs=mir:x11 --x11-output="$sizes" \
            --add-wayland-extensions=zwlr_foreign_toplevel_manager_v1:zwlr_layer_shell_v1 \
            >"$work/mir.log" 2>&1 &
        mir=$!
        wait "$mir"
    ) &
    pids+=($!)
    if ! wait_for "Mir" 400 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"; then
        tail -n 20 "$work/mir.log" >&2
        cannot_start "Mir did not start (its log is above)"
    fi
    export DISPLAY=$host
    export XDG_CURRENT_DESKTOP=Mir
}
