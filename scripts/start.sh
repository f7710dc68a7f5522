#!/usr/bin/env bash
# Installs what is missing, builds the test application and orbsched (and only what they
# need) and starts the application. JOBS limits the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  TARGETS=orbsched scripts/build.sh build
  echo "No display available: try the schedule from the terminal with build/cli/orbsched --help"
  exit 0
fi
TARGETS="orbtestapp orbsched" scripts/build.sh build
exec build/app/orbtestapp
