#!/usr/bin/env bash
# Builds the battle determinism check for arm64, runs it under qemu-user and
# compares its state hash with the desktop build's (BUILD_DIR, built already).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
ARM_DIR=${ARM_DIR:-build-arm64}
bash scripts/deps.sh arm64
cmake -S . -B "$ARM_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWG_WERROR=ON \
  -DWG_DETERMINISM_ONLY=ON -DWG_BENCHMARKS=OFF -DCMAKE_TOOLCHAIN_FILE=cmake/Aarch64.cmake > /dev/null
cmake --build "$ARM_DIR" -j "${JOBS:-8}" --target battle_determinism
desktop=$("$BUILD_DIR/battle_determinism")
arm=$(qemu-aarch64 -L /usr/aarch64-linux-gnu "$ARM_DIR/battle_determinism")
echo "x86-64: $desktop"
echo "arm64:  $arm"
if [ "$desktop" != "$arm" ]; then
  echo "arm64-determinism: the battle plays out differently on arm64" >&2
  exit 1
fi
