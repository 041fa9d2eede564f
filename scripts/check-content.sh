#!/usr/bin/env bash
# Runs the content check of a build and fails on any finding other than the
# panels still awaiting their templates (tests/support/PanelsAwaitingTemplates.h,
# the list the test suite holds the check to). A listed panel whose template
# has shipped fails too, so the list only shrinks.
#   scripts/check-content.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$1/wasteland"

report="$("$exe" --validate-content 2>&1 || true)"
# The list runs from "kNames{" to its "};", which may close it on the same line.
mapfile -t awaiting < <(awk '/kNames\{/ { f = 1 } f { print } f && /\};/ { exit }' tests/support/PanelsAwaitingTemplates.h |
  sed 's/.*kNames{//' | grep -o '"[^"]*"' | tr -d '"' || true)
expected="$(for p in "${awaiting[@]}"; do echo "UI/$p: Panel $p: 面板模板不存在"; done | sort)"
found="$(grep -v '^content check: \|^\[' <<< "$report" | sort || true)"
if [ "$found" != "$expected" ]; then
  echo "check-content: the content check found other than the panels awaiting templates:" >&2
  diff <(echo "$expected") <(echo "$found") >&2 || true
  exit 1
fi
echo "check-content: no finding beyond the ${#awaiting[@]} panels awaiting templates"
