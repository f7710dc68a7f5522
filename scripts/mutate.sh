#!/usr/bin/env bash
# Injects each one-line fault of scripts/mutations.txt (or of the file given) into a scratch
# copy of the committed tree, builds it and runs the suite with a time limit, and reports for
# each fault whether the suite caught it (a test failed), let it survive, or found the text gone.
#   scripts/mutate.sh [FAULTS]     LIMIT=seconds for one run of the suite (default 120)
# Needs what scripts/test.sh needs; takes a few minutes a fault on a cold build, less after.
set -euo pipefail
cd "$(dirname "$0")/.."
faults=$(realpath "${1:-scripts/mutations.txt}")
limit=${LIMIT:-120}
scratch=$(mktemp -d)
trap 'git worktree remove --force "$scratch" >/dev/null 2>&1 || rm -rf "$scratch"' EXIT
git worktree add --detach "$scratch" HEAD >/dev/null 2>&1
survived=0
while IFS='|' read -r file from to what; do
  [[ -z "${file// /}" || "$file" == \#* ]] && continue
  file=$(echo "$file" | xargs)
  git -C "$scratch" checkout -q -- .
  if ! python3 - "$scratch/$file" "$from" "$to" <<'PY'; then
import sys
path, old, new = sys.argv[1], sys.argv[2].strip().replace("\\n", "\n"), sys.argv[3].strip().replace("\\n", "\n")
text = open(path).read()
if text.count(old) != 1:
    sys.exit(1)
open(path, "w").write(text.replace(old, new))
PY
    echo "STALE     $file: the text is not there once ($what)"
    survived=$((survived + 1))
    continue
  fi
  if ! (cd "$scratch" && scripts/build.sh build-mutate -DORB_BUILD_BENCH=OFF >/dev/null 2>&1); then
    echo "CAUGHT    $file: does not build ($what)"
    continue
  fi
  start=$SECONDS
  if timeout "$limit" env QT_QPA_PLATFORM=offscreen ctest --test-dir "$scratch/build-mutate" \
    -j "${JOBS:-$(nproc)}" --timeout 60 --stop-on-failure >/dev/null 2>&1; then
    echo "SURVIVED  $file: $what"
    survived=$((survived + 1))
  elif [ $((SECONDS - start)) -ge "$limit" ]; then
    echo "HUNG      $file: the suite did not end in ${limit} s ($what)"
    survived=$((survived + 1))
  else
    echo "CAUGHT    $file: in $((SECONDS - start)) s ($what)"
  fi
done <"$faults"
exit $((survived > 0))
