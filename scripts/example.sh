#!/usr/bin/env bash
# Installs what is missing, builds, and measures the bundled example.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" build
export PELMORDIR="$here/build/pelmor"
out="$here/build/example-out"
mkdir -p "$out"
cd "$here/examples"
status=0
"$here/build/vormelink" sensors.adb -ADALINK=example.lnk -STANDARD=../data/ada/predef.lnk \
    "-OUTPUT_DIR=$out" "-DORNAK_LOG=$out/run.log" || status=$?
if [ -f "$out/sensors.adb.met" ]; then
  echo "metric file: $out/sensors.adb.met"
fi
exit $status
