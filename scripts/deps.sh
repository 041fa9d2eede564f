#!/usr/bin/env bash
# Installs the Debian packages the build needs; runs apt-get update at most once
# and installs only what is missing. Works as root or as a user with sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev libbox2d-dev
  clang clang-format libclang-rt-14-dev
  clang-19 libc++-19-dev libc++abi-19-dev libclang-rt-19-dev googletest
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-noto-cjk python3 python3-fonttools
  libcurl4-openssl-dev
)

# `deps.sh arm64`: also the cross compiler, the arm64 libraries the battle
# determinism check links, and the emulator that runs it.
if [ "${1:-}" = "arm64" ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    if [ "$(id -u)" -eq 0 ]; then dpkg --add-architecture arm64; else sudo dpkg --add-architecture arm64; fi
  fi
  packages+=(g++-12-aarch64-linux-gnu qemu-user libfmt-dev:arm64)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "deps.sh: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi

echo "deps.sh: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
