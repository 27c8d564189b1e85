#!/usr/bin/env bash
# Measures Orvane beside the break reminders people run on Linux, Workrave and RSIBreak, in one
# run on one private headless desktop with a real XEmbed tray: exec -> tray icon, RSS and PSS a
# while after the start, CPU over the minute after that, each program in turn, round after
# round, with fresh folders every time. A peer that is not installed is skipped; this installs
# nothing (on Debian: apt-get install workrave rsibreak). Run by hand, not in CI: it takes about
# 21 minutes with the defaults (5 runs x 3 programs x 80 s, a first unmeasured start of each
# and the stops). It ends with the table in Markdown, as the README holds it.
#
#   tools/bench-peers.sh [build-dir] [-- --runs N --settle-seconds S --measure-seconds S]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
[ "${1:-}" = "--" ] && shift
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_peers" "$build/app/orvane" "$@"
