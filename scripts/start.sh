#!/usr/bin/env bash
# Installs what is missing, builds the test application (and only what it needs) and starts it.
# JOBS limits the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  TARGETS=orbsched scripts/build.sh build
  echo "No display available: try the schedule from the terminal with build/cli/orbsched --help"
  exit 0
fi
TARGETS=orbtestapp scripts/build.sh build
exec build/app/orbtestapp
