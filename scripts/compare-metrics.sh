#!/usr/bin/env bash
# Runs two vormelink binaries on the same sources and reports every metric
# file, log, diagnostic or exit status that differs between them.
#   usage: scripts/compare-metrics.sh OLD_BIN NEW_BIN [SET...]
# SET is any of: fixtures example debian acats (default: every set that is
# available here). Sources:
#   fixtures  every source under tests/fixtures, with its folder's link file
#             (a folder without one: each file alone in a link file of its own)
#   example   the bundled example
#   debian    the Debian Ada library sources (/usr/share/ada/adainclude), with
#             one link file over all of them (GNAT file naming)
#   acats     the ACATS units GNAT accepts, from the corpus scripts/acats.sh
#             prepares (ACATS_ROOT, default build/acats)
# Each binary runs with its own translation root and predefined units: a
# binary in DIR uses DIR/pelmor and DIR/data (or DIR/../data) unless
# OLD_PELMORDIR / NEW_PELMORDIR and OLD_DATA / NEW_DATA say otherwise.
# JOBS (default 8) runs in parallel; KEEP=DIR keeps the outputs there.
# Exit status: 0 when everything is identical, 1 when something differs,
# 2 on a usage error.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  sed -n '2,/^set -euo/p' "$0" | grep '^#' | sed 's/^# \{0,1\}//' >&2
  exit 2
fi
abs() { (cd "$(dirname "$1")" && printf '%s/%s\n' "$(pwd)" "$(basename "$1")"); }
old_bin=$(abs "$1")
new_bin=$(abs "$2")
shift 2
for b in "$old_bin" "$new_bin"; do
  [ -x "$b" ] || { echo "not an executable: $b" >&2; exit 2; }
done

data_of() {
  local d
  d=$(dirname "$1")
  if [ -f "$d/data/ada/predef.lnk" ]; then echo "$d/data"
  elif [ -f "$d/../data/ada/predef.lnk" ]; then (cd "$d/../data" && pwd)
  else echo "$here/data"; fi
}
old_pelmor=${OLD_PELMORDIR:-$(dirname "$old_bin")/pelmor}
new_pelmor=${NEW_PELMORDIR:-$(dirname "$new_bin")/pelmor}
old_data=${OLD_DATA:-$(data_of "$old_bin")}
new_data=${NEW_DATA:-$(data_of "$new_bin")}
jobs=${JOBS:-8}

