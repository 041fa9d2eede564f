#!/usr/bin/env bash
# Offscreen screenshots of the battle screens at 540x960 and 540x1200: the HUD
# in play, a level-up offer, the boss bar, game over, the result, and the four
# super weapon panels.   scripts/battle-screenshots.sh OUTDIR [BUILD_DIR]
# Each is a seeded --autoplay run photographed by --screenshot-when once its
# panel has finished opening, so no frame number drifts as content changes.
# The boss comes at 30:00: its runs resume a record moved to 29:59.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:?usage: scripts/battle-screenshots.sh OUTDIR [BUILD_DIR]}"
exe="${2:-build}/wasteland"
[ -x "$exe" ] || { echo "battle-screenshots: no $exe; build first (make build)" >&2; exit 2; }
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A run with strong weapons left in the background, its clock then set to a second before the boss.
"$exe" --headless --battle 1 --seconds 30 --seed 3 --skills 1:8,2:8,4:8,21:8,22:8 --simulate-background-at 1500 \
  --data-dir "$work/boss" > "$work/boss.log" 2>&1 || { cat "$work/boss.log" >&2; exit 1; }
sed -i -E 's/"battleTime":[0-9]+/"battleTime":1799/' "$work/boss/ResumeBattleData"
# The lobby offers the resumed run in a message; its right button takes it.
resume=(--click Message_Panel/Window/RightBtn@200)

# name, the element shown (a panel or a path on the HUD), the run's arguments
# (resume: the run before the boss). Panels that a run seldom shows for long
# open with sample data once the battle is under way (--open-panel).
shots=(
  "hud           SafeArea/Top/Clock/TimeText+1500 --battle 1"
  "lvup          LvUp_Panel                       --battle 1 --skills 2:8"
  "boss_bar      SafeArea/Top/BossHp+60           resume"
  "game_over     GameOver_Panel                   resume"
  "result        Result_Panel+60                  resume"
  "weapon_test   SuperWeaponTest_Panel            --battle 1 --open-panel SuperWeaponTest_Panel@400"
  "super_revive  SuperRelife_Panel                --battle 1"
  "weapon_tip    SuperWeaponTip                   --battle 1 --open-panel SuperWeaponTip@400"
  "combin_list   CombinListOpen_Panel             --battle 1 --open-panel CombinListOpen_Panel@400"
)

shoot() {  # name cue size args...
  local name="$1" cue="$2" size="$3" dir="$work/$1-$3"
  shift 3
  local args=("$@")
  if [ "$1" = resume ]; then cp -r "$work/boss" "$dir" && args=("${resume[@]}"); fi
  if SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$exe" --window "$size" --seed 1 --data-dir "$dir" --autoplay \
      "${args[@]}" --screenshot "$out/${name}_${size}.png" --screenshot-when "$cue" > "$dir.log" 2>&1; then
    echo "$out/${name}_${size}.png"
  else
    echo "battle-screenshots: $name at $size failed:" >&2
    grep -v '^\[' "$dir.log" >&2
    return 1
  fi
}

failed=0
for size in 540x960 540x1200; do
  for shot in "${shots[@]}"; do
    read -r name cue args <<< "$shot"
    while [ "$(jobs -rp | wc -l)" -ge 4 ]; do wait -n || failed=1; done
    # shellcheck disable=SC2086  # the arguments are words
    shoot "$name" "$cue" "$size" $args &
  done
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit "$failed"
