#!/usr/bin/env bash
# Analyses the Debian Ada 95 library sources that scripts/ada-corpus.sh lists
# (installing the packages and GNAT when missing) with the built program and
# the shipped predefined units, and reports the exit statuses and the units
# runs stop on. The runs are the Corpus test case of the syntax test binary.
#   debian_ada_corpus.sh BUILD_DIR [LIST_FILE]
# With LIST_FILE the list already made by scripts/ada-corpus.sh is used and
# nothing is installed.
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR [LIST_FILE]}
here=$(cd "$(dirname "$0")/../.." && pwd)
tests="$build/tests/test_syntax"
[ -x "$tests" ] || { echo "no $tests" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
list=${2:-}
if [ -z "$list" ]; then
    list="$tmp/corpus.txt"
    bash "$here/scripts/ada-corpus.sh" "$list" > /dev/null
fi
case "$list" in /*) ;; *) list="$PWD/$list" ;; esac
echo "listed: $(wc -l < "$list" | tr -d ' ') files"
status=0
VORMELINK_ADA_CORPUS_LIST="$list" "$tests" \
    --gtest_filter=Corpus.DebianAdaLibrariesAnalyseWithTheShippedUnits > "$tmp/out.txt" 2>&1 || status=$?
grep -E '^corpus:|Failure|first at|stops on|killed|exit status' "$tmp/out.txt" || true
exit $status
