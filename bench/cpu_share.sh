#!/usr/bin/env bash
# The windowed game's share of one core under Xvfb, standing still on the field and walking.
# A replay takes a new game from the title through the opening to the first field; the game
# then stands still for half a minute and walks for half a minute. The share is the game
# process's CPU time (all its threads) over the wall time of the middle of each stretch; the
# X server's share is printed beside it. Usage: cpu_share.sh [BUILD_DIR] (default build/bench).
set -euo pipefail

build=${1:-build/bench}
game="$build/crownband"
if [ ! -x "$game" ]; then
  echo "cpu_share: no game at $game (make bench builds it)" >&2
  exit 1
fi

# Xvfb from Debian's packages, installed here rather than by the tests.
if ! command -v Xvfb >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  echo "cpu_share: installing xvfb"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends xvfb xauth
fi

work=$(mktemp -d /tmp/crownband_cpu_XXXXXX)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Seconds of game time: on the field from about 70 s; still until 98; walking after.
idle_from=76 idle_to=96 walk_from=102 walk_to=124 end=128
{
  # Past the intro, the slot list, slot 1, "yes".
  printf '3.5 tap 160 240\n4.0 tap 160 240\n4.6 tap 160 218\n5.0 tap 85 90\n'
  # The opening's pages, the name box, a name, "yes"; more pages and the first choice, whose
  # top answer lies where these taps go.
  for t in $(seq 13 0.5 38); do echo "$t tap 160 260"; done
  printf '40 tap 160 319\n40.5 text abc\n41 return\n42 tap 88 110\n'
  for t in $(seq 44 0.5 70); do echo "$t tap 160 167"; done
  # Walking to and fro across the room, a new goal every second.
  for t in $(seq 98 2 126); do
    echo "$t tap 100 130"
    echo "$((t + 1)) tap 260 330"
  done
} >"$work/replay.txt"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=":$(head -n1 "$work/display")"

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }

DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" \
  --replay "$work/replay.txt" --seconds "$end" \
  --screenshot-at "$((idle_to + 1)):$work/idle.png" \
  --screenshot-at "$((walk_to + 1)):$work/walking.png" >"$work/game.log" 2>&1 &
game_pid=$!
started=$(now)

# Game time runs with the wall clock once the first frame is up; a margin covers the launch.
measure() {
  local from=$1 to=$2
  sleep "$(awk -v s="$started" -v f="$from" -v n="$(now)" 'BEGIN { d = s + f - n; print (d > 0 ? d : 0) }')"
  local g0 x0 w0 g1 x1 w1
  g0=$(cpu_ticks "$game_pid") x0=$(cpu_ticks "$xvfb_pid") w0=$(now)
  sleep $((to - from))
  g1=$(cpu_ticks "$game_pid") x1=$(cpu_ticks "$xvfb_pid") w1=$(now)
  echo "$g0 $g1 $x0 $x1 $w0 $w1" | awk -v hz="$ticks" \
    '{ w = $6 - $5; printf "%.1f%% (X server %.1f%%) over %.0f s", \
       100 * ($2 - $1) / hz / w, 100 * ($4 - $3) / hz / w, w }'
}
idle=$(measure "$idle_from" "$idle_to")
walking=$(measure "$walk_from" "$walk_to")
wait "$game_pid" || true
game_pid=""

if ! grep -q "written to $work/idle.png" "$work/game.log"; then
  echo "cpu_share: the game did not run its course; its log:" >&2
  cat "$work/game.log" >&2
  exit 1
fi
if [ -n "${CROWNBAND_SCREENSHOT_DIR:-}" ]; then
  cp "$work/idle.png" "$work/walking.png" "$CROWNBAND_SCREENSHOT_DIR/"
fi
echo "cpu_share idle_on_field: $idle (aim: at most 5%)"
echo "cpu_share walking: $walking"
