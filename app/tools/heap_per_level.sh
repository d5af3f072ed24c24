#!/usr/bin/env bash
# Plays every family's bot for 4N levels (N = $1, 5 by default) and prints the live heap's growth per
# level between the N-th and the last level (the app's PP_HEAP_PROBE, glibc's count of the blocks in use):
# a long run keeps flat when each family's figure stays near zero (the aim: under 50 bytes a level).
#   bash app/tools/heap_per_level.sh [N] [path/to/puzzle_parade]
# A family's first levels fill what it keeps at its high-water mark (the hexagon family's cell pool, its
# characters' list, the scene's object table), and a family whose levels grow (the road family's later
# cities) holds more while a larger level plays, so a small N shows growth that a long run does not: the
# hexagon family is flat from N=25 (100 boards). The road levels are therefore measured also on a level
# list played in a loop ("road loop": the tutorials and the first city, from its second pass to its
# eighth), where the same level is in play at both ends.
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
loop=(--level-list levels/road_sort_generated --levels 48 --data "$work/road_loop")
if PP_HEAP_PROBE=12 "$app" "${loop[@]}" >"$work/road_loop.log" 2>&1; then
    grep -h "heap probe" "$work/road_loop.log" | sed "s/^puzzle_parade: heap probe /road loop: /"
else
    echo "road loop: the bot's run failed (last lines below)"
    tail -n 5 "$work/road_loop.log"
    status=1
fi
exit "$status"
