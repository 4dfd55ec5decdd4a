#!/usr/bin/env bash
# scripts/check-layers passes on the tree and names the file and line of a planted break:
# a game file including <SDL.h>, a service including a game header.
set -uo pipefail
src=$1
bash "$src/scripts/check-layers" "$src" >/dev/null || { echo "the tree itself breaks the layering"; exit 1; }
probe=$(mktemp -d); trap 'rm -rf "$probe"' EXIT
mkdir -p "$probe/game/units" "$probe/services/ads" "$probe/scripts"
cp "$src/scripts/check-layers" "$probe/scripts/"
printf '// probe\n#include <SDL.h>\n' > "$probe/game/units/probe.cpp"
printf '#include "game/units/unit.h"\n' > "$probe/services/ads/probe.h"
out=$(bash "$probe/scripts/check-layers" "$probe"); rc=$?
[ $rc -eq 1 ] || { echo "expected exit 1, got $rc"; exit 1; }
grep -q 'game/units/probe.cpp:2:' <<<"$out" || { echo "SDL include not named: $out"; exit 1; }
grep -q 'services/ads/probe.h:1:' <<<"$out" || { echo "upward include not named: $out"; exit 1; }
echo ok
