#!/usr/bin/env bash
# A level played twice from one seed must end in the same state, and from another seed in another.
set -euo pipefail
playtest=$1

hash_of() { "$playtest" --level 1-1 --seed "$1" | grep -o '"hash": "[0-9a-f]*", "result": "Victory"'; }

first=$(hash_of 1)
again=$(hash_of 1)
other=$(hash_of 2)
[ "$first" = "$again" ] || { echo "one seed gave $first and $again"; exit 1; }
[ "$first" != "$other" ] || { echo "two seeds both gave $first"; exit 1; }
