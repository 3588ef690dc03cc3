#!/usr/bin/env bash
# The bot must win the whole game from a fresh save on normal difficulty. Usage: campaign_test.sh
# PLAYTEST
set -uo pipefail
output=$("$1" --campaign --seed 1)
status=$?
printf '%s\n' "$output" | grep -v '^[^=].* after ' | tail -n 120
[[ $status == 0 && $(tail -n 1 <<<"$output") == *'"won": true'* ]]
