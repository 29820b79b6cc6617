#!/usr/bin/env bash
# Starts the real game in a virtual display and checks what only a real
# window shows: the title appears at a factor that fits the screen, F12 saves
# a screenshot and says so over the window for a while, F11 and back and F10
# leave the window where it was, HELP reports an opener that fails or a page
# that is missing, the opener is not left as a zombie, and a sound file that
# cannot be played is reported once.
set -euo pipefail
game="$1"
if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_INNER:-}" ]; then
  exec env SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "$*"; echo "--- game output:"; cat "$work/log"; exit 1; }

# A private copy of the game, with a sound that cannot be played.
mkdir "$work/game"
cp "$game" "$work/game/"
for sub in dat1 dat2 snd html; do cp -r "$(dirname "$game")/$sub" "$work/game/"; done
printf 'RIFF, but no sound' >"$work/game/snd/click.wav"
# An opener standing in for xdg-open: it notes the request and ends with the
# status it is told to.
mkdir "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$work/opened"
exit \$(cat "$work/opener-status")
OPENER
chmod +x "$work/bin/xdg-open"
echo 0 >"$work/opener-status"

PATH="$work/bin:$PATH" HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
  XDG_PICTURES_DIR="$work/pics" SDL_AUDIODRIVER=dummy "$work/game/$(basename "$game")" \
  >"$work/log" 2>&1 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Morak$' | head -1) ||
  fail "no title window appeared"
sleep 1
xdotool windowfocus --sync "$wid"

geometry() { xdotool getwindowgeometry --shell "$wid" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
shoot() { import -window "$wid" "$work/$1.png"; }
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
# A message box may not be shown by a virtual display without fonts, and is
# then written to standard error; one that is shown is closed here.
dismiss() {
  sleep 1
  for box in $(xdotool search --name '^Morak$' || true); do
    [ "$box" = "$wid" ] || xdotool windowfocus --sync "$box" key Return || true
  done
  xdotool windowfocus --sync "$wid"
}
click_help() {  # the HELP entry sits at (8, 184) on the 320 × 320 title
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + 30 * 2)) $((Y + 195 * 2)) click 1
  dismiss
}

shoot title
deviation=$(convert "$work/title.png" -format '%[fx:standard_deviation]' info:)
echo "screenshot deviation: $deviation"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "the title window is blank"
grep -q 'Path' "$work/config/Morak/settings.ini" || fail "the Path setting was not written"

# 640 and a title bar fit within 90 % of 768; 960 would not.
start=$(geometry)
[[ "$start" == *"WIDTH=640 HEIGHT=640"* ]] || fail "the title opened at $start, not twice its size"

xdotool key F12
sleep 0.5
shoot noted
shot=$(ls "$work"/pics/Morak/morak-*.png 2>/dev/null | head -1)
[ -n "$shot" ] || fail "F12 saved nothing in the pictures folder"
[ "$(identify -format '%wx%h' "$shot")" = 320x320 ] || fail "the screenshot is not the 320 × 320 frame"
grep -q "screenshot saved to $shot" "$work/log" || fail "the screenshot's place was not said"
differs title noted || fail "no note over the window after F12"
sleep 3.5
shoot after_note
differs title after_note && fail "the note did not go away"

xdotool key F11
sleep 1
[[ "$(geometry)" == *"WIDTH=1024 HEIGHT=768"* ]] || fail "F11 did not fill the screen: $(geometry)"
xdotool key F11
sleep 1
[ "$(geometry)" = "$start" ] || fail "back from fullscreen at $(geometry), not $start"
shoot back
differs title back && fail "the window shows something else after fullscreen and back"

xdotool key F10
sleep 1
[[ "$(geometry)" == *"WIDTH=320 HEIGHT=320"* ]] || fail "F10 did not step to one: $(geometry)"
xdotool key F10
sleep 1
[ "$(geometry)" = "$start" ] || fail "F10 twice moved the window to $(geometry) from $start"
grep -q '^scale=2' "$work/config/Morak/settings.ini" || fail "the chosen scale was not stored"

page="$work/game/html/index.html"
click_help
grep -q "index.html" "$work/opened" 2>/dev/null || fail "HELP did not ask the opener for the page"
grep -q "ヘルプを開けませんでした" "$work/log" && fail "a help page that opened was reported as failing"
sleep 0.5
defunct=$(ps -o stat= --ppid "$pid" | grep -c Z || true)
[ "$defunct" = 0 ] || fail "the opener was left as a zombie"

echo 3 >"$work/opener-status"
click_help
grep -q "ヘルプを開けませんでした: $page" "$work/log" || fail "a failing opener was not reported"

rm "$page"
click_help
[ "$(grep -c "ヘルプを開けませんでした: $page" "$work/log")" = 2 ] ||
  fail "a missing help page was not reported"
[ "$(wc -l <"$work/opened")" = 2 ] || fail "the opener was asked for a missing page"

[ "$(grep -c 'click.wav: the sound cannot be played' "$work/log")" = 1 ] ||
  fail "the unplayable sound was not reported exactly once"
echo "window smoke test passed"
