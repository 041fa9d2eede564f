#!/usr/bin/env bash
# The same seeded battle, built by two toolchains, must end in the same state:
# compares the closing line (battle time, kills, hero, coins, state hash) of
# a headless battle run by each build directory's executable.
#   scripts/compare-battle-hash.sh BUILD_DIR OTHER_BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
first="$1"
second="$2"

if ! "$first/wasteland" --help 2>&1 | grep -q -- "--battle"; then
  echo "compare-battle-hash: skipped, the executable has no headless battle (--battle) yet"
  exit 0
fi

closing_line() {
  local data
  data="$(mktemp -d)"
  "$1/wasteland" --headless --battle 1 --seconds 60 --seed 20261225 --data-dir "$data" | tail -n 1
}

a="$(closing_line "$first")"
b="$(closing_line "$second")"
echo "$first:  $a"
echo "$second: $b"
if [ "$a" != "$b" ]; then
  echo "compare-battle-hash: the two builds end the same battle differently" >&2
  exit 1
fi
