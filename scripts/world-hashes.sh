#!/usr/bin/env bash
# Prints the entity-world hash that a minute of stage 1 leaves, for each of the ten weapons, on the
# worker counts given (default 1 and 8): a change that must not alter what the combat does shows the
# same lines before and after.
#   scripts/world-hashes.sh [BUILD_DIR] [WORKERS...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
shift || true
workers=("$@")
[ ${#workers[@]} -eq 0 ] && workers=(1 8)
game="$build/app/ostra79"
[ -x "$game" ] || { echo "world-hashes: no game at $game (build the preset first)" >&2; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
names=(Pistol Katana Rifle Shotgun Spear LuckyRifle LaserBow RailGun Gatling DragonGun)
echo "3.0 press GameUIManager.OnClickGameStart" >"$tmp/start.txt"
for i in "${!names[@]}"; do
  weapon=$((i + 1))
  for w in "${workers[@]}"; do
    dir="$tmp/${names[$i]}-$w"
    # A first start makes a whole save; then the weapon is owned and worn.
    LC_ALL=C XDG_DATA_HOME="$tmp/xdg" "$game" --headless --frames 30 --dt 0.125 --seed 7 --data-dir "$dir" \
      --resources "$build/resources" >/dev/null 2>&1
    python3 - "$dir/SaveFile.db" "${names[$i]}" "$weapon" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO kv(key, value) VALUES(?, '1') ON CONFLICT(key) DO UPDATE SET value = excluded.value",
           ("W_LEVEL_" + sys.argv[2],))
db.execute("INSERT INTO kv(key, value) VALUES('EQ_WEAPON', ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
           (sys.argv[3],))
db.commit()
PY
    line=$(LC_ALL=C XDG_DATA_HOME="$tmp/xdg" "$game" --headless --frames 504 --dt 0.125 --seed 7 --data-dir "$dir" \
      --resources "$build/resources" --input "$tmp/start.txt" --workers "$w" 2>/dev/null | tail -1)
    hash=$(sed -n 's/.*"worldHash":"\([^"]*\)".*/\1/p' <<<"$line")
    kills=$(sed -n 's/.*"kills":\([0-9]*\).*/\1/p' <<<"$line")
    printf '%-10s workers=%-2s kills=%-4s %s\n' "${names[$i]}" "$w" "$kills" "$hash"
  done
done
