#!/usr/bin/env bash
# Offscreen screenshots of every lobby page and every timed-offer panel, at
# 540x960 and 540x1200: scripts/lobby-screenshots.sh OUTDIR [BUILD_DIR]
# Each shot is a fresh account in a data directory of its own, past the
# greeting panels; pages are reached by the bottom bar, panels opened with
# sample data (--open-panel).
set -euo pipefail
out=${1:?usage: $0 OUTDIR [BUILD_DIR]}
game=${2:-build}/wasteland
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

greet=(--click StartBtn@5 --click Consent_Panel/Window/AgreeBtn@120 --click Notice_Panel/Window/OkBtn@150)
shoot() {  # NAME SIZE ARGS...
    local name=$1 size=$2
    shift 2
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --window "$size" --seed 1 \
        --data-dir "$data/$name-$size" "${greet[@]}" "$@" --screenshot "$out/$name-$size.png" \
        >"$data/$name-$size.log" 2>&1 || { echo "$name at $size failed:"; cat "$data/$name-$size.log"; }
}

for size in 540x960 540x1200; do
    for page in Room Prop Card Task Role; do
        shoot "$page" "$size" --click "SafeArea/BottomBar/Btn_$page@180" --after-frames 230 &
    done
    for panel in Limit_Panel Idle_Panel HeroFree_Panel HideHero_Panel AdHero_Panel RinsFree_Panel WakeUp_Show \
        DiceOffer CoinOffer; do
        shoot "$panel" "$size" --open-panel "$panel@200" --after-frames 250 &
    done
    wait
done
echo "screenshots in $out"
