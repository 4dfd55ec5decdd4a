#!/usr/bin/env bash
# Pictures of the unit offers at a phone's 540x960: the level with an offer beside each
# side of the board (offers from the second level, two videos for the first offer of a
# race), the offer popup as it opens, after one watched video, and the board once the
# offer's unit is on it. Runs the desktop program under a virtual X server (xvfb-run) on a
# fresh data folder.
#   tools/screenshots/offers-shots.sh [OUT_DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-/tmp/mb-offers}
BUILD=${2:-build}
mkdir -p "$OUT"
size=540x960
data=$(mktemp -d)
echo '{"level_for_show_offer": 1, "offer_ad_config": "[2,3]"}' > "$data/remote_config.json"
script="$data/shots.jsonl"
cat > "$script" <<END
{"do":"seconds","s":3}
{"do":"goto_level","level":2}
{"do":"seconds","s":2.5}
{"do":"screenshot","file":"$OUT/$size-1-board-offers.png"}
{"do":"offer","press":"Melee"}
{"do":"seconds","s":0.6}
{"do":"screenshot","file":"$OUT/$size-2-offer-popup.png"}
{"do":"offer","press":"ads"}
{"do":"seconds","s":1.5}
{"do":"screenshot","file":"$OUT/$size-3-offer-video.png"}
{"do":"seconds","s":2.5}
{"do":"seconds","s":0.6}
{"do":"screenshot","file":"$OUT/$size-4-offer-one-watched.png"}
{"do":"offer","press":"ads"}
{"do":"seconds","s":4}
{"do":"seconds","s":1.5}
{"do":"screenshot","file":"$OUT/$size-5-offer-unit-on-board.png"}
{"do":"offer","press":"Ranger"}
{"do":"seconds","s":0.6}
{"do":"screenshot","file":"$OUT/$size-6-ranger-offer-popup.png"}
{"do":"frames","n":2}
END
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$BUILD/app/mergebattle" --screen "$size" --skip-tutorials --script "$script" --data-dir "$data" --frames 1 \
  > "$OUT/$size.log" 2>&1 || { echo "the program failed (see $OUT/$size.log)"; exit 1; }
grep -h '"ok":false' "$OUT/$size.log" || true
rm -rf "$data"
ls "$OUT"/*.png
