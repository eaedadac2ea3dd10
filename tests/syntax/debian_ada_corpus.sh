#!/usr/bin/env bash
# Parses every .ads/.adb file of Debian's Ada 95 library packages with the
# front end's parser (bench_parse) and reports how many parse without a
# syntax error, beside GNAT's Ada 95 syntax check when gcc has Ada.
#   debian_ada_corpus.sh BUILD_DIR [--install]
set -u
build=${1:?usage: $0 BUILD_DIR [--install]}
packages="libxmlada-sax12-dev libflorist2022-dev libahven11-dev libtexttools11-dev libadacgi6-dev"
if [ "${2:-}" = "--install" ]; then
    apt-get update -qq && apt-get install -y -qq $packages >/dev/null
fi
parser="$build/bench/bench_parse"
root=/usr/share/ada/adainclude
[ -x "$parser" ] || { echo "no $parser" >&2; exit 2; }
[ -d "$root" ] || { echo "no $root (run with --install)" >&2; exit 2; }
gnat=0
command -v gnatmake >/dev/null 2>&1 && gnat=1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
total=0 accepted=0 ours=0 fail_list=""
while IFS= read -r f; do
    total=$((total + 1))
    gnat_ok=1
    if [ $gnat = 1 ]; then
        (cd "$tmp" && gcc -c -gnats -gnat95 "$f" >/dev/null 2>&1) || gnat_ok=0
    fi
    [ $gnat_ok = 1 ] || continue
    accepted=$((accepted + 1))
    if "$parser" "$f" 2>&1 | tail -1 | grep -q ' 0 error(s), parse accepted'; then
        ours=$((ours + 1))
    else
        fail_list="$fail_list $f"
    fi
done < <(find "$root" -name '*.ad[sb]' | sort)
echo "files: $total; accepted by GNAT (Ada 95 syntax): $accepted; parsed without syntax error: $ours"
for f in $fail_list; do
    echo "syntax errors in $f:"
    "$parser" "$f" | grep 'syntax error' | head -3
done
[ "$ours" = "$accepted" ]
