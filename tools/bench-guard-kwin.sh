#!/usr/bin/env bash
# Measures the app guard on a private headless KWin (tools/with-wayland.sh kwin) with native
# Qt 6 Wayland clients: how fast a blocked window the user brings back is minimised again
# (median and 95th percentile), what the guard's KWin script costs KWin per activation, and the
# CPU an active guard uses while nothing happens.
#
#   tools/bench-guard-kwin.sh [build-dir] [-- bench options: --tries N --idle-seconds S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-wayland.sh" kwin "$build/bench/orvane_bench_guard_kwin" "$@"
