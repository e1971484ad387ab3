#!/usr/bin/env bash
# first-minute.sh BUILD_DIR, under a display. Installs the game, starts that copy from another folder in a real window,
# presses Play, waits for the first mission and ends the game as a desktop would.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; cat "$scratch/log"; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/installed" >/dev/null
cd /

# A loaded machine may take longer to raise the display than xvfb-run waits.
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$scratch/installed/bin/lastlitre" --size 960x540 --data-dir "$scratch/data" >"$scratch/log" 2>&1 &
game=$!

reported() { grep -qs "$1" "$scratch/data/analytics.jsonl"; }
# Repeats the command until the game reports the event.
until_reported() {
    local event=$1 deadline=$((SECONDS + 600))
    shift
    until reported "$event"; do
        kill -0 "$game" && [ $SECONDS -lt $deadline ] || { echo "The game never reported $event."; exit 1; }
        "$@"
        sleep 0.5
    done
}

until_reported Button_Play_in_MainMenu_pushed xdotool mousemove 480 20 key Return
until_reported Mission_0_started true

kill -TERM "$game"
wait "$game"
grep -qa rebinds "$scratch"/data/store.db* || { echo "The bindings were not saved."; exit 1; }
! grep -q '^error: ' "$scratch/log"
