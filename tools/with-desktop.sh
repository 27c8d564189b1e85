#!/usr/bin/env bash
# Runs a command inside a private headless desktop: Xvfb with two monitors, openbox, a
# private session bus and a second bus standing in for the system bus, dunst as the
# notification server and PulseAudio with a null sink. Everything is stopped when the
# command ends, and at once on TERM or INT.
#
#   tools/with-desktop.sh ctest --test-dir build -L desktop
#
# Exported to the command: DISPLAY, XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS,
# DBUS_SYSTEM_BUS_ADDRESS, PULSE_SERVER, ORVANE_TEST_NULL_SINK (monitor source: <sink>.monitor).
set -euo pipefail

if [ $# -eq 0 ]; then
    echo "usage: $0 COMMAND [ARG...]" >&2
    exit 2
fi

work=$(mktemp -d -t orvane-desktop.XXXXXX)
chmod 700 "$work"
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
    echo "with-desktop: $what did not come up" >&2
    return 1
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export HOME=${ORVANE_TEST_HOME:-$HOME}

# Xvfb picks a free display and tells us on fd 3.
Xvfb -displayfd 3 -screen 0 3200x1080x24 -nolisten tcp -noreset -s 0 -dpms \
    >"$work/xvfb.log" 2>&1 3>"$work/display" &
pids+=($!)
wait_for "Xvfb" 200 test -s "$work/display"
export DISPLAY=:$(head -n1 "$work/display" | tr -d '[:space:]')
wait_for "the X display" 200 xdpyinfo
xrandr --setmonitor DESK-1 1920/508x1080/286+0+0 screen >/dev/null
xrandr --setmonitor DESK-2 1280/338x1024/271+1920+0 none >/dev/null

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

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "openbox" 200 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

: >"$work/dunstrc"
dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
pids+=($!)
wait_for "dunst" 200 sh -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications"

export ORVANE_TEST_NULL_SINK=desk_null
pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit -n -F /dev/null \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=$ORVANE_TEST_NULL_SINK" \
    --load=module-always-sink >"$work/pulse.log" 2>&1 &
pids+=($!)
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse/native
wait_for "PulseAudio" 200 pactl info

"$@" &
cmd=$!
pids+=($cmd)
wait "$cmd"
