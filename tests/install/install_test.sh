#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop reads from it: the entry and
# the AppStream file validate, they point at the installed program, nothing starts at login on
# its own, and the bus service starts the installed app when orvanectl calls it. Then builds
# the Debian package into a folder of its own and has lintian check it: no error, no warning.
# Without lintian that last check is skipped (exit 77), saying so.
#
#   install_test.sh BUILD_DIR [CPACK]        (inside tools/with-desktop.sh: needs DISPLAY)
set -euo pipefail

build=$1
cpack=${2:-cpack}
work=$(mktemp -d -t orvane-install.XXXXXX)
bus_pid=
cleanup() {
    if [ -n "$bus_pid" ]; then
        # The app the bus started, found by its program even when the test failed before
        # asking the bus for it.
        pkill -KILL -f "^$prefix/bin/orvane( |\$)" 2>/dev/null || true
        kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/orvane bin/orvanectl \
    share/applications/org.orvane.Orvane.desktop \
    share/metainfo/org.orvane.Orvane.metainfo.xml \
    share/dbus-1/services/org.orvane.Orvane.service \
    share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg \
    share/icons/hicolor/symbolic/apps/org.orvane.Orvane-symbolic.svg \
    share/man/man1/orvane.1.gz share/man/man1/orvanectl.1.gz \
    share/doc/orvane/copyright share/doc/orvane/changelog.gz share/doc/orvane/LICENSE; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ ! -e "$prefix/etc/xdg/autostart" ] || fail "something was put in etc/xdg/autostart"

# Sounds and videos, and the model server's client: the program opens each module at the place
# it was built to look, from its own folder, and starts without the Qt library the module links.
for module in orvane-media:Multimedia orvane-modelserver:Network; do
    name=${module%%:*} qt=libQt6${module#*:}
    module_path=$(strings "$prefix/bin/orvane" | grep -E "^[^ ]*/$name\\.so\$" || true)
    [ -n "$module_path" ] && [ "$(wc -l <<<"$module_path")" -eq 1 ] ||
        fail "the program names no one $name module: $module_path"
    [ -f "$prefix/bin/$module_path" ] || fail "the $name module is not at bin/$module_path"
    if readelf -d "$prefix/bin/orvane" | grep -q "NEEDED.*$qt"; then
        fail "the program itself links $qt"
    fi
    readelf -d "$prefix/bin/$module_path" | grep -q "NEEDED.*$qt" ||
        fail "the $name module does not link $qt"
done

entry=$prefix/share/applications/org.orvane.Orvane.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$prefix/share/metainfo/org.orvane.Orvane.metainfo.xml" >/dev/null ||
    fail "the metainfo does not validate"
grep -qx "Exec=$prefix/bin/orvane" "$entry" || fail "the entry does not start the installed program"
grep -qx "Exec=$prefix/bin/orvane" "$prefix/share/dbus-1/services/org.orvane.Orvane.service" ||
    fail "the bus service does not start the installed program"
# POSIX locale names only: a desktop reads [zh_CN], never Qt's script names.
if grep -Eq '^[A-Za-z]+\[[A-Za-z]+_Hans\]' "$entry"; then fail "a locale key with a script name"; fi

# A bus of our own that knows only the installed service, with a user whose setup is done.
home=$work/home
mkdir -p "$home/config/Orvane" "$home/data" "$home/state"
printf '[General]\nonboardingDone=true\n' >"$home/config/Orvane/Orvane.conf"
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$prefix/share/dbus-1/services</servicedir>
  <limit name="service_start_timeout">300000</limit>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
exec 5>"$work/bus.address"
env -u QT_QPA_PLATFORM -u DBUS_SESSION_BUS_ADDRESS \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=5 \
    </dev/null >/dev/null 2>&1 &
bus_pid=$!
exec 5>&-
for _ in $(seq 1 600); do
    [ -s "$work/bus.address" ] && break
    sleep 0.05
done
[ -s "$work/bus.address" ] || fail "the private bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")

# No app runs on this bus: the call starts the installed one, which answers once it is ready.
out=$(XDG_CONFIG_HOME="$home/config" "$prefix/bin/orvanectl" timelines) ||
    fail "orvanectl timelines did not start the app and get an answer"
app_pid=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID \
    string:org.orvane.Orvane | awk '{print $2}')
[ "$(readlink "/proc/$app_pid/exe")" = "$prefix/bin/orvane" ] ||
    fail "the bus did not start the installed program"
[ -n "$out" ] || fail "the app listed no timelines"
while IFS= read -r line; do
    [[ $line =~ ^[0-9A-F-]{36}$'\t'.+ ]] || fail "not a timeline line: $line"
done <<<"$out"
echo "installed, validated, and started by the bus: $(wc -l <<<"$out") timelines"

# The package as Debian's tools see it.
if ! command -v lintian >/dev/null; then
    echo "SKIPPED: lintian is not installed (scripts/bootstrap installs it), so the package" \
        "was not checked; everything above passed"
    exit 77
fi
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack did not build the package"; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no one package: ${debs[*]}"
if ! tags=$(lintian --fail-on error,warning "${debs[0]}" 2>&1); then
    echo "$tags" >&2
    fail "lintian finds errors or warnings in $(basename "${debs[0]}")"
fi
echo "lintian: no error and no warning in $(basename "${debs[0]}")"
