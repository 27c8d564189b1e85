#!/usr/bin/env bash
# Measures the app guard on a private headless desktop: how fast a blocked client that the user
# brings back is hidden again (median and 95th percentile), and the CPU an active guard uses.
#
#   tools/bench-guard.sh [build-dir] [-- bench options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_guard" "$@"
