# Shared by the tests of the baker: they run in a throw-away folder, and bake src/ into out/.
set -eu
bake=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "$0: $*" >&2; exit 1; }
bakes() { said=$("$bake" "${2:-src}" "${3:-out}"); [ "$said" = "$1" ] || fail "wanted '$1', got '$said'"; }
holds() { grep -qaF -- "$2" "$1" || fail "$1 lacks '$2'"; }
refuses() { if "$bake" src out >/dev/null 2>log; then fail "accepted $1"; fi; holds log "$1"; }
