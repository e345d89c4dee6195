#!/usr/bin/env bash
# Random programs through the C++ and the Ada build, compared; prints the tally.
#
#     tests/differential/run.sh COUNT [SEED] [BUILD_DIR]
#
# BUILD_DIR is a build of the default preset (default: build at the top of the
# tree). The constructs of the faults listed in known_faults.txt are left out.
# Programs that do not agree are kept in BUILD_DIR/differential/SEED/ with their
# input and both outputs; tests/differential/reduce.py shrinks one of them. JOBS
# in the environment sets how many programs are built at once (default 2).
set -uo pipefail

if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ || $1 -lt 1 ]]; then
    echo "uso: $0 CANTIDAD [SEMILLA] [CARPETA_DE_COMPILACION]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
count=$1
seed=${2:-1}
build=${3:-$here/../../build}
if [[ ! -x $build/bin/pseudoexe || ! -x $build/bin/pseudoada ]]; then
    echo "no existe $build/bin/pseudoexe o pseudoada: compile antes (cmake --workflow --preset build)" >&2
    exit 2
fi
build=$(cd "$build" && pwd)
exec python3 "$here/run.py" "$count" --seed "$seed" --build "$build" -j "${JOBS:-2}" \
    --keep "$build/differential/$seed"
