#!/usr/bin/env bash
# Instructions of one keystroke typed at the end of a mail body in a text area (BM_TextAreaKeystroke:
# the key press, the committed text, the release and the frames they draw), counted by callgrind
# (repeatable whatever else the machine runs, unlike wall time). Collects only inside the timed
# keystroke, so set-up and warm-up are left out; prints one line per body length.
#
#   bench/keystroke_instructions.sh [--binary PATH] [chars...]
#
# Default binary: the Release build's input_bench; default lengths: every one the benchmark lists.
# Wall time (on a quiet machine): input_bench --benchmark_filter='^BM_TextAreaKeystroke/'
set -euo pipefail

binary="$(dirname "$0")/../build/release/bench/input_bench"
lengths=()
while (($#)); do
    case "$1" in
        --binary) binary="$2"; shift 2 ;;
        *) lengths+=("$1"); shift ;;
    esac
done
[[ -x "$binary" ]] || { echo "no benchmark at $binary: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
if ((${#lengths[@]} == 0)); then
    mapfile -t lengths < <("$binary" --benchmark_list_tests=true | sed -n 's|^BM_TextAreaKeystroke/\([0-9]*\).*|\1|p')
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total_of() { sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$1"; }

printf '%-8s %14s\n' chars instructions/keystroke
for chars in "${lengths[@]}"; do
    # A minimum time this short makes one round of one iteration: one timed keystroke.
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" --collect-atstart=no \
        --toggle-collect='*type_a_key*' \
        "$binary" --benchmark_filter="^BM_TextAreaKeystroke/$chars\$" --benchmark_min_time=0.000001 \
        --benchmark_format=json >"$work/json" 2>/dev/null ||
        { echo "length $chars: the run failed" >&2; continue; }
    iterations=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["iterations"])' "$work/json")
    printf '%-8s %14d\n' "$chars" $(($(total_of "$work/callgrind") / iterations))
done
