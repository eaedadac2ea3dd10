#!/usr/bin/env bash
# Builds vormelink in release, generates three workloads at two sizes each,
# measures vormelink and (when installed) GNAT's semantic check
# (gcc -c -gnatc -gnat95) on each, and prints one table: wall time and peak
# resident memory of the whole process, the ratio to GNAT and the growth
# from the small to the large size. Then the random interning of 10^6
# identifiers (bench_tree).
#   usage: scripts/bench.sh [BUILD_DIR]      (default build-release)
# REPEAT (default 3): runs per measure; the fastest time and the largest
# peak memory are kept. KEEP=DIR writes the workloads into DIR and leaves
# them there; ONLY="body 200000" (kind and size) measures that row alone.
# Not part of the test run.
#
# Workloads:
#   body   one library procedure with nested functions, ifs, loops, case
#          statements, blocks and aggregates (20,000 and 200,000 lines)
#   types  one procedure declaring K integer types, each with an object, and
#          4,000 statements "Vi := Vi + c * Vi - Ti (1);" (K = 50 and 400)
#   calls  a package of overloaded functions and a procedure calling them
#          (2,000 / 20,000 and 8,000 / 80,000 subprograms / calls)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-release}
repeat=${REPEAT:-3}

mkdir -p "$build"
build=$(cd "$build" && pwd)   # the runs start in the workloads' folders
{ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORMELINK_TESTS=OFF -DVORMELINK_BENCH=ON &&
  cmake --build "$build" -j8 --target vormelink bench_tree; } > "$build/bench-build.log" 2>&1 ||
  { cat "$build/bench-build.log" >&2; exit 2; }
bin="$build/vormelink"
export PELMORDIR="$build/pelmor"
predef="$here/data/ada/predef.lnk"

gnat=0
probe=$(mktemp -d)
printf 'procedure Probe is begin null; end Probe;\n' > "$probe/probe.adb"
(cd "$probe" && gcc -c -gnatc -gnat95 probe.adb > /dev/null 2>&1) && gnat=1
rm -rf "$probe"

