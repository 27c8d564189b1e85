#!/usr/bin/env bash
# Measures the CPU a shown blocked-app notice costs on a private headless desktop, without and
# with a compositing manager.
#
#   tools/bench-notice.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
exec "$here/with-desktop.sh" "$build/bench/orvane_bench_notice"
