#!/usr/bin/env bash
# Builds the save-file fuzz target with clang and runs it for a time budget.
#   scripts/fuzz.sh [SECONDS]   (default 60)
# Findings are written to build-fuzz/findings/; the run fails on the first one.
# The length bound admits the deeply nested documents of the corpus (120 KB).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/deps.sh
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz

mkdir -p build-fuzz/corpus build-fuzz/findings
build-fuzz/save_file_fuzz -max_total_time="$seconds" -max_len=262144 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus fuzz/corpus
