#!/usr/bin/env bash
# Runs the content check of a build and fails on any finding other than the
# panels still awaiting their templates (tests/support/panels-awaiting-templates.txt,
# the list the test suite holds the check to: one name a line, # for comments).
# A listed panel whose template has shipped fails too, so the list only shrinks.
#   scripts/check-content.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
exe="$1/wasteland"

report="$("$exe" --validate-content 2>&1 || true)"
mapfile -t awaiting < <(sed -e 's/[[:space:]]*$//' -e '/^#/d' -e '/^$/d' tests/support/panels-awaiting-templates.txt)
expected="$(for p in "${awaiting[@]}"; do echo "UI/$p: Panel $p: 面板模板不存在"; done | sort)"
found="$(grep -v '^content check: \|^\[' <<< "$report" | sort || true)"
if [ "$found" != "$expected" ]; then
  echo "check-content: the content check found other than the panels awaiting templates:" >&2
  diff <(echo "$expected") <(echo "$found") >&2 || true
  exit 1
fi
echo "check-content: no finding beyond the ${#awaiting[@]} panels awaiting templates"
