#!/usr/bin/env bash
# Checks the Debian package the way a user gets it: builds the .deb, makes a clean Debian 12
# root with debootstrap from this machine's own apt source, installs the package there with
# apt (which must find every dependency), and starts orvane under Xvfb inside that root until
# its launch line is in its log and the setup window is mapped. Run by hand, as root (debootstrap
# and chroot need it); it takes several minutes and a few hundred MB in a temporary folder.
#
#   tools/check-package.sh [BUILD_DIR]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
if [ "$(id -u)" -ne 0 ]; then
    echo "check-package: run as root (debootstrap and chroot need it)" >&2
    exit 2
fi
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

# The machine's configured source for bookworm's main component: a one-line "deb" entry or a
# deb822 stanza. Nothing is written here but what apt already uses.
mirror=$(
    {
        cat /etc/apt/sources.list 2>/dev/null || true
        for f in /etc/apt/sources.list.d/*.list; do if [ -f "$f" ]; then cat "$f"; fi; done
    } | awk '$1 == "deb" && $3 == "bookworm" && / main/ { print $2; exit }'
)
if [ -z "$mirror" ]; then
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        mirror=$(awk -v RS= '/Suites:[^\n]*bookworm( |\n|$)/ && /Components:[^\n]*main/ {
                    if (match($0, /URIs: *[^ \n]+/)) { s = substr($0, RSTART, RLENGTH);
                    sub(/URIs: */, "", s); print s; exit } }' "$f")
        [ -n "$mirror" ] && break
    done
fi
if [ -z "$mirror" ]; then
    echo "check-package: no bookworm main source in this machine's apt configuration" >&2
    exit 1
fi

cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/orvane_*.deb | head -n1)
echo "check-package: $deb"

root=$(mktemp -d -t orvane-root.XXXXXX)
mounted=()
cleanup() {
    # Whatever still runs inside the root (Xvfb, the bus, the app) goes before its mounts.
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
    done
    true
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    exit 1
}
rm -f "$root.debootstrap.log"
for m in proc sys dev dev/pts; do
    mount --bind "/$m" "$root/$m"
    mounted+=("$root/$m")
done
cp "$deb" "$root/tmp/orvane.deb"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get update -q >/dev/null
# The package itself, and only what this check needs to see it run: an X server and the tools
# to look at its windows, and a session bus.
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
    /tmp/orvane.deb xvfb x11-utils xdotool dbus-daemon >/dev/null

cat >"$root/tmp/run.sh" <<'RUN'
#!/bin/sh
set -eu
export HOME=/tmp/user XDG_RUNTIME_DIR=/tmp/user/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
Xvfb :77 -screen 0 1600x1000x24 -nolisten tcp >/tmp/xvfb.log 2>&1 &
export DISPLAY=:77
n=0; until xdpyinfo >/dev/null 2>&1; do n=$((n+1)); [ $n -lt 600 ] || exit 10; sleep 0.1; done
dbus-run-session -- sh -c '
    /usr/bin/orvane >/tmp/orvane.out 2>&1 &
    log=$HOME/.local/state/Orvane/Orvane.log
    n=0
    until grep -q "Launched: " "$log" 2>/dev/null &&
          xdotool search --onlyvisible --name "^Welcome to Orvane$" >/dev/null 2>&1; do
        n=$((n+1)); [ $n -lt 1200 ] || { cat /tmp/orvane.out "$log" 2>/dev/null; exit 11; }
        sleep 0.1
    done
    grep "Launched: " "$log"
    kill %1 2>/dev/null || true
'
RUN
chmod +x "$root/tmp/run.sh"
chroot "$root" /tmp/run.sh
echo "check-package: installed in a clean Debian 12 root; orvane launched and showed its setup window"
