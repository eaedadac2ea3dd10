#!/usr/bin/env bash
# Runs the tool on every unit of the ACATS 2.6 conformance suite that GNAT
# accepts in Ada 95 mode, and prints a tally per chapter.
#   usage: scripts/acats.sh [options]
#     --build DIR      build tree (default: build); the corpus goes to DIR/acats
#     --tool FILE      the tool (default: DIR/vormelink)
#     --known FILE     known failures: the run fails on a crash, a timeout,
#                      an internal error, a fatal error other than a missing
#                      language-defined unit, an error run not listed in FILE,
#                      and on a listed unit that now analyses cleanly
#     --shrink         drop the listed units that now analyse cleanly from the
#                      known-failures file (it never gains a line)
#     --jobs N         parallel runs (default: the cores, at most 8)
#     --limit S        time limit of one run in seconds (default: 60)
#     --no-install     install nothing (skips when the suite is not there)
# The suite comes from Debian's gcc-12-source package: only its tests/ and
# support/ folders are unpacked, each file is split into one unit per file
# with gnatchop, one link file lists every unit, and GNAT's verdict on each
# unit (gcc -c -gnatc -gnat95) is kept in DIR/acats/gnat-verdicts.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=build
tool=
known=
install=1
shrink=0
limit=60
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --tool) tool=$2; shift 2 ;;
    --known) known=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --no-install) install=0; shift ;;
    --shrink) shrink=1; shift ;;
    *) echo "usage: $0 [--build DIR] [--tool FILE] [--known FILE] [--jobs N] [--limit S] [--no-install]" >&2
       exit 2 ;;
  esac
