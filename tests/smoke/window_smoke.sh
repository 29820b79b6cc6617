#!/usr/bin/env bash
# Starts the real game in a virtual display, waits for its title window and
# checks that a screenshot of it is not blank.
set -euo pipefail
game="$1"
if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_INNER:-}" ]; then
  exec env SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy "$game" >"$work/log" 2>&1 &
pid=$!
if ! timeout 20 xdotool search --sync --onlyvisible --name '^Morak$' >/dev/null; then
  echo "no title window appeared"; cat "$work/log"; exit 1
fi
sleep 1
import -window root "$work/shot.png"
deviation=$(convert "$work/shot.png" -format '%[fx:standard_deviation]' info:)
echo "screenshot deviation: $deviation"
awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || { echo "the screenshot is blank"; exit 1; }
grep -q 'Path' "$work/config/Morak/settings.ini" || { echo "the Path setting was not written"; exit 1; }
