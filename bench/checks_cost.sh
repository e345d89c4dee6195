#!/bin/sh
# The cost of the run-time checks: bench/checks_cost.txt built by pseudoexe
# (checked) and from pseudocpp's text with the kit's compiler (unchecked), both
# run under callgrind, whose instruction counts do not depend on the machine's load.
#   bench/checks_cost.sh [build directory]      (default: build)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$here/checks_cost.txt" "$work/prog.txt"
"$build/bin/pseudoexe" "$work/prog.txt" >/dev/null
mv "$work/prog.exe" "$work/checked.exe"
"$build/bin/pseudocpp" "$work/prog.txt" >/dev/null
"$build/bin/Borland/bcc32.exe" "-e$work/plain.exe" "$work/prog.cpp"

for program in plain checked; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$program.callgrind" \
        "$work/$program.exe" >"$work/$program.out" 2>"$work/$program.log"
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/$program.log" >"$work/$program.count"
done
cmp -s "$work/plain.out" "$work/checked.out" || { echo "the two programs print different outputs"; exit 1; }
plain=$(cat "$work/plain.count")
checked=$(cat "$work/checked.count")
echo "instructions without checks: $plain"
echo "instructions with checks:    $checked"
awk -v a="$plain" -v b="$checked" 'BEGIN { printf "cost of the checks:          %+.1f%%\n", (b - a) * 100 / a }'
