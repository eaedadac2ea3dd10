#!/usr/bin/env bash
# check-layers.sh ARCHIVE... (lowest layer first)
#
# Reads the symbols of the built static libraries with nm and fails when an
# archive needs a symbol that only a higher archive defines: every undefined
# symbol of an archive must be defined in the same archive, in a lower one,
# or outside the project (the C++ runtime, Qt, ...).
set -euo pipefail

if [ $# -lt 2 ]; then
    echo "usage: $0 ARCHIVE... (lowest layer first)" >&2
    exit 2
fi
NM=${NM:-nm}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

level=0
for a in "$@"; do
    if [ ! -f "$a" ]; then
        echo "check-layers: no archive $a" >&2
        exit 2
    fi
    name=$(basename "$a" .a); name=${name#lib}
    echo "$name" >> "$tmp/names"
    # Defined: anything but U (undefined), w/v (weak undefined) and N (debug).
    "$NM" -g --defined-only "$a" 2>/dev/null |
        awk -v l="$level" 'NF >= 3 && $2 !~ /^[Uwv]$/ { print $3, l }' >> "$tmp/defs"
    # Undefined, with the member that needs it.
    "$NM" -A -u "$a" 2>/dev/null |
        awk -v l="$level" -v n="$name" '{ m = $1; sub(/:$/, "", m); sub(/^.*:/, "", m); print $NF, l, n, m }' >> "$tmp/undefs"
    level=$((level + 1))
done

# Lowest level defining each symbol.
sort -k1,1 -k2,2n "$tmp/defs" | awk '!seen[$1]++' > "$tmp/lowest"

awk 'NR == FNR { low[$1] = $2; next }
     ($1 in low) && low[$1] > $2 { print }' "$tmp/lowest" "$tmp/undefs" |
    sort -u > "$tmp/bad"

if [ -s "$tmp/bad" ]; then
    mapfile -t names < "$tmp/names"
    echo "check-layers: upward references (needed below, defined only above):" >&2
    awk 'NR == FNR { low[$1] = $2; next } { print $0, low[$1] }' "$tmp/lowest" "$tmp/bad" |
        while read -r sym l n member dl; do
            demangled=$(echo "$sym" | c++filt)
            echo "  $n ($member) -> ${names[$dl]}: $demangled" >&2
        done
    exit 1
fi
echo "check-layers: $(wc -l < "$tmp/names") archives, no upward reference"
