#!/usr/bin/env bash
# Makes gallery/link_order.txt, the gallery's function order: builds the program in build/order with
# every function recording its first call (ORVANE_CALL_ORDER_PROFILE, bench/memory/call_order.cpp),
# runs it idling on each page given (default: Button) the way bench/resident_memory.sh does, and
# writes the symbol names of the functions that ran, in the order they first ran. The linker lays them
# out in that order at the start of the program's code. Rerun it when the pages' code has changed much;
# a stale list still links, it only gathers less.
#
#   bench/memory/link_order.sh [--seconds N] [--out PATH] [page title...]
#
# Needs a display and software GL, as the measurement does:
#   Xvfb :99 -screen 0 1920x1080x24 -nolisten tcp & DISPLAY=:99 LIBGL_ALWAYS_SOFTWARE=1 bench/memory/link_order.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/order"
out="$root/gallery/link_order.txt"
seconds=8
pages=()
while (($#)); do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        *) pages+=("$1"); shift ;;
    esac
done
((${#pages[@]})) || pages=("Button")
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: start Xvfb first" >&2; exit 1; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANE_CALL_ORDER_PROFILE=ON \
    -DORVANE_BUILD_BENCH=OFF >/dev/null
nice cmake --build "$build" --target orvane-gallery -- -j3 >/dev/null
binary="$build/gallery/orvane-gallery"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/themes"
i=0
for page in "${pages[@]}"; do
    ORVANE_CALL_ORDER="$work/calls.$i" ORVANE_CALL_ORDER_SECONDS="$seconds" \
        ORVANE_PAGE="$page" ORVANE_CONTROL="$work/control.req" ORVANE_THEME_DIR="$work/themes" \
        ORVANE_WINDOW_SIZE=1280x820 ORVANE_UNFOCUSED=1 "$binary" 2>"$work/stderr" &
    pid=$!
    t=0
    while [[ ! -s "$work/calls.$i" ]] && ((t++ < seconds * 10 + 100)); do sleep 0.1; done
    sleep 1  # the list is written in one go; let it finish
    kill "$pid" 2>/dev/null || { echo "$page ended early:" >&2; head -5 "$work/stderr" >&2; exit 1; }
    wait "$pid" 2>/dev/null || true
    [[ -s "$work/calls.$i" ]] || { echo "$page: no calls recorded" >&2; exit 1; }
    i=$((i + 1))
done

# The function each recorded address falls in, with every name at its start (constructors and
# destructors have aliases), in first-run order, each once. Addresses are compared as zero-padded hex.
nm --defined-only "$binary" | awk '$2 ~ /^[tTwW]$/ { print $1, $3 }' | sort >"$work/symbols"
cat "$work"/calls.* | awk '
    FNR == NR {
        if (n && $1 == start[n]) names[n] = names[n] " " $2
        else { start[++n] = $1; names[n] = $2 }
        next
    }
    {
        a = sprintf("%16s", $1); gsub(/ /, "0", a)
        lo = 1; hi = n
        if (n == 0 || a < start[1]) next
        while (lo < hi) { mid = int((lo + hi + 1) / 2); if (start[mid] <= a) lo = mid; else hi = mid - 1 }
        if (lo in done) next
        done[lo] = 1
        k = split(names[lo], list, " ")
        for (i = 1; i <= k; i++) if (!(list[i] in printed)) { printed[list[i]] = 1; print list[i] }
    }' "$work/symbols" - >"$out.tmp"
mv "$out.tmp" "$out"
echo "$(wc -l <"$out") functions in $out"
