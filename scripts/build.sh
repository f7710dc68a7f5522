#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [cmake options...]
#   TARGETS="a b"    builds only these targets (and what they need); default: everything
#   JOBS=N           parallel build jobs (default: the number of cores)
#   ORB_CMAKE_ARGS   further cmake options, e.g. ORB_CMAKE_ARGS=-DORB_WERROR=ON
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
read -r -a extra <<<"${ORB_CMAKE_ARGS:-}"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# A configured folder is configured again only for new options: the build itself reruns
# cmake when a CMakeLists.txt changed.
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" "$@" "${extra[@]}" >/dev/null
elif [ $# -gt 0 ] || [ ${#extra[@]} -gt 0 ]; then
  cmake -S . -B "$dir" "$@" "${extra[@]}" >/dev/null
fi
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
