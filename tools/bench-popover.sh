#!/usr/bin/env bash
# Measures the popover: opened by a click on the real tray icon (trayer) on a private headless
# desktop, its idle CPU with the X server's share, and one model rebuild per clock tick with a
# 100,000-entry log (offscreen).
#
#   tools/bench-popover.sh [build-dir] [-- --clicks N --idle-seconds S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
"$here/with-desktop.sh" "$build/bench/orvane_bench_popover_tray" "$@"
"$build/bench/orvane_bench_popover"
