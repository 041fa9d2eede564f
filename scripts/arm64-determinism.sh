#!/usr/bin/env bash
# Builds the battle determinism check for arm64, runs it under qemu-user and
# compares its state hash with the desktop build's.
#   DESKTOP_CHECK  the desktop's battle_determinism (default build/battle_determinism)
#   ARM_DIR        the cross build tree, removed at the end unless KEEP_ARM_DIR=1
# The cross build holds the engine, the game and the check only (no SDL, no
# curl, no tests) with line tables, so it fits a CI machine's small disk.
set -euo pipefail
cd "$(dirname "$0")/.."
DESKTOP_CHECK=${DESKTOP_CHECK:-build/battle_determinism}
ARM_DIR=${ARM_DIR:-build-arm64}
[ "${KEEP_ARM_DIR:-0}" = 1 ] || trap 'rm -rf "$ARM_DIR"' EXIT
started=$SECONDS
bash scripts/deps.sh arm64
cmake -S . -B "$ARM_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWG_WERROR=ON -DWG_LINE_TABLES_ONLY=ON \
  -DWG_DETERMINISM_ONLY=ON -DWG_BENCHMARKS=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/Aarch64.cmake > /dev/null
cmake --build "$ARM_DIR" -j "${JOBS:-$(nproc)}" --target battle_determinism
built=$SECONDS
desktop=$("$DESKTOP_CHECK")
arm=$(qemu-aarch64 -L /usr/aarch64-linux-gnu "$ARM_DIR/battle_determinism")
echo "x86-64: $desktop"
echo "arm64:  $arm"
echo "arm64-determinism: built in $((built - started)) s, ran in $((SECONDS - built)) s"
if [ "$desktop" != "$arm" ]; then
  echo "arm64-determinism: the battle plays out differently on arm64" >&2
  exit 1
fi
