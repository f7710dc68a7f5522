#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each on its corpus for a while
# (ORB_FUZZ_SECONDS, default 60), seeded with the stream samples and fuzz/seeds. A crash, a
# leak, undefined behaviour or a run beyond the time limit fails the script; libFuzzer's
# report and the input that did it stay in build-fuzz/runs/<target>/.
#   scripts/fuzz.sh             all four targets
#   scripts/fuzz.sh fuzz_rrule  only the ones named
# JOBS limits the parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ORB_FUZZ_SECONDS:-60}
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_text2bin fuzz_binreader fuzz_rrule fuzz_events)
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DORB_FUZZ=ON -DORB_BUILD_GUI=OFF \
    -DBUILD_TESTING=OFF -DORB_BUILD_BENCH=OFF ${ORB_CMAKE_ARGS:-} >/dev/null
fi
build=()
for t in "${targets[@]}"; do build+=(--target "$t"); done
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" "${build[@]}"

seeds_of() {
  case $1 in
    fuzz_text2bin) echo tests/toolkit/data/*.txt fuzz/seeds/events/* ;;
    fuzz_binreader) echo tests/toolkit/data/*.bin ;;
    fuzz_rrule) echo fuzz/seeds/rrule/* ;;
    fuzz_events) echo fuzz/seeds/events/* ;;
  esac
}

for t in "${targets[@]}"; do
  dir=build-fuzz/runs/$t
  rm -rf "$dir"
  mkdir -p "$dir/corpus"
  # shellcheck disable=SC2046
  cp $(seeds_of "$t") "$dir/corpus/"
  dict=fuzz/${t#fuzz_}.dict
  echo "$t: ${seconds} s"
  if ! (cd "$dir" && "../../fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
          -print_final_stats=1 -dict="../../../$dict" corpus >log 2>&1); then
    tail -40 "$dir/log" >&2
    echo "$t: failed; the input is in $dir" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "$dir/log" || true
done
