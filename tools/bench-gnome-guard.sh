#!/usr/bin/env bash
# Measures the app guard on a private headless GNOME Shell (tools/with-wayland.sh gnome) with
# Orvane's extension installed as the setup installs it: how fast a blocked native window the
# user brings back is minimised again (median and 95th percentile, timed inside the shell), and
# the CPU an active guard uses.
#
#   tools/bench-gnome-guard.sh [build-dir] [-- bench options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
export ORVANE_GNOME_EXTENSION=$here/../tests/desktop/gnome/shelleyes
export ORVANE_GNOME_INSTALL=$build/tests/app/orvane_gnome_install_extension
exec "$here/with-wayland.sh" gnome "$build/bench/orvane_bench_gnome_guard" "$@"
