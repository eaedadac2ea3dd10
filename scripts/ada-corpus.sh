#!/usr/bin/env bash
# Installs Debian's Ada 95 library source packages (and GNAT when missing),
# then lists every .ads/.adb under /usr/share/ada/adainclude that GNAT
# accepts in Ada 95 syntax-check mode.
#   usage: scripts/ada-corpus.sh [--no-install] <list-file>
# The accepted paths are written to <list-file>, one per line; the count is
# printed on the standard output. Nothing is copied into the project.
# With --no-install nothing is installed; when gcc then has no Ada, every
# file is listed (still without the Ada 2005 ones).
# tests/syntax/debian_ada_corpus.sh parses the listed files.
set -euo pipefail

install=1
if [ "${1:-}" = "--no-install" ]; then
  install=0
  shift
fi
if [ $# -ne 1 ] || [ -z "$1" ]; then
  echo "usage: $0 [--no-install] <list-file>" >&2
  exit 2
fi
out=$1
case "$out" in
  /*) ;;
  *) out="$PWD/$out" ;;
esac

root=/usr/share/ada/adainclude
pkgs=(libxmlada-sax12-dev libflorist2022-dev libahven11-dev libtexttools11-dev libadacgi6-dev)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Packages that apt does not know are dropped with a note.
want=()
[ $install = 1 ] && ! command -v gnatmake >/dev/null 2>&1 && want+=(gnat)
[ $install = 1 ] || pkgs=()
for p in "${pkgs[@]+"${pkgs[@]}"}"; do
  installed "$p" && continue
  if apt-cache policy "$p" 2>/dev/null | grep -q 'Candidate: [^(]'; then
    want+=("$p")
  else
    echo "note: package $p is not available here, skipped" >&2
  fi
done
if [ ${#want[@]} -gt 0 ]; then
  echo "installing: ${want[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "${want[@]}" >/dev/null || {
    apt-get update -qq
    apt-get install -y -qq "${want[@]}" >/dev/null
  }
fi

if [ ! -d "$root" ]; then
  echo "no $root: no library sources" >&2
  : > "$out"
  echo 0
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tmp_list="$work/accepted.txt"
: > "$tmp_list"

# GNAT's Ada 95 mode lets two Ada 2005 forms through without a word: null
# procedures ("is null;") and boxes in aggregates ("=> <>"). Files that use
# them are not Ada 95 and are left out (comments are ignored when looking).
uses_ada2005() {
  grep -q -i -E '\bis[[:space:]]+null[[:space:]]*;|=>[[:space:]]*<>' \
    < <(sed -e 's/--.*$//' "$1")
}

# GNAT writes nothing in syntax-check mode, but run it from the temporary
# directory all the same so that no stray file lands anywhere else.
# Without GNAT every file counts as accepted.
gnat=1
printf 'procedure Probe is begin null; end Probe;\n' > "$work/probe.adb"
if ! (cd "$work" && gcc -c -gnats -gnat95 probe.adb >/dev/null 2>&1); then
  gnat=0
  echo "note: gcc has no Ada here; every file is listed" >&2
fi

accepted=0
dropped=0
while IFS= read -r -d '' f; do
  if [ $gnat = 0 ] || (cd "$work" && gcc -c -gnats -gnat95 "$f" >/dev/null 2>&1); then
    accepted=$((accepted + 1))
    if uses_ada2005 "$f"; then
      dropped=$((dropped + 1))
      echo "note: $f uses Ada 2005 forms, left out" >&2
    else
      printf '%s\n' "$f" >> "$tmp_list"
    fi
  fi
done < <(find "$root" -type f \( -name '*.ads' -o -name '*.adb' \) -print0 | sort -z)

cp "$tmp_list" "$out"
if [ $gnat = 1 ]; then
  echo "GNAT accepts $accepted files in Ada 95 syntax mode; $dropped left out" >&2
else
  echo "$accepted files found; $dropped left out" >&2
fi
wc -l < "$out" | tr -d ' '
