#!/usr/bin/env bash
# Measures the shell as a user meets it, on a private headless desktop with a real XEmbed tray:
# launch to tray icon, idle memory and CPU, `orvanectl timelines` and a second launch bringing
# the popover. Takes about eight minutes with the defaults (a minute's settling, five idle);
# `--idle-seconds 0 --settle-seconds 0` measures the launches alone, in seconds.
#
#   tools/bench-shell.sh [build-dir] [-- --launches N --settle-seconds S --idle-seconds S
#                                        --ctl-runs N --second-launches N]
#   tools/bench-shell.sh [build-dir] -- --idle-only [--settle-seconds S --idle-seconds S]
#     only the idle CPU with a 3,000-entry log, popover closed, after one launch
#
# Memory alone, in about four minutes: idle RSS and Pss of five fresh starts per log size and
# what the last one maps, grouped by mapping:
#
#   tools/bench-shell.sh build -- --memory-runs 5 --settle-seconds 20
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_shell" "$build/app/orvane" \
    "$build/app/ctl/orvanectl" "$@"
