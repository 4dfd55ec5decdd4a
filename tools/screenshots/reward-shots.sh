#!/usr/bin/env bash
# Pictures of the reward features at a phone's 540x960: the lucky flyer in flight after a
# defeat and its popup, the free-unit popup with a choice, the unlock popup of a new unit
# level, both tabs of the collection, and the offline-earnings popup of a start two hours
# after the last one. Runs the desktop program under a virtual X server on a fresh data
# folder.
#   tools/screenshots/reward-shots.sh [OUT_DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-/tmp/mb-rewards}
BUILD=${2:-build}
mkdir -p "$OUT"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
run() {  # run NOW SCRIPT LOG
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$BUILD/app/mergebattle" --screen 540x960 --skip-tutorials --seed 7 --now "$1" --script "$2" \
    --data-dir "$data" --frames 1 > "$3" 2>&1 || status=$?
  # A command that failed (the test ad's close button when no ad came) is listed, not fatal.
  if [ "${status:-0}" -gt 1 ]; then echo "the program failed (see $3)"; exit 1; fi
  status=0
  grep -h '"ok":false' "$3" || true
}
cat > "$data/first.jsonl" <<END
{"do":"seconds","s":3}
{"do":"goto_level","level":5}
{"do":"seconds","s":2}
{"do":"fight"}
{"do":"seconds","s":45}
{"do":"result","press":"stop"}
{"do":"seconds","s":5}
{"do":"screenshot","file":"$OUT/1-lucky-flyer.png"}
{"do":"reward","press":"flyer"}
{"do":"seconds","s":0.5}
{"do":"screenshot","file":"$OUT/2-lucky-popup.png"}
{"do":"reward","press":"lucky_close"}
{"do":"buy","race":"Melee"}
{"do":"seconds","s":0.5}
{"do":"drag_cell","from":0,"to":2}
{"do":"seconds","s":0.8}
{"do":"screenshot","file":"$OUT/3-unlock.png"}
{"do":"reward","press":"unlock_close"}
{"do":"show_popup","name":"PopupFreeUnit"}
{"do":"reward","press":"free_ranger"}
{"do":"seconds","s":0.5}
{"do":"screenshot","file":"$OUT/4-free-unit.png"}
{"do":"reward","press":"free_close"}
{"do":"seconds","s":1}
{"do":"click","path":"TestAdScreen/Panel/CloseButton"}
{"do":"seconds","s":0.5}
{"do":"show_popup","name":"PopupCollection"}
{"do":"seconds","s":0.5}
{"do":"screenshot","file":"$OUT/5-collection-dinos.png"}
{"do":"reward","press":"collection_ranger"}
{"do":"frames","n":2}
{"do":"screenshot","file":"$OUT/6-collection-humans.png"}
{"do":"reward","press":"collection_close"}
{"do":"quit"}
END
run 2026-06-15T10:00:00 "$data/first.jsonl" "$OUT/first.log"
cat > "$data/second.jsonl" <<END
{"do":"seconds","s":2.5}
{"do":"click","path":"TestAdScreen/Panel/CloseButton"}
{"do":"seconds","s":1}
{"do":"screenshot","file":"$OUT/7-offline.png"}
END
run 2026-06-15T12:00:30 "$data/second.jsonl" "$OUT/second.log"
ls "$OUT"/*.png
