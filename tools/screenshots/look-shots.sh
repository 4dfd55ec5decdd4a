#!/usr/bin/env bash
# Pictures of the game's look at a phone's 540x960 and a desktop's 1280x720: the level
# before the first purchase, the board after purchases with the buy buttons, a drag held
# over a cell where it would merge, the middle of a fight, the result popup and the
# settings popup; then each size again with a notch and a home bar (--safe-area), and the
# cross-promotion preview scene fed by the loopback dev server. Runs the desktop program
# under a virtual X server (xvfb-run) on a fresh data folder each time.
#   tools/screenshots/look-shots.sh [OUT_DIR] [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
OUT=${1:-/tmp/mb-look}
BUILD=${2:-build}
mkdir -p "$OUT"
for size in 540x960 1280x720; do
  data=$(mktemp -d)
  script="$data/shots.jsonl"
  cat > "$script" <<END
{"do":"seconds","s":0.15}
{"do":"screenshot","file":"$OUT/$size-0-fade.png"}
{"do":"seconds","s":2.5}
{"do":"screenshot","file":"$OUT/$size-1-level-start.png"}
{"do":"frames","n":2}
{"do":"buy","race":"Melee"}
{"do":"seconds","s":4}
{"do":"buy","race":"Melee"}
{"do":"seconds","s":4}
{"do":"screenshot","file":"$OUT/$size-2-after-purchase.png"}
{"do":"show_popup","name":"PopupSetting"}
{"do":"seconds","s":1}
{"do":"screenshot","file":"$OUT/$size-2-settings.png"}
{"do":"hide_popup","name":"PopupSetting"}
{"do":"seconds","s":1}
{"do":"drag_cell","from":2,"to":0,"hold":true}
{"do":"screenshot","file":"$OUT/$size-3-drag-merge.png"}
{"do":"frames","n":2}
{"do":"touch","phase":"up","x":10,"y":10}
{"do":"seconds","s":1}
{"do":"reward","press":"unlock_close"}
{"do":"buy","race":"Ranger"}
{"do":"seconds","s":4}
{"do":"fight"}
{"do":"seconds","s":0.6}
{"do":"screenshot","file":"$OUT/$size-4-fight-banner.png"}
{"do":"seconds","s":2.2}
{"do":"screenshot","file":"$OUT/$size-5-mid-fight.png"}
{"do":"seconds","s":5}
{"do":"screenshot","file":"$OUT/$size-6-fight-end.png"}
{"do":"seconds","s":4}
{"do":"screenshot","file":"$OUT/$size-7-result-popup.png"}
{"do":"frames","n":2}
END
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$BUILD/app/mergebattle" --screen "$size" --script "$script" --data-dir "$data" --frames 1 --skip-tutorials \
    > "$OUT/$size.log" 2>&1 || { echo "the program failed at $size (see $OUT/$size.log)"; exit 1; }
  grep -h '"ok":false' "$OUT/$size.log" || true
  rm -rf "$data"
done
# A phone with a notch and a home bar, and a wide window with a notch on its left and
# rounded corners: the HUD, the buttons and the board keep clear of them.
for shot in 540x960:44,0,34,0 1280x720:0,40,24,60; do
  size=${shot%%:*}
  data=$(mktemp -d)
  printf '{"do":"seconds","s":3}\n{"do":"buy","race":"Melee"}\n{"do":"seconds","s":4}\n{"do":"screenshot","file":"%s"}\n' \
    "$OUT/$size-safe-area.png" > "$data/shots.jsonl"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$BUILD/app/mergebattle" --screen "$size" --safe-area "${shot#*:}" --script "$data/shots.jsonl" --data-dir "$data" \
    --frames 1 --skip-tutorials > "$OUT/$size-safe-area.log" 2>&1 || { echo "the program failed with a safe area"; exit 1; }
  rm -rf "$data"
done
# The cross-promotion preview with the dev server's sample promotions, with a safe area.
server_log=$(mktemp)
"$BUILD/tools/devserver/mb-devserver" --port 0 > "$server_log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$server_log"' EXIT
for _ in $(seq 50); do grep -q 'listening on' "$server_log" && break; sleep 0.1; done
domain="http://$(sed -n 's/^listening on //p' "$server_log")"
for shot in 540x960:44,0,34,0 1280x720:0,40,24,60; do
  size=${shot%%:*}
  data=$(mktemp -d)
  echo "{\"kx_cross_promo_domain\": \"$domain\"}" > "$data/remote_config.json"
  printf '{"do":"seconds","s":4}\n{"do":"screenshot","file":"%s"}\n' "$OUT/$size-promo-preview.png" > "$data/shots.jsonl"
  SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1600x1200x24" \
    "$BUILD/app/mergebattle" --scene CrossPromoPreview --screen "$size" --safe-area "${shot#*:}" \
    --script "$data/shots.jsonl" --data-dir "$data" --frames 1 > "$OUT/$size-promo-preview.log" 2>&1 ||
    { echo "the preview failed at $size (see $OUT/$size-promo-preview.log)"; exit 1; }
  rm -rf "$data"
done
ls "$OUT"/*.png
