#!/usr/bin/env bash
# A newcomer's slower hand, a glance every 90 frames, must win 1-1 to 1-10 on normal with seeds 1 to
# 5, and burst at least once in 1-4, where the burst is taught; a player who makes no move must lose
# every level from 1-3 on. Usage: newcomer_test.sh PLAYTEST
set -uo pipefail
export playtest=$1
one() {
  local level=$1 seed=$2 hand=$3 line
  line=$("$playtest" --level "$level" --seed "$seed" $hand 2>&1 | grep "^$level: ")
  case $hand in
    --idle) [[ $line == *": Defeat "* ]] ;;
    *) [[ $line == *": Victory "* && ($level != 1-4 || $line != *", bursts 0"*) ]] ;;
  esac && return
  echo "$level, seed $seed, $hand: ${line:-no result}"
  return 1
}
export -f one
for seed in 1 2 3 4 5; do
  for level in 1-1 1-2 1-3 1-4 1-5 1-6 1-7 1-8 1-9 1-10; do
    echo "$level $seed --glance=90"
    [[ $level == 1-[12] ]] || echo "$level $seed --idle"
  done
done | xargs -P 3 -L 1 bash -c 'one "$@"' _
