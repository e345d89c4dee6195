#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, one after the other.
#
#     fuzz/run.sh SECONDS [BUILD_DIR]
#
# BUILD_DIR is a build with PSEUDO_FUZZ=ON and its target fuzz_all built
# (default: build-fuzz at the top of the tree, where the "fuzz" preset puts it).
# For each target: first every saved reproducer in fuzz/regressions/<target>/
# runs once (those with a .known file beside them are left out until the fault
# is mended), then the target fuzzes for SECONDS from its corpus in
# BUILD_DIR/fuzz/corpus/<target>, which it keeps between runs, and the seeds.
# A crash, a hang (10 s for one input), a sanitizer report or a failed check
# makes the exit status non-zero; the input is left in BUILD_DIR/fuzz/artifacts/<target>/.
# Extra options for libFuzzer can be given in FUZZ_OPTIONS (e.g. "-seed=1"), and
# FUZZ_TARGETS can name the targets to run (all of them by default). Each run
# adds a line to BUILD_DIR/fuzz/runs.tsv (date, target, seconds, executions,
# new inputs, exit status), so the executions of every target can be added up.
set -uo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ || $1 -lt 1 ]]; then
    echo "uso: $0 SEGUNDOS_POR_OBJETIVO [CARPETA_DE_COMPILACION]" >&2
    exit 2
fi
seconds=$1
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
build=${2:-$fuzz_dir/../build-fuzz}
if [[ ! -d $build/bin ]]; then
    echo "no existe $build/bin: compile antes con PSEUDO_FUZZ=ON (cmake --workflow --preset fuzz)" >&2
    exit 2
fi
build=$(cd "$build" && pwd)

targets=()
for program in "$build"/bin/fuzz_*; do
    name=$(basename "$program")
    [[ $name == fuzz_seeds || ! -x $program ]] && continue
    [[ -n ${FUZZ_TARGETS:-} && " $FUZZ_TARGETS " != *" $name "* ]] && continue
    targets+=("$name")
done
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no hay objetivos de fuzzing en $build/bin" >&2
    exit 2
fi

failed=()
for name in "${targets[@]}"; do
    program=$build/bin/$name
    corpus=$build/fuzz/corpus/$name
    artifacts=$build/fuzz/artifacts/$name
    mkdir -p "$corpus" "$artifacts"

    reproducers=()
    if [[ -d $fuzz_dir/regressions/$name ]]; then
        for file in "$fuzz_dir/regressions/$name"/*; do
            [[ -f $file && $file != *.known && ! -e $file.known ]] && reproducers+=("$file")
        done
    fi
    if [[ ${#reproducers[@]} -gt 0 ]]; then
        echo "== $name: ${#reproducers[@]} reproducers"
        if ! "$program" "${reproducers[@]}" >"$artifacts/regressions.log" 2>&1; then
            echo "FALLO: $name con un reproductor guardado (ver $artifacts/regressions.log)"
            tail -n 40 "$artifacts/regressions.log"
            failed+=("$name")
            continue
        fi
    fi

    # The targets that read source programs start from the seed programs, with
    # the words of the language as a dictionary. The kit's files start from
    # their saved programs, and keep what a program opened on purpose (the kit
    # never gives a file's number twice), which is no leak to look for.
    extra=()
    options=()
    case $name in
    fuzz_zelb) ;;
    fuzz_kit_files)
        extra+=("$fuzz_dir/regressions/$name")
        options=(-detect_leaks=0)
        ;;
    *)
        [[ -d $build/fuzz/seeds ]] && extra+=("$build/fuzz/seeds")
        options=(-dict="$fuzz_dir/pseudo.dict")
        ;;
    esac
    echo "== $name: $seconds s"
    # shellcheck disable=SC2086  # FUZZ_OPTIONS holds several options
    "$program" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "${options[@]}" ${FUZZ_OPTIONS:-} \
        "$corpus" "${extra[@]}" >"$artifacts/fuzz.log" 2>&1
    status=$?
    grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$artifacts/fuzz.log" | sed "s/^/   /"
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$artifacts/fuzz.log")
    added=$(sed -n 's/^stat::new_units_added: *//p' "$artifacts/fuzz.log")
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$(date -u +%FT%TZ)" "$name" "$seconds" "${executions:-0}" \
        "${added:-0}" "$status" >>"$build/fuzz/runs.tsv"
    if [[ $status -ne 0 ]]; then
        echo "FALLO: $name terminó con estado $status (ver $artifacts/fuzz.log)"
        grep -E 'ERROR|runtime error|fuzz check failed|Test unit written' "$artifacts/fuzz.log" | head -n 20
        failed+=("$name")
    fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Objetivos con fallos: ${failed[*]}"
    exit 1
fi
echo "Sin fallos: ${targets[*]}"
