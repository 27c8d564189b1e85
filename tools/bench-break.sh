#!/usr/bin/env bash
# Measures the break screen on a private headless desktop with two monitors: the time from the
# session asking for a break until every screen's panel is mapped, the first frame at
# 1920 x 1080, and the CPU of both screens animating.
#
#   tools/bench-break.sh [build-dir]
#
# ORVANE_BENCH_SCENE=move.0 measures one scene alone; ORVANE_BENCH_FRAMES=N drives the frame
# clock by hand for N ticks instead, the same work on every run, e.g. under callgrind:
#   ORVANE_BENCH_FRAMES=30 tools/with-desktop.sh valgrind --tool=callgrind \
#       build/bench/orvane_bench_break        # one dump per scene, every thread's share
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_break"
