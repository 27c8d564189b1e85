#!/usr/bin/env bash
# Measures the app guard on a private headless compositor with the wlr-foreign-toplevel
# protocol (Mir): how fast a blocked window that the user brings back is minimised again
# (median and 95th percentile).
#
#   tools/bench-guard-wlroots.sh [build-dir] [-- bench options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-wayland.sh" mir "$build/bench/orvane_bench_guard_wlroots" "$@"
