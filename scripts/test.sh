#!/usr/bin/env bash
# Builds and runs every test twice: a normal build and a sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh" --corpus
jobs=$(nproc 2>/dev/null || echo 4)
bash "$here/scripts/build.sh" build
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
bash "$here/scripts/build.sh" build-asan -DVORMELINK_SANITIZE=ON
(cd "$here/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs")
