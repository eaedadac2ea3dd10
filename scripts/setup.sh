#!/usr/bin/env bash
# Installs the Debian packages the build needs (idempotent).
#   setup.sh          build and test packages
#   setup.sh --corpus also the Ada library sources the parser tests read
#                     (optional: the corpus test skips itself without them)
set -euo pipefail
missing_of() {
  local p out=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || out+=("$p")
  done
  echo "${out[@]:-}"
}
install() {
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "$@"
}
pkgs=(cmake make g++ qtbase5-dev qttools5-dev qttools5-dev-tools flex bison
      libgtest-dev libxml2-utils)
missing=$(missing_of "${pkgs[@]}")
if [ -n "$missing" ]; then
  echo "installing: $missing"
  # shellcheck disable=SC2086
  install $missing
fi
if [ "${1:-}" = "--corpus" ]; then
  corpus=(gnat gcc-12-source libxmlada-sax12-dev libflorist2022-dev libahven11-dev libtexttools11-dev
          libadacgi6-dev)
  missing=$(missing_of "${corpus[@]}")
  if [ -n "$missing" ]; then
    echo "installing: $missing"
    # shellcheck disable=SC2086
    install $missing >/dev/null || echo "warning: Ada library sources not installed; the corpus test will skip" >&2
  fi
fi