sets=("$@")
if [ ${#sets[@]} -eq 0 ]; then
  sets=(fixtures example debian)
  [ -f "${ACATS_ROOT:-$here/build/acats}/acats.lnk" ] && sets+=(acats)
fi

if [ -n "${KEEP:-}" ]; then
  work=$KEEP
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/lnk"
runs="$work/runs.txt"
: > "$runs"

# One run a line: id, folder to run in, tested file, link file (tab-separated).
add_run() { printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" >> "$runs"; }

# The unit a file declares, for link files made up on the spot.
unit_of() {
  sed -e 's/--.*$//' "$1" | tr '\n' ' ' |
    grep -o -i -E '\b(package[[:space:]]+body|package|procedure|function)[[:space:]]+[A-Za-z0-9_.]+' |
    head -1 | awk '{print toupper($NF)}'
}

add_fixtures() {
  local dir f lnk n=0 id
  while IFS= read -r dir; do
    mapfile -t srcs < <(find "$dir" -maxdepth 1 -type f \( -name '*.ads' -o -name '*.adb' -o -name '*.ada' \) | sort)
    [ ${#srcs[@]} -gt 0 ] || continue
    mapfile -t lnks < <(find "$dir" -maxdepth 1 -type f -name '*.lnk' | sort)
    for f in "${srcs[@]}"; do
      id="fixtures/${f#"$here"/tests/fixtures/}"
      if [ ${#lnks[@]} -gt 0 ]; then
        for lnk in "${lnks[@]}"; do
          if [ ${#lnks[@]} -gt 1 ]; then
            add_run "$id@$(basename "$lnk")" "$dir" "$(basename "$f")" "$lnk"
          else
            add_run "$id" "$dir" "$(basename "$f")" "$lnk"
          fi
        done
      else
        n=$((n + 1))
        lnk="$work/lnk/fixture$n.lnk"
        local kind=BODY
        case "$f" in *.ads) kind=SPEC ;; esac
        printf '%s %s %s\n' "$f" "$(unit_of "$f")" "$kind" > "$lnk"
        add_run "$id" "$dir" "$(basename "$f")" "$lnk"
      fi
    done
  done < <(find "$here/tests/fixtures" -type d | sort)
}

add_example() {
  local f
  for f in "$here"/examples/*.ad[sb]; do
    add_run "example/$(basename "$f")" "$here/examples" "$(basename "$f")" "$here/examples/example.lnk"
  done
}

add_debian() {
  local root=/usr/share/ada/adainclude lnk="$work/lnk/debian.lnk" f b unit kind
  if [ ! -d "$root" ]; then
    echo "note: no $root, Debian set skipped" >&2
    return
  fi
  : > "$lnk"
  mapfile -t files < <(find "$root" -type f \( -name '*.ads' -o -name '*.adb' \) | sort)
  for f in "${files[@]}"; do
    b=$(basename "$f")
    unit=$(echo "${b%.*}" | tr 'a-z-' 'A-Z.')
    kind=BODY
    case "$b" in *.ads) kind=SPEC ;; esac
    printf '%s %s %s\n' "$f" "$unit" "$kind" >> "$lnk"
  done
  for f in "${files[@]}"; do
    add_run "debian/${f#"$root"/}" "$(dirname "$f")" "$f" "$lnk"
  done
}

add_acats() {
  # The corpus scripts/acats.sh unpacks and splits (ACATS_ROOT, default
  # build/acats): every unit GNAT accepts, with the suite's link file.
  local root=${ACATS_ROOT:-$here/build/acats} f
  if [ ! -f "$root/acats.lnk" ] || [ ! -f "$root/gnat-verdicts.txt" ]; then
    echo "note: no ACATS corpus in $root (run scripts/acats.sh once), ACATS set skipped" >&2
    return
  fi
  while IFS= read -r f; do
    add_run "acats/$f" "$root" "units/$f" "$root/acats.lnk"
  done < <(awk '$1 == "ok" { print $2 }' "$root/gnat-verdicts.txt")
}

for s in "${sets[@]}"; do
  case "$s" in
    fixtures) add_fixtures ;;
    example) add_example ;;
    debian) add_debian ;;
    acats) add_acats ;;
    *) echo "unknown set: $s" >&2; exit 2 ;;
  esac
done

# run_one SIDE BIN PELMOR DATA: runs every listed source with that binary.
# Outputs go to $work/SIDE/ID/: the metric files, the log, stdout, stderr and
# the exit status, with the varying paths replaced by fixed words.
run_side() {
  local side=$1 bin=$2 pelmor=$3 data=$4
  export side bin pelmor data work
  tr '\n' '\0' < "$runs" | xargs -0 -P "$jobs" -n 1 bash -c '
    IFS=$'"'"'\t'"'"' read -r id dir src lnk <<< "$1"
    out="$work/$side/$id"
    rm -rf "$out"; mkdir -p "$out/met"
    rc=0
    (cd "$dir" && PELMORDIR="$pelmor" timeout 120 "$bin" "$src" "-ADALINK=$lnk" \
        "-STANDARD=$data/ada/predef.lnk" "-OUTPUT_DIR=$out/met" "-DORNAK_LOG=$out/log" \
        > "$out/stdout" 2> "$out/stderr") || rc=$?
    echo "$rc" > "$out/status"
    for f in "$out"/stdout "$out"/stderr "$out"/log "$out"/met/*; do
      [ -f "$f" ] || continue
      sed -i -e "s#$out#OUT#g" -e "s#$data#DATA#g" -e "s#$pelmor#PELMOR#g" "$f"
    done
  ' _
}

count=$(wc -l < "$runs" | tr -d ' ')
echo "runs: $count (sets: ${sets[*]})"
echo "old: $old_bin (PELMORDIR $old_pelmor, data $old_data)"
echo "new: $new_bin (PELMORDIR $new_pelmor, data $new_data)"
run_side old "$old_bin" "$old_pelmor" "$old_data"
run_side new "$new_bin" "$new_pelmor" "$new_data"

differ=0
while IFS=$'\t' read -r id _; do
  if ! diff -r -q "$work/old/$id" "$work/new/$id" > /dev/null 2>&1; then
    differ=$((differ + 1))
    echo "DIFFERS: $id"
    diff -r "$work/old/$id" "$work/new/$id" 2>&1 | sed -e "s#$work/##g" -e 's/^/    /' | head -20 || true
  fi
done < "$runs"

if [ $differ -eq 0 ]; then
  echo "identical: all $count runs"
  exit 0
fi
echo "differ: $differ of $count runs"
exit 1
