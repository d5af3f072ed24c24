#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time: bash fuzz/run.sh <build dir> <total seconds>
# The seconds are shared out among the targets. Each target runs twice: first for a third of its share
# from an empty corpus (so faults that the seeds would steer around, like numbers no sample holds, are
# found again), then for the rest from a working corpus in the build folder seeded from the target's own
# seeds in fuzz/corpus/<name> (files of the kinds it reads) or, for a target without them, from the sample
# content (content/tests). Runs never write into the source tree. Exits non-zero when a target finds a crash, a
# leak or undefined behaviour (the input is kept under <build>/fuzz-artifacts).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: bash fuzz/run.sh <build dir> <total seconds>" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
total="$2"
mapfile -t targets < <(find "$build/fuzz" -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz/run.sh: no fuzz targets in $build/fuzz (build the fuzz_all target first)" >&2
  exit 1
fi
each=$(( total / ${#targets[@]} ))
[ "$each" -lt 1 ] && each=1
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
for target in "${targets[@]}"; do
  name="$(basename "$target")"
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  seeds="$here/fuzz/corpus/${name#fuzz_}"
  if [ -d "$seeds" ]; then
    find "$seeds" -type f -exec cp -n {} "$corpus/" \;
  else
    find "$here/content/tests" -name '*.json' -exec cp -n {} "$corpus/" \;
  fi
  dict=()
  [ -f "$here/fuzz/${name#fuzz_}.dict" ] && dict=(-dict="$here/fuzz/${name#fuzz_}.dict")
  fresh="$build/fuzz-corpus-empty/$name"
  rm -rf "$fresh"
  mkdir -p "$fresh"
  fromEmpty=$(( each / 3 ))
  [ "$fromEmpty" -lt 1 ] && fromEmpty=1
  seeded=$(( each - fromEmpty ))
  [ "$seeded" -lt 1 ] && seeded=1
  echo "== $name for ${fromEmpty}s from an empty corpus"
  "$target" "${dict[@]}" -max_total_time="$fromEmpty" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$fresh"
  echo "== $name for ${seeded}s from the seeded corpus"
  "$target" "${dict[@]}" -max_total_time="$seeded" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$name-" "$corpus"
done
