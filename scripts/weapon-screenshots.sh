#!/usr/bin/env bash
# One offscreen screenshot per weapon firing over a crowd, at 540 x 960, and
# the same set at 540 x 1200 (a taller phone). Each run is a seeded
# `--battle 1 --showcase MONSTER --skills ...`: past the start panels, the hero
# stands still with only those skills, never dies or levels up, and the
# picture is taken once the weapon's shots are on screen from that frame on.
#   scripts/weapon-screenshots.sh OUTDIR [LEVEL] [BUILD_DIR]
# LEVEL (default: each weapon's top level) gives every weapon that level
# instead, e.g. 1 to set a weapon's first level beside its last.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/weapon-screenshots.sh OUTDIR [LEVEL] [BUILD_DIR]}"
level="${2:-}"
exe="${3:-build}/wasteland"
[ -x "$exe" ] || { echo "weapon-screenshots: no $exe; build first (make build)" >&2; exit 2; }
mkdir -p "$out"

# name, skills (ID:LV, ids in assets/config/SkillConfig.json; - for none), the
# monster id that rings the hero, the first frame of the picture (the run is in
# play from about frame 125; the shield before the crowd has reached it).
shots=(
  "whip          1:8     1 230"
  "nail_gun      2:8     1 300"
  "angled        7:8     1 300"
  "frost         3:8     1 300"
  "lightning     4:8     1 300"
  "elves         9:8     1 300"
  "meteorite     21:8    1 300"
  "magic_circle  22:8    1 300"
  "shield        5:8     1 170"
  "skeleton_bomb 23:8    1 300"
  "bird_boom     -       6 240"
  "magnet        6:1,2:8 1 370"
)

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
shoot() {  # name skills monster frame size
  local name="$1" skills="$2" monster="$3" frame="$4" size="$5"
  if [ -n "$level" ] && [ "$skills" != "-" ]; then skills="$(sed -E "s/:[0-9]+/:$level/g" <<< "$skills")"; fi
  local args=(--window "$size" --data-dir "$logs/$name-$size" --seed 7 --battle 1 --showcase "$monster"
              --screenshot "$out/${name}_${size}.png" --after-frames "$frame")
  [ "$skills" = "-" ] || args+=(--skills "$skills")
  if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$exe" "${args[@]}" > "$logs/$name-$size.log" 2>&1; then
    echo "$out/${name}_${size}.png"
  else
    echo "weapon-screenshots: $name at $size failed:" >&2
    cat "$logs/$name-$size.log" >&2
    return 1
  fi
}

# Four at a time.
failed=0
for size in 540x960 540x1200; do
  for shot in "${shots[@]}"; do
    read -r name skills monster frame <<< "$shot"
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || failed=1; done
    shoot "$name" "$skills" "$monster" "$frame" "$size" &
  done
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit "$failed"
