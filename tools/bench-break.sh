#!/usr/bin/env bash
# Measures the break screen on a private headless desktop with two monitors: the time from the
# session asking for a break until every screen's panel is mapped, the first frame at
# 1920 x 1080, and the CPU of both screens animating.
#
#   tools/bench-break.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_break"
