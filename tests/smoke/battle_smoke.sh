#!/usr/bin/env bash
# Starts the side story in a virtual display, walks out into its first area
# until a fight opens, and checks a screenshot of the battle window.
# SMOKE_SHOTS, when set, is a folder that keeps the screenshots.
set -euo pipefail
game="$1"
if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_INNER:-}" ]; then
  exec env SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
pid=""
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
# The clicks below are at the windows' own pixels, so every window is shown
# at its own size.
mkdir -p "$work/config2/Morak"
printf '[display]\nscale=1\n' >"$work/config2/Morak/settings.ini"
# --- a fight in the side story ---
side="$(dirname "$game")/tovarine/tovarine"
caption='^Morak -Tovarine-$'
XDG_CONFIG_HOME="$work/config2" SDL_AUDIODRIVER=dummy "$side" >"$work/log2" 2>&1 &
pid=$!
title=$(timeout 20 xdotool search --sync --onlyvisible --name "$caption" | head -1) || {
  echo "no side-story title window appeared"; cat "$work/log2"; exit 1; }
sleep 1
# The visible window of the game that is widest, and its width.
widest() {
  local best="" bestw=0 w
  for id in $(xdotool search --onlyvisible --name "$caption" 2>/dev/null); do
    w=$(xdotool getwindowgeometry "$id" | awk '/Geometry/ { split($2, a, "x"); print a[1] }')
    if [ "${w:-0}" -gt "$bestw" ]; then best=$id; bestw=$w; fi
  done
  echo "$best $bestw"
}
click() {  # window, x, y in the window's own pixels
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}
click "$title" 154 92  # NEW GAME
sleep 1
read -r field _ < <(widest)
click "$field" 238 368  # the name entry's OK
# The opening scene and the home-base messages, read on with Space.
xdotool windowfocus "$field" 2>/dev/null || true
for _ in $(seq 1 90); do
  xdotool key --clearmodifiers space
  sleep 0.25
done
click "$field" 362 384  # 外に出る
fought=""
for i in $(seq 1 250); do
  read -r id width < <(widest)
  if [ "${width:-0}" -gt 700 ]; then fought=$id; break; fi
  xdotool windowfocus "$field" 2>/dev/null || true
  if [ $((i % 7)) -eq 0 ]; then xdotool key Right; else xdotool key Up; fi
  xdotool key space
  sleep 0.15
done
if [ -z "$fought" ]; then
  echo "no fight opened"; cat "$work/log2"; exit 1
fi
sleep 0.5
import -window root "$work/battle.png"
deviation=$(convert "$work/battle.png" -format '%[fx:standard_deviation]' info:)
echo "battle screenshot deviation: $deviation"
if [ -n "${SMOKE_SHOTS:-}" ]; then cp "$work/battle.png" "$SMOKE_SHOTS/"; fi
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "the battle screenshot is blank"; exit 1; }
echo "battle smoke test passed"
