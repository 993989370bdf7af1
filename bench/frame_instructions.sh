#!/usr/bin/env bash
# Instructions per warm frame of the gallery shell on each page, counted by callgrind (repeatable
# whatever else the machine runs, unlike wall time). Collects only inside the headless window's
# redraw, so set-up is left out; prints one line per page: index, title, instructions per frame.
#
#   bench/frame_instructions.sh [--binary PATH] [page index...]
#
# Default binary: the Release build's gallery_bench; default pages: every page.
set -euo pipefail

binary="$(dirname "$0")/../build/release/bench/gallery_bench"
pages=()
while (($#)); do
    case "$1" in
        --binary) binary="$2"; shift 2 ;;
        *) pages+=("$1"); shift ;;
    esac
done
[[ -x "$binary" ]] || { echo "no benchmark at $binary: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
if ((${#pages[@]} == 0)); then
    mapfile -t pages < <("$binary" --benchmark_list_tests=true | sed -n 's|^BM_ShellFrame/||p')
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-6s %-28s %14s\n' page title instructions/frame
for page in "${pages[@]}"; do
    # A minimum time this short makes one round of one iteration: the benchmark's warm-up redraw and
    # one timed redraw, both counted.
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" --collect-atstart=no \
        --toggle-collect='ui::TestWindow::redraw*' \
        "$binary" --benchmark_filter="^BM_ShellFrame/$page\$" --benchmark_min_time=0.000001 \
        --benchmark_format=json >"$work/json" 2>/dev/null ||
        { echo "page $page: the run failed" >&2; continue; }
    read -r iterations label < <(python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["benchmarks"][0]; print(b["iterations"], b["label"])' "$work/json")
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$work/callgrind")
    printf '%-6s %-28s %14d\n' "$page" "$label" $((total / (iterations + 1)))
done
