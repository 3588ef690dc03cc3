#!/usr/bin/env bash
# Every level, once in its hard variant, must end, won or lost, with no logged error. Usage:
# challenges_test.sh PLAYTEST LEVELS.yaml
set -uo pipefail
playtest=$1 table=$2
export playtest
one() {
  output=$("$playtest" --level "$1" --challenge 2>&1)
  [[ $? == 0 && $(tail -n 1 <<<"$output") == *'"errors": 0'* ]] && return
  printf '%s\n' "$output" | grep -v '^warning:'
  return 1
}
export -f one
sed -n 's/^    Name: "\(.*\)"$/\1/p' "$table" | xargs -d '\n' -P 3 -I{} bash -c 'one "$1"' _ {}