done
abs() { case "$1" in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
build=$(abs "$build")
tool=$(abs "${tool:-$build/vormelink}")
if [ -n "$known" ]; then
  known=$(abs "$known")
  [ -f "$known" ] || { echo "no known-failures file $known" >&2; exit 2; }
fi
[ -x "$tool" ] || { echo "no tool $tool" >&2; exit 2; }
predef="$here/data/ada/predef.lnk"
export PELMORDIR="${PELMORDIR:-$build/pelmor}"
start=$(date +%s)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}
want=()
installed gcc-12-source || want+=(gcc-12-source)
command -v gnatchop >/dev/null 2>&1 || want+=(gnat)
if [ ${#want[@]} -gt 0 ]; then
  if [ $install = 0 ]; then
    echo "acats: ${want[*]} missing; nothing run"
    exit 0
  fi
  echo "installing: ${want[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -qq "${want[@]}" >/dev/null || {
    apt-get update -qq
    apt-get install -y -qq "${want[@]}" >/dev/null
  }
fi
tarball=$(dpkg -L gcc-12-source | grep -E '/gcc-[0-9.]+[^/]*\.tar\.[a-z]+$' | head -n 1)
[ -f "$tarball" ] || { echo "no GCC source tarball in gcc-12-source" >&2; exit 2; }

root="$build/acats"
units="$root/units"
mkdir -p "$root"

# Unpacked and split once per tarball and file selection. The suite's files
# are .a, .ada, .am and .dep; GCC's own helpers beside them (support/*.adb:
# impbit, macrodef) are no ACATS units and stay out.
stamp="$tarball .a .ada .am .dep"
if [ "$(cat "$root/stamp" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$root/src" "$units" "$root/gnat-verdicts.txt" "$root/stamp"
  mkdir -p "$root/src" "$units"
  tar -xf "$tarball" -C "$root/src" --wildcards '*/ada/acats/tests/*' '*/ada/acats/support/*'
  suite=$(find "$root/src" -type d -path '*/ada/acats' | head -n 1)
  for dir in "$suite"/tests/* "$suite/support"; do
    chapter=$(basename "$dir")
    mkdir -p "$units/$chapter"
    files=()
    while IFS= read -r -d '' f; do files+=("$f"); done < <(
      find "$dir" -maxdepth 1 -type f \( -name '*.a' -o -name '*.ada' -o -name '*.am' \
        -o -name '*.dep' \) -print0 | sort -z)
    # A file may hold a unit twice (the last one is kept, as GNAT does) or
    # only pragmas: gnatchop warns and fails then, which is not an error here.
    [ ${#files[@]} -gt 0 ] && { gnatchop -w -q "${files[@]}" "$units/$chapter" >/dev/null 2>&1 || true; }
  done
  echo "$stamp" > "$root/stamp"
fi

# Unit name and kind from GNAT's file names: a-b.ads is the spec of A.B, a-b.adb
# its body or the subunit B of A; a body with no spec that is no subunit is a
# library subprogram (PROC: spec and body in one file). One link file lists
# every unit; a unit name met twice keeps its first file.
link="$root/acats.lnk"
subunits="$root/subunits.txt"
(cd "$units" && grep -l -r -i -E --include='*.adb' '^[[:space:]]*separate[[:space:]]*\(' . || true) |
  sed 's|^\./||' | sort > "$subunits"
(cd "$units" && find . -type f \( -name '*.ads' -o -name '*.adb' \) | sed 's|^\./||' | sort) |
  awk -v subunits="$subunits" 'BEGIN { while ((getline l < subunits) > 0) issub[l] = 1 }
       { f = $1; n = f; sub(/^.*\//, "", n); k = (n ~ /\.ads$/) ? "SPEC" : "BODY";
         sub(/\.ad[sb]$/, "", n); gsub(/-/, ".", n); n = toupper(n)
         file[NR] = f; name[NR] = n; kind[NR] = k; if (k == "SPEC") spec[n] = 1 }
       END { for (i = 1; i <= NR; i++) {
               n = name[i]; k = kind[i]
               if (k == "BODY" && !(n in spec) && !(file[i] in issub)) k = "PROC"
               if (seen[n, k]++) { print "acats: " file[i] ": unit " n " already listed" > "/dev/stderr"; continue }
               print "units/" file[i] " " n " " k } }' > "$link"

# GNAT's verdict, computed once: "ok FILE" or "no FILE".
verdicts="$root/gnat-verdicts.txt"
if [ ! -s "$verdicts" ]; then
  scratch=$(mktemp -d)
  incs=()
  for d in "$units"/*/; do incs+=("-I$d"); done
  awk '{ print $1 }' "$link" | sed 's|^units/||' |
    (cd "$scratch" && xargs -P "$jobs" -I{} sh -c '
        f=$1; shift
        d=$(mktemp -d -p .)
        if (cd "$d" && gcc -c -gnatc -gnat95 "$@" "'"$units"'/$f" >/dev/null 2>&1); then
          echo "ok $f"; else echo "no $f"; fi
        rm -rf "$d"' sh {} "${incs[@]}") | sort -k2 > "$verdicts.tmp"
  rm -rf "$scratch"
  mv "$verdicts.tmp" "$verdicts"
fi

# One run of the tool per accepted unit: "STATUS FILE FIRST-DIAGNOSTIC".
rm -rf "$root/out"
mkdir -p "$root/out"
results="$root/results.txt"
grep '^ok ' "$verdicts" | awk '{ print $2 }' |
  (cd "$root" && xargs -P "$jobs" -I{} sh -c '
      f=$1; tool=$2; link=$3; predef=$4; limit=$5
      o="out/${f%/*}"; mkdir -p "$o"
      log="out/$f.txt"
      status=0
      timeout -k 5 "$limit" "$tool" "units/$f" "-ADALINK=$link" "-STANDARD=$predef" \
        "-OUTPUT_DIR=$o" "-DORNAK_LOG=out/$f.log" > "$log" 2>&1 || status=$?
      first=$(grep -m 1 -E "^[A-Za-z]+-[EF]-|ERROR|Sanitizer|runtime error" "$log" |
              sed -e "s|[^ []*/units/||; s|units/||" | cut -c 1-240)
      printf "%s %s %s\n" "$status" "$f" "$first"' sh {} "$tool" "$link" "$predef" "$limit") |
  sort -k2 > "$results"

# Classes: clean (0, 3), errors (5), fatal (7), predef (7 on a language-defined
# unit that is not shipped), internal (9), timeout, crash (any other status).
shipped="$root/shipped.txt"
awk '!/^--/ && NF >= 2 { print toupper($2) }' "$predef" | sort -u > "$shipped"
stale="$root/stale.txt"
: > "$stale"
status=0
awk -v shipped="$shipped" -v known="$known" -v stalef="$stale" -v shrink="$shrink" '
  BEGIN {
    while ((getline l < shipped) > 0) have[l] = 1
    if (known != "") while ((getline l < known) > 0) {
      sub(/#.*/, "", l); gsub(/[ \t]+/, "", l); if (l != "") listed[l] = 1
    }
  }
  function langdef(u) {
    return u ~ /^(ADA|SYSTEM|INTERFACES)(\.|$)/ ||
           u ~ /^(TEXT_IO|SEQUENTIAL_IO|DIRECT_IO|IO_EXCEPTIONS|CALENDAR|LOW_LEVEL_IO|UNCHECKED_CONVERSION|UNCHECKED_DEALLOCATION|MACHINE_CODE)$/
  }
  {
    st = $1; f = $2; diag = $0; sub(/^[^ ]+ [^ ]+ ?/, "", diag)
    ran[f] = 1
    ch = f; sub(/\/.*/, "", ch); if (!(ch in total)) order[++m] = ch; total[ch]++
    if (st == 0 || st == 3) c = "clean"
    else if (st == 5) c = "errors"
    else if (st == 7) {
      c = "fatal"
      if (diag ~ /UNITNOTFOUND/ && match(diag, /unit : [A-Za-z0-9_.]+/)) {
        u = toupper(substr(diag, RSTART + 7, RLENGTH - 7))
        if (langdef(u) && !have[u]) { c = "predef"; if (!(u in missing)) nmissing++; missing[u]++ }
      }
    }
    else if (st == 9) c = "internal"
    else if (st == 124 || st == 137) c = "timeout"
    else c = "crash"
    n[ch, c]++; sum[c]++
    if (c != "clean") { line[c] = line[c] sprintf("  %-8s %-32s %s\n", c, f, diag) }
    if (c == "clean" && (f in listed)) { stale = stale sprintf("  %s\n", f); print f > stalef }
    if ((c == "errors" || c == "fatal") && !(f in listed)) fresh = fresh sprintf("  %s  # %s\n", f, diag)
    if (c == "internal" || c == "timeout" || c == "crash") bad++
  }
  END {
    split("clean errors fatal predef internal crash timeout", cs, " ")
    printf "%-8s %6s", "chapter", "units"; for (i = 1; i <= 7; i++) printf " %8s", cs[i]; printf "\n"
    for (j = 1; j <= m; j++) {
      ch = order[j]; printf "%-8s %6d", ch, total[ch]
      for (i = 1; i <= 7; i++) printf " %8d", n[ch, cs[i]]
      printf "\n"; all += total[ch]
    }
    printf "%-8s %6d", "total", all; for (i = 1; i <= 7; i++) printf " %8d", sum[cs[i]]; printf "\n"
    for (i = 2; i <= 7; i++) if (line[cs[i]] != "") printf "\n%s", line[cs[i]]
    if (nmissing > 0) {
      printf "\nlanguage-defined units not shipped (units stopped):\n"
      for (u in missing) printf "  %-40s %d\n", u, missing[u]
    }
    if (known == "") exit 0
    # A listed unit that is no longer run (left out of the corpus) is stale too.
    for (f in listed) if (!(f in ran)) { stale = stale sprintf("  %s\n", f); print f > stalef }
    status = 0
    if (bad > 0) { printf "\nFAIL: %d crashes, timeouts or internal errors\n", bad; status = 1 }
    if (fresh != "") { printf "\nFAIL: error runs not in %s:\n%s", known, fresh; status = 1 }
    if (stale != "") {
      if (shrink) printf "\nnow clean (or no longer run), removed from %s:\n%s", known, stale
      else { printf "\nFAIL: now clean (or no longer run), remove from %s (or run with --shrink):\n%s", known, stale; status = 1 }
    }
    exit status
  }' "$results" || status=$?
if [ $shrink = 1 ] && [ -n "$known" ] && [ -s "$stale" ]; then
  awk -v stalef="$stale" 'BEGIN { while ((getline l < stalef) > 0) gone[l] = 1 }
    { u = $0; sub(/#.*/, "", u); gsub(/[ \t]+/, "", u); if (!(u in gone)) print }' "$known" > "$known.tmp"
  mv "$known.tmp" "$known"
fi
echo "acats: $(wc -l < "$results" | tr -d ' ') units run ($(grep -c '^no ' "$verdicts") left out: GNAT rejects them), $(( $(date +%s) - start )) s"
exit "$status"
