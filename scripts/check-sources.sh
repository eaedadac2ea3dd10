#!/usr/bin/env bash
# check-sources.sh [SOURCE_DIR]
#
# Sources are listed by name in CMake: fails when a source file of a library,
# program or test folder is named in no CMakeLists.txt, so it would silently
# be left out of the build (a test file left out is a test that never runs).
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
status=0
# A folder's own sources: named in its CMakeLists.txt (comments aside); a
# benchmark in the list of programs its CMakeLists.txt builds.
listed() { sed 's/#.*//' "$1"; }
for dir in support frontend/tree frontend/semantics frontend/syntax metrics fuzz; do
    [ -f "$dir/CMakeLists.txt" ] || continue
    for f in "$dir"/*.cpp "$dir"/*.l "$dir"/*.y; do
        [ -e "$f" ] || continue
        base=$(basename "$f")
        if ! grep -qE "(^|[[:space:](/])$base([[:space:])]|$)" <<< "$(listed "$dir/CMakeLists.txt")"; then
            echo "check-sources: $f is not listed in $dir/CMakeLists.txt" >&2
            status=1
        fi
    done
done
for f in bench/*.cpp; do
    [ -e "$f" ] || continue
    stem=$(basename "$f" .cpp)
    if ! grep -E '^foreach\(_name ' <<< "$(listed bench/CMakeLists.txt)" | grep -qw "$stem"; then
        echo "check-sources: $f is not in the program list of bench/CMakeLists.txt" >&2
        status=1
    fi
done
# Test files: named as <suite>/<file> in tests/CMakeLists.txt.
tests_listed=$(listed tests/CMakeLists.txt)
for f in tests/*/*.cpp; do
    [ -e "$f" ] || continue
    rel=${f#tests/}
    if ! grep -qE "(^|[[:space:]])$rel([[:space:])]|$)" <<< "$tests_listed"; then
        echo "check-sources: $f is not listed in tests/CMakeLists.txt" >&2
        status=1
    fi
done
[ $status -ne 0 ] || echo "check-sources: every source is listed"
exit $status
