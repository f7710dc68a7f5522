#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh             the normal build in build/
#   scripts/test.sh --sanitize  the same tests built with AddressSanitizer and UBSan in build-asan/
#   scripts/test.sh --release   the tests of a Release build with shared libraries in build-release/
# JOBS limits the parallel build and test jobs (default: all cores); ORB_CMAKE_ARGS adds cmake
# options (CI: -DORB_WERROR=ON); CXX picks the compiler of a new build folder. The tests are built
# whatever an earlier configure of the folder left, and a run in which no test ran fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
case "${1:-}" in
  --sanitize)
    dir=build-asan
    scripts/build.sh "$dir" -DBUILD_TESTING=ON -DORB_SANITIZE=ON -DORB_BUILD_BENCH=OFF \
      -DCMAKE_BUILD_TYPE=Debug
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ;;
  --release)
    dir=build-release
    scripts/build.sh "$dir" -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
      -DORB_BUILD_BENCH=OFF
    ;;
  "")
    dir=build
    scripts/build.sh "$dir" -DBUILD_TESTING=ON
    ;;
  *)
    echo "usage: scripts/test.sh [--sanitize | --release]" >&2
    exit 2
    ;;
esac
QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --no-tests=error --output-on-failure \
  -j "${JOBS:-$(nproc)}"
