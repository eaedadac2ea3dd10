#!/usr/bin/env bash
# Installs what is missing, builds, and measures the bundled example.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh" build
export PELMORDIR="$here/build/pelmor"
cd "$here/examples"
"$here/build/vormelink" || true