if [ -n "${KEEP:-}" ]; then
  mkdir -p "$KEEP"
  work=$(cd "$KEEP" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# gen KIND SIZE DIR: writes the workload's sources, its link file "bench.lnk"
# and the name of the file to analyse into DIR/main.
gen() {
  python3 - "$1" "$2" "$3" <<'EOF'
import os, sys
kind, size, d = sys.argv[1], int(sys.argv[2]), sys.argv[3]
os.makedirs(d, exist_ok=True)

def write(name, text):
    with open(os.path.join(d, name), "w") as f:
        f.write(text)

if kind == "body":
    # About 41 lines per function.
    count = max(1, size // 41)
    out = ["procedure BIG is",
           "   type VEC is array (1 .. 4) of INTEGER;",
           "   type REC is record",
           "      A : INTEGER;",
           "      B : INTEGER;",
           "   end record;",
           "   function F0 (X : INTEGER) return INTEGER is",
           "   begin",
           "      return X;",
           "   end F0;"]
    for n in range(1, count + 1):
        out += [
            "   function F%d (X : INTEGER) return INTEGER is" % n,
            "      A : VEC := (1, 2, 3, X);",
            "      R : REC := (A => X, B => X + 1);",
            "      Y : INTEGER := X;",
            "      function G (Z : INTEGER) return INTEGER is",
            "      begin",
            "         return Z * 2 + A (1);",
            "      end G;",
            "   begin",
            "      for I in 1 .. 10 loop",
            "         if Y > I then",
            "            Y := Y - I;",
            "         elsif Y = I then",
            "            Y := G (Y);",
            "         else",
            "            Y := Y + 1;",
            "         end if;",
            "      end loop;",
            "      case Y is",
            "         when 0 =>",
            "            Y := 1;",
            "         when 1 .. 10 =>",
            "            Y := Y * 2;",
            "         when others =>",
            "            null;",
            "      end case;",
            "      declare",
            "         T : INTEGER := Y;",
            "      begin",
            "         while T > 0 loop",
            "            T := T / 2;",
            "         end loop;",
            "         A := (others => T);",
            "         Y := Y + T + R.B + A (2);",
            "      end;",
            "      if Y > 100 then",
            "         return F%d (Y - 100);" % (n - 1),
            "      end if;",
            "      return Y;",
            "   end F%d;" % n]
    out += ["   V : INTEGER := 0;", "begin"]
    out += ["   V := V + F%d (%d);" % (n, n) for n in range(1, count + 1, 50)]
    out += ["end BIG;", ""]
    write("big.adb", "\n".join(out))
    write("bench.lnk", "big.adb BIG BODY\n")
    write("main", "big.adb\n")
elif kind == "types":
    k = size
    out = ["procedure TYPES is"]
    for i in range(1, k + 1):
        out.append("   type T%d is range -1_000_000 .. 1_000_000;" % i)
        out.append("   V%d : T%d := 1;" % (i, i))
    out.append("begin")
    for s in range(4000):
        i = s % k + 1
        out.append("   V%d := V%d + %d * V%d - T%d (1);" % (i, i, s % 7 + 1, i, i))
    out += ["end TYPES;", ""]
    write("types.adb", "\n".join(out))
    write("bench.lnk", "types.adb TYPES BODY\n")
    write("main", "types.adb\n")
elif kind == "calls":
    subprograms, calls = size, size * 10
    types = 20
    names = max(1, subprograms // types)
    spec = ["package OVL is"]
    spec += ["   type T%d is new INTEGER;" % t for t in range(types)]
    for n in range(names):
        for t in range(types):
            spec.append("   function F%d (X : T%d) return T%d;" % (n, t, t))
    spec += ["end OVL;", ""]
    body = ["package body OVL is"]
    for n in range(names):
        for t in range(types):
            body += ["   function F%d (X : T%d) return T%d is" % (n, t, t),
                     "   begin",
                     "      return X;",
                     "   end F%d;" % n]
    body += ["end OVL;", ""]
    main = ["with OVL; use OVL;", "procedure MAIN is"]
    main += ["   V%d : T%d := 0;" % (t, t) for t in range(types)]
    main.append("begin")
    for i in range(calls // 2):
        v = "V%d" % (i % types)
        main.append("   %s := F%d (%s) + %s;" % (v, (i * 7) % names, v, v))
    main += ["end MAIN;", ""]
    write("ovl.ads", "\n".join(spec))
    write("ovl.adb", "\n".join(body))
    write("main.adb", "\n".join(main))
    write("bench.lnk", "ovl.ads OVL SPEC\novl.adb OVL BODY\nmain.adb MAIN BODY\n")
    write("main", "main.adb\n")
EOF
}

# measure DIR CMD...: runs CMD in DIR $repeat times; prints "seconds kilobytes"
# (the fastest wall time, to the millisecond, the largest peak resident set)
# and the last status.
measure() {
  local dir=$1; shift
  local best="" peak=0 i t m rc
  for ((i = 0; i < repeat; i++)); do
    rc=0
    local t0=$EPOCHREALTIME
    (cd "$dir" && /usr/bin/time -f '%M' -o "$work/time.txt" "$@" > "$work/out.txt" 2>&1) || rc=$?
    local t1=$EPOCHREALTIME
    t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", b - a }')
    read -r m < <(tail -1 "$work/time.txt")
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    [ "$m" -gt "$peak" ] && peak=$m
  done
  echo "$best $peak $rc"
}

printf '%-8s %-14s %9s %9s %8s %9s %9s %7s %7s %8s %8s\n' \
  workload size "time s" "peak MB" status "gnat s" "gnat MB" "t/gnat" "m/gnat" "t grow" "m grow"
declare -A prev_t prev_m
for spec in "body 20000" "body 200000" "types 50" "types 400" "calls 2000" "calls 8000"; do
  read -r kind size <<< "$spec"
  [ -n "${ONLY:-}" ] && [ "$ONLY" != "$spec" ] && continue
  d="$work/$kind-$size"
  gen "$kind" "$size" "$d"
  main=$(cat "$d/main")
  mkdir -p "$d/out"
  read -r vt vm vrc < <(measure "$d" "$bin" "$main" -ADALINK=bench.lnk "-STANDARD=$predef" \
                           "-OUTPUT_DIR=$d/out" "-DORNAK_LOG=$d/out/run.log")
  gt=- gm=- rt=- rm=-
  if [ $gnat = 1 ]; then
    read -r gt gmk grc < <(measure "$d" gcc -c -gnatc -gnat95 "$main")
    [ "$grc" = 0 ] || gt="!$gt"
    gm=$(awk -v k="$gmk" 'BEGIN { printf "%.1f", k / 1024 }')
    rt=$(awk -v a="$vt" -v b="${gt#!}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    rm=$(awk -v a="$vm" -v b="$gmk" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
  fi
  label=$size
  [ "$kind" = calls ] && label="$size/$((size * 10))"
  [ "$kind" = types ] && label="K=$size"
  tg=- mg=-
  if [ -n "${prev_t[$kind]:-}" ]; then
    tg=$(awk -v a="$vt" -v b="${prev_t[$kind]}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }')
    mg=$(awk -v a="$vm" -v b="${prev_m[$kind]}" 'BEGIN { printf "%.2f", a / b }')
  fi
  prev_t[$kind]=$vt
  prev_m[$kind]=$vm
  printf '%-8s %-14s %9s %9.1f %8s %9s %9s %7s %7s %8s %8s\n' \
    "$kind" "$label" "$vt" "$(awk -v k="$vm" 'BEGIN { print k / 1024 }')" "$vrc" "$gt" "$gm" "$rt" "$rm" "$tg" "$mg"
done
echo "(status: vormelink's exit status; a GNAT time marked ! means GNAT rejected the file)"

[ -n "${ONLY:-}" ] && exit 0
echo
"$build/bench/bench_tree" | grep -i -E 'random|height' || true
