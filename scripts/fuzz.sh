#!/usr/bin/env bash
# fuzz.sh [SECONDS] [WORK_DIR]: builds the libFuzzer target with clang
# (AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs it
# for SECONDS (default 60) on a working corpus in WORK_DIR (default
# /tmp/vormelink-fuzz), started from the committed seeds and regression
# inputs. Findings land in WORK_DIR/findings; the final statistics (the
# number of executions among them) are printed. Not part of the test run.
#
# The front end keeps every analysed tree, so one process grows with the
# inputs it has seen: the run is a series of fuzzing processes of at most
# JOB_SECONDS (default 120) each on the shared corpus.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
total=${1:-60}
work=${2:-/tmp/vormelink-fuzz}
job=${JOB_SECONDS:-120}
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 8 ] && jobs=8

# clang's fuzzer runtime.
if ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  apt-get install -y clang libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVORMELINK_FUZZ=ON -DVORMELINK_TESTS=OFF >/dev/null
cmake --build "$here/build-fuzz" -j "$jobs" --target vormelink_fuzz

mkdir -p "$work/corpus" "$work/findings"
find "$here/fuzz/seeds" "$here/fuzz/regressions" -type f ! -name '.*' -exec cp -n {} "$work/corpus/" \;
export ASAN_OPTIONS=detect_leaks=0:${ASAN_OPTIONS:-}
end=$(( $(date +%s) + total ))
runs=0 execs=0
while :; do
  left=$(( end - $(date +%s) ))
  [ "$left" -le 0 ] && break
  [ "$left" -gt "$job" ] && left=$job
  log="$work/job-$runs.log"
  set +e
  "$here/build-fuzz/fuzz/vormelink_fuzz" -max_total_time="$left" -timeout=10 -rss_limit_mb=4096 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/corpus" >"$log" 2>&1
  rc=$?
  set -e
  n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  execs=$(( execs + ${n:-0} ))
  runs=$(( runs + 1 ))
  if [ "$rc" -ne 0 ]; then
    echo "job $runs ended with status $rc; see $log"
    grep -E "^==[0-9]+==ERROR|SUMMARY|Test unit written" "$log" | head -5 || true
    break
  fi
done
echo "fuzzing jobs: $runs, executions: $execs, corpus: $(ls "$work/corpus" | wc -l) inputs"
ls "$work/findings"
