#!/usr/bin/env bash
# check-content must be able to fail: one faulty template in a copy of the content is enough.
set -euo pipefail
check=$1 content=$2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

cp -rs "$content/." "$copy"
printf 'faulty:\n  Colider: {}\n' >"$copy/templates/faulty.yaml"
if "$check" "$copy" >"$copy/output"; then exit 1; fi
grep -F "templates/faulty.yaml:2: unknown behaviour 'Colider'; did you mean 'Collider'?" "$copy/output"
