#!/usr/bin/env bash
# Plays every family's bot for 4N levels (N = $1, 5 by default) and prints the live heap's growth per
# level between the N-th and the last level (the app's PP_HEAP_PROBE, glibc's count of the blocks in use):
# a long run keeps flat when each family's figure stays near zero (the aim: under 50 bytes a level).
#   bash app/tools/heap_per_level.sh [N] [path/to/puzzle_parade]
# To see what holds the growth, run one family under heaptrack with PP_HEAP_PROBE_EXIT=1 (the run ends at
# its last level without freeing anything) for N and for 4N levels, and compare what was never freed:
#   PP_HEAP_PROBE=1 PP_HEAP_PROBE_EXIT=1 heaptrack -o /tmp/h5 build/release/app/puzzle_parade --levels 5 ...
#   PP_HEAP_PROBE=1 PP_HEAP_PROBE_EXIT=1 heaptrack -o /tmp/h20 build/release/app/puzzle_parade --levels 20 ...
#   heaptrack_print -f /tmp/h20.zst -d /tmp/h5.zst --print-leaks 1 --print-peaks 0
set -euo pipefail
n="${1:-5}"
app="${2:-build/release/app/puzzle_parade}"
here="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PP_CONTENT_DIR="${PP_CONTENT_DIR:-$here/content}"
levels=$((4 * n))
status=0
for family in main road balance hexa; do
    args=(--levels "$levels" --data "$work/$family")
    [ "$family" != main ] && args+=(--game "$family")
    if ! PP_HEAP_PROBE="$n" "$app" "${args[@]}" >"$work/$family.log" 2>&1; then
        echo "$family: the bot's run failed (last lines below)"
        tail -n 5 "$work/$family.log"
        status=1
        continue
    fi
    grep -h "heap probe" "$work/$family.log" | sed "s/^puzzle_parade: heap probe /$family: /"
done
exit "$status"
