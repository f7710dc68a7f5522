#!/usr/bin/env bash
# Installs what is missing, builds and starts the test application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build
if [ -x build/app/orbtestapp ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display available: try the schedule from the terminal with build/cli/orbsched --help"
    exit 0
  fi
  exec build/app/orbtestapp
fi
if [ -x build/cli/orbsched ]; then
  exec build/cli/orbsched --help
fi
echo "The test application is not built yet; the engine library is in build/engine."
