#!/usr/bin/env bash
# Checks that the shared library stands alone: it imports nothing, runs no code at load or
# unload, keeps text and stack clean, and exports exactly the functions its header declares.
#
#   check_library.sh <libzeqvm.so> <zeqvm.h>
set -euo pipefail

if [[ $# -ne 2 ]]; then
    echo "usage: $0 <libzeqvm.so> <zeqvm.h>" >&2
    exit 2
fi
lib=$1
header=$2
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

readelf -hW "$lib" >"$tmp/header"
readelf -dW "$lib" >"$tmp/dynamic"
readelf -lW "$lib" >"$tmp/segments"

grep -q 'Type:[[:space:]]*DYN' "$tmp/header" || fail "$lib is not a shared object"

if grep -q '(NEEDED)' "$tmp/dynamic"; then
    fail "the library depends on other shared objects:"
    grep '(NEEDED)' "$tmp/dynamic" >&2
fi

grep -q '(SONAME)' "$tmp/dynamic" || fail "no SONAME"

if grep -Eq '\(TEXTREL\)|\(FLAGS\).*TEXTREL' "$tmp/dynamic"; then
    fail "the library has text relocations"
fi

if grep -Eq '\((INIT|FINI|INIT_ARRAY|FINI_ARRAY|PREINIT_ARRAY)\)' "$tmp/dynamic"; then
    fail "the library runs code at load or unload:"
    grep -E '\((INIT|FINI|INIT_ARRAY|FINI_ARRAY|PREINIT_ARRAY)(SZ)?\)' "$tmp/dynamic" >&2
fi

stack=$(grep -E '^[[:space:]]*GNU_STACK' "$tmp/segments" || true)
if [[ -z $stack ]]; then
    fail "no GNU_STACK segment: the loader would make the stack executable"
elif [[ $(awk '{ for (i = 7; i < NF; ++i) printf "%s", $i }' <<<"$stack") == *E* ]]; then
    fail "the stack is executable: $stack"
fi

nm -D --undefined-only "$lib" >"$tmp/undefined"
if [[ -s $tmp/undefined ]]; then
    fail "the library imports symbols:"
    cat "$tmp/undefined" >&2
fi

# Exports, as "<type> <name>"; every one must be a function.
nm -D --defined-only "$lib" | awk '{ print $(NF - 1), $NF }' >"$tmp/defined"
if awk '$1 != "T" { bad = 1; print "  " $0 } END { exit !bad }' "$tmp/defined" >"$tmp/not_functions"; then
    fail "exports that are not functions:"
    cat "$tmp/not_functions" >&2
fi
awk '{ print $2 }' "$tmp/defined" | LC_ALL=C sort -u >"$tmp/exported"

# Declarations start with ZEQ_API; the name is the identifier just before the first '('.
sed -nE 's/^[[:space:]]*ZEQ_API[[:space:]][^(]*[^A-Za-z0-9_(]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\(.*/\1/p' "$header" |
    LC_ALL=C sort -u >"$tmp/declared"
if [[ ! -s $tmp/declared ]]; then
    fail "found no ZEQ_API declarations in $header"
fi

if ! cmp -s "$tmp/declared" "$tmp/exported"; then
    fail "exports differ from the header's declarations"
    LC_ALL=C comm -23 "$tmp/declared" "$tmp/exported" | sed 's/^/  declared, not exported: /' >&2
    LC_ALL=C comm -13 "$tmp/declared" "$tmp/exported" | sed 's/^/  exported, not declared: /' >&2
fi

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "$lib: exports match the header; no imports, initialisers, text relocations or executable stack"
