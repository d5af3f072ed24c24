#!/usr/bin/env bash
# check_window.sh APP COMPARE WORK
# Plays the default game (the main road) in its window on a private X server (Xvfb) with the mouse, through
# the X server (xdotool): the first level, the story's opening chain, with clicks until it ends, its complete
# screen's continue, then the second, the first road tutorial, by a drag of its road across the board, and
# its continue; the window is then resized to landscape and the third level opens in it. It dumps the
# window's pixels at each screen (xwd) and
# checks every dump against the frames the same run wrote with --capture. The sound goes to SDL's file
# output, which must hold more than silence. Without Xvfb, xdotool or xwd,
# or when no X server starts, it says so and exits 77 (skipped).
set -u
app=$1 compare=$2 work=$3
skip() { echo "SKIPPED: $*"; exit 77; }
fail() {
  echo "FAILED: $*"
  [ -f "$work/app.log" ] && tail -n 40 "$work/app.log"
  exit 1
}
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done

rm -rf "$work" && mkdir -p "$work/frames" "$work/data" "$work/shots"
xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || skip "no X server could be started: $(tail -n 3 "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound.raw"

# A window run: real time, every frame written as the headless run writes it.
"$app" --data "$work/data" --capture "$work/frames" --frames 7200 >"$work/app.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "^Puzzle Parade$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the app ended before its window showed"
  sleep 0.1
done
[ -n "$window" ] || fail "no window showed"
grep -q "running headless" "$work/app.log" && fail "the app ran headless under a display"

log="$work/data/analytics.jsonl"
# The analytics log says how far the game is: a record of `call` for `level`.
reached() { grep -F "\"call\":\"$1\"" "$log" 2>/dev/null | grep -qE "\"args\":\[\"$2\"[],]"; }
wait_for() {  # call level seconds
  for _ in $(seq $(($3 * 10))); do
    reached "$1" "$2" && return 0
    kill -0 "$app_pid" 2>/dev/null || fail "the app ended early"
    sleep 0.1
  done
  fail "the game never reached $1 $2"
}
# The middle of the window: it starts at the screen's 540 x 960 and is later turned landscape.
mid_x=270 mid_y=480
click_middle() { xdotool mousemove --window "$window" "$mid_x" "$mid_y" click 1; }
# Clicks once a second until the game reaches `call` for `level`.
click_until() {  # call level
  for _ in $(seq 20); do
    click_middle
    for _ in $(seq 10); do
      reached "$1" "$2" && return 0
      sleep 0.1
    done
  done
  fail "clicking did not reach $1 $2"
}
shots=0
shoot() {  # name
  sleep 1.5  # the screen settles (transitions, fades)
  xwd -silent -id "$window" >"$work/shots/$1.xwd" || fail "no dump of the window"
  shots=$((shots + 1))
}

wait_for notifyLevelStarted 1 30
shoot level1
click_until notifyLevelCompleted 1
shoot complete1
click_until notifyLevelStarted 2
shoot level2
# The road from where its car waits across the board to its exit, as the level bot draws it: the window's
# pixels of the road's cells on the first tutorial's board (540 x 960), once the opening zoom has settled.
sleep 2
xdotool mousemove --window "$window" 185 550 mousedown 1
for step in $(seq 1 20); do
  xdotool mousemove --window "$window" $((185 + step * 10)) $((550 - step * 4))
  sleep 0.05
done
xdotool mouseup 1
wait_for notifyLevelCompleted 2 30
shoot complete2
click_until notifyLevelStarted 3
# The player drags the window wider than tall: the screen takes its shape, and the level opens in it.
# (moved to the corner first, so that all of it stays on the X server's screen for the dumps)
xdotool windowmove "$window" 0 0 windowsize "$window" 960 540 || fail "the window could not be resized"
mid_x=480 mid_y=270
shoot landscape3

kill "$app_pid"  # SDL turns the signal into a quit
wait "$app_pid"
rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the app exited with $rc"
grep -q "puzzle_parade: .* frames" "$work/app.log" || fail "the app did not end cleanly"
[ -s "$work/sound.raw" ] || fail "no sound reached the sound output"
[ "$(tr -d '\0' <"$work/sound.raw" | head -c 1 | wc -c)" -eq 1 ] || fail "the sound output got only silence"

# Each dump shows a frame of the run, in the order they were taken.
first=0
for name in level1 complete1 level2 complete2 landscape3; do
  matched=$("$compare" "$work/shots/$name.xwd" "$work/frames" "$first") ||
    fail "the window did not show the game's frame at $name"
  echo "$name: the window shows $matched"
  first=$((${matched#frame } + 1))
done
echo "window run: the first level played by clicks, the second by a drag, the third opened in a landscape window, $shots window dumps match the captured frames," \
  "$(stat -c %s "$work/sound.raw") bytes of sound"
