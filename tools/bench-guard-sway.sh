#!/usr/bin/env bash
# Measures the app guard on a private headless sway: how fast a blocked window that the user
# brings back from the scratchpad is hidden again (median and 95th percentile), and the CPU an
# active guard uses.
#
#   tools/bench-guard-sway.sh [build-dir] [-- bench options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-wayland.sh" sway "$build/bench/orvane_bench_guard_sway" "$@"
