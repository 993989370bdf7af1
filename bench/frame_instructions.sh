#!/usr/bin/env bash
# Instructions per warm frame of the gallery shell on each page, counted by callgrind (repeatable
# whatever else the machine runs, unlike wall time). Collects only inside the headless window's
# redraw, so set-up is left out; prints one line per page: index, title, instructions per frame.
#
# With --tab-jump, counts the frames of one warm Shift+Tab from the header into the page's unbuilt
# end (BM_TabIntoUnbuiltSection) instead: one line per page with the instructions of each frame.
# With --worst-place, walks the page from top to end as BM_ShellFrameWorstPlace does and gives the
# dearest place's steady frame (the cheapest of the three frames counted there) and where it is.
# With --motion, counts continuous motion at a moving page's dearest place (BM_ContinuousMotion of
# continuous_motion_bench): instructions per display refresh, averaged over two seconds of ticks
# and their CPU-drawn areas; then its arguments are a page index and 0 (light) or 1 (dark).
#
#   bench/frame_instructions.sh [--binary PATH] [--tab-jump | --worst-place | --motion] [page index...]
#
# Default binary: the Release build's gallery_bench (continuous_motion_bench with --motion); default
# pages: every page (every moving page in both themes with --motion).
set -euo pipefail

release="$(dirname "$0")/../build/release/bench"
binary=""
bench=BM_ShellFrame
pages=()
while (($#)); do
    case "$1" in
        --binary) binary="$2"; shift 2 ;;
        --tab-jump) bench=BM_TabIntoUnbuiltSection; shift ;;
        --worst-place) bench=BM_ShellFrameWorstPlace; shift ;;
        --motion) bench=BM_ContinuousMotion; shift ;;
        *) pages+=("$1"); shift ;;
    esac
done
if [[ -z $binary ]]; then
    binary="$release/gallery_bench"
    [[ $bench == BM_ContinuousMotion ]] && binary="$release/continuous_motion_bench"
fi
[[ -x "$binary" ]] || { echo "no benchmark at $binary: build it first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
if ((${#pages[@]} == 0)); then
    # A benchmark with arguments lists itself as BM_Name/<page>/iterations:3/...: the page alone
    # (with --motion, the page and the theme).
    if [[ $bench == BM_ContinuousMotion ]]; then
        mapfile -t pages < <("$binary" --benchmark_list_tests=true | sed -n "s|^$bench/\([0-9]*/[01]\).*|\1|p")
    else
        mapfile -t pages < <("$binary" --benchmark_list_tests=true | sed -n "s|^$bench/\([0-9]*\).*|\1|p")
    fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
total_of() { sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$1"; }

if [[ $bench == BM_ContinuousMotion ]]; then
    printf '%-8s %-36s %14s %12s\n' page 'title, place' instr/refresh px/refresh
    for page in "${pages[@]}"; do
        [[ $page == */* ]] || page="$page/0"
        # One timed iteration and the warm-up before it, each two seconds of 60 refreshes a second.
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" --collect-atstart=no \
            --toggle-collect='*MotionWindow::drawn_two_seconds*' \
            "$binary" --benchmark_filter="^$bench/$page\$" --benchmark_min_time=0.000001 \
            --benchmark_format=json >"$work/json" 2>/dev/null ||
            { echo "page $page: the run failed" >&2; continue; }
        read -r iterations pixels label < <(python3 -c '
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
print(b["iterations"], round(b["px/refresh"]), b["label"])' "$work/json")
        theme=light
        [[ $page == */1 ]] && theme=dark
        total=$(total_of "$work/callgrind")
        printf '%-8s %-36s %14d %12d\n' "$page" "$label, $theme" $((total / ((iterations + 1) * 120))) "$pixels"
    done
    exit 0
fi

if [[ $bench == BM_ShellFrameWorstPlace ]]; then
    printf '%-6s %-28s %14s %s\n' page title instructions 'at the place (of the walk)'
    for page in "${pages[@]}"; do
        rm -f "$work"/callgrind*
        # Every redraw is a dump of its own. Each place of a walk draws five: one to settle, the three
        # the benchmark times, one after scrolling on; the benchmark walks three times, alike.
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" --collect-atstart=no \
            --toggle-collect='ui::TestWindow::redraw*' --dump-after='ui::TestWindow::redraw()' \
            "$binary" --benchmark_filter="^$bench/$page/" --benchmark_format=json >"$work/json" 2>/dev/null ||
            { echo "page $page: the run failed" >&2; continue; }
        label=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["label"].split(",")[0])' "$work/json")
        mapfile -t dumps < <(cd "$work" && ls callgrind.* | sort -t. -k2 -n)
        counts=()
        for f in "${dumps[@]}"; do counts+=("$(total_of "$work/$f")"); done
        read -r worst place places < <(python3 -c '
import sys
c = [int(x or 0) for x in sys.argv[1:]]
places = len(c) // 15
best = [min(c[5 * p + 1:5 * p + 4]) for p in range(places)]
w = max(range(places), key=lambda p: best[p])
print(best[w], w + 1, places)' "${counts[@]}")
        printf '%-6s %-28s %14d place %s of %s\n' "$page" "$label" "$worst" "$place" "$places"
    done
    exit 0
fi

if [[ $bench == BM_TabIntoUnbuiltSection ]]; then
    printf '%-6s %-28s %s\n' page title 'instructions per frame of the timed press'
    for page in "${pages[@]}"; do
        rm -f "$work"/callgrind*
        # One timed iteration after the benchmark's warm press. Each frame starts a dump, so the timed
        # press's frames are the last dumps (the final one written at exit), back to the small dump
        # that holds its key handling alone.
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind" --collect-atstart=no \
            --toggle-collect='ui::TestWindow::press*' --dump-before='ui::Window::draw()' \
            "$binary" --benchmark_filter="^$bench/$page\$" --benchmark_min_time=0.000001 \
            --benchmark_format=json >"$work/json" 2>/dev/null ||
            { echo "page $page: the run failed" >&2; continue; }
        label=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["label"])' "$work/json")
        mapfile -t dumps < <(cd "$work" && ls callgrind.* | sort -t. -k2 -n)
        counts=()
        for f in "${dumps[@]}" callgrind; do counts+=("$(total_of "$work/$f")"); done
        frames=()
        for ((i = ${#counts[@]} - 1; i >= 0; --i)); do
            ((counts[i] < 100000)) && break
            frames=("${counts[i]}" "${frames[@]}")
        done
        printf '%-6s %-28s %s\n' "$page" "$label" "${frames[*]}"
    done
    exit 0
fi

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
    total=$(total_of "$work/callgrind")
    printf '%-6s %-28s %14d\n' "$page" "$label" $((total / (iterations + 1)))
done
