#!/usr/bin/env bash
# Runs a command inside a private headless Wayland desktop of the named compositor, with
# XWayland, a private session bus and a second bus standing in for the system bus. Everything
# is stopped when the command ends, and at once on TERM or INT.
#
#   tools/with-wayland.sh kwin|gnome|sway|mir COMMAND [ARG...]
#
# Each compositor's start lives in tools/wayland/COMPOSITOR.sh, which defines start_compositor:
# it starts the compositor headless (its pid appended to `pids`) and exports WAYLAND_DISPLAY,
# DISPLAY (its XWayland), XDG_CURRENT_DESKTOP and whatever else a client of that desktop sees.
# Where the compositor cannot start on this machine it calls `cannot_start REASON`, and the
# script exits 77 (ctest's skip code) after printing the reason.
#
# Exported to the command: XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, WAYLAND_DISPLAY, DISPLAY,
# XDG_CURRENT_DESKTOP, DBUS_SESSION_BUS_ADDRESS, DBUS_SYSTEM_BUS_ADDRESS, ORVANE_WAYLAND_WORK
# (the session's private folder, for the compositor's logs).
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 kwin|gnome|sway|mir COMMAND [ARG...]" >&2
    exit 2
fi
compositor=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
if [ ! -f "$here/wayland/$compositor.sh" ]; then
    echo "with-wayland: no compositor named $compositor" >&2
    exit 2
fi

work=$(mktemp -d -t orvane-wayland.XXXXXX)
chmod 755 "$work"
export ORVANE_WAYLAND_WORK=$work
pids=()

cleanup() {
    local rc=$?
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

wait_for() { # description, tries (0.05 s each), command...
    local what=$1 tries=$2
    shift 2
    for ((n = 0; n < tries; n++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.05
    done
    echo "with-wayland: $what did not come up" >&2
    return 1
}

cannot_start() {
    echo "with-wayland: $compositor cannot run on this machine: $*" >&2
    exit 77
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/session_bus" \
    --print-address=4 4>"$work/session_address" >"$work/dbus-session.log" 2>&1 &
pids+=($!)
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/system_bus" \
    --print-address=4 4>"$work/system_address" >"$work/dbus-system.log" 2>&1 &
pids+=($!)
wait_for "the session bus" 200 test -s "$work/session_address"
wait_for "the system bus" 200 test -s "$work/system_address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/session_address")
export DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$work/system_address")

# shellcheck source=/dev/null
source "$here/wayland/$compositor.sh"
start_compositor

"$@" &
cmd=$!
pids+=($cmd)
wait "$cmd"
