#!/usr/bin/env bash
# Follows "Adding a monster" of docs/content.md to the letter, and sees the newcomer shoot.
set -euo pipefail
bin=$1 project=$2 baked=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cp -r "$project/content" source
cp -r "$baked" baked
awk '/^## /  { wanted = $0 == "## Adding a monster" }
     /^```/  { file = ""; next }
     wanted && /^# / { file = "source/" $2; next }
     file    { print >>file }' "$project/docs/content.md"

"$bin/bake" source baked
"$bin/check-content" baked
"$bin/playtest" --content baked - <<'SCRIPT'
save
sandbox
place Tuvrik 0 1
spawn 沼泽射手 0 8
wait until 火箭Tobrunk人的火箭.count > 0 within 20
SCRIPT
