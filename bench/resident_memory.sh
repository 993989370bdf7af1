#!/usr/bin/env bash
# Resident memory of the gallery, and of the floor under it: a minimal SDL2 + GL window of the same
# size (bench/memory/minimal_gl_window.cpp). Starts each on $DISPLAY, lets it settle, then reads its
# resident set and splits it by what the memory is: the GL driver's libraries, the heap, anonymous
# mappings (driver buffers, thread stacks), the X shared image, the program, fonts, other libraries.
#
#   bench/resident_memory.sh [--seconds N] [--binary PATH] [--floor PATH] [--detail] [page title...]
#
# Default page: Button. --detail adds every mapping of 256 KiB or more. Use the Release build, a
# virtual display and software GL, as the memory figure is defined:
#   Xvfb :99 -screen 0 1920x1080x24 -nolisten tcp & DISPLAY=:99 LIBGL_ALWAYS_SOFTWARE=1 bench/resident_memory.sh
set -euo pipefail

seconds=8
detail=0
here="$(dirname "$0")"
binary="$here/../build/release/gallery/orvane-gallery"
floor="$here/../build/release/bench/minimal_gl_window"
pages=()
while (($#)); do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --binary) binary="$2"; shift 2 ;;
        --floor) floor="$2"; shift 2 ;;
        --detail) detail=1; shift ;;
        *) pages+=("$1"); shift ;;
    esac
done
((${#pages[@]})) || pages=("Button")
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: start Xvfb first" >&2; exit 1; }
[[ -x "$binary" ]] || { echo "no gallery at $binary: build it first" >&2; exit 1; }
[[ -x "$floor" ]] || { echo "no floor program at $floor: build the minimal_gl_window target" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/themes"

# Resident KiB per kind of mapping, one "kind kib" line each, from /proc/PID/smaps.
split_rss() {
    awk -v detail="$detail" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            path = $6
            for (i = 7; i <= NF; i++) path = path " " $i
            name = path; sub(/.*\//, "", name)
            if (path == "") kind = "anonymous"
            else if (path == "[heap]") kind = "heap"
            else if (path ~ /^\[/) kind = "anonymous"
            else if (path ~ /SYSV/) kind = "X shared image"
            else if (path ~ /mesa_shader_cache/) kind = "GL driver"
            else if (name ~ /^(libLLVM|swrast_dri|libGL|libglapi|libEGL|libgbm|libz3|libdrm|libxcb-(glx|dri|present|sync|xfixes|shm))/) kind = "GL driver"
            else if (name ~ /\.(otf|ttf|ttc|pcf|cache-[0-9]+)$/) kind = "fonts"
            else if (path == program) kind = "program"
            else kind = "other libraries"
            next
        }
        /^Rss:/ {
            rss[kind] += $2
            if (path != "") by_path[name] += $2
        }
        END {
            for (k in rss) printf "%s\t%d\n", k, rss[k]
            if (detail) for (p in by_path) if (by_path[p] >= 256) printf "  %s\t%d\n", p, by_path[p]
        }' program="$2" "/proc/$1/smaps"
}

# measure NAME PROGRAM [VAR=value...]: starts PROGRAM with the variables set, lets it settle, and
# keeps its VmRSS in KiB and its split in $work/NAME.*.
measure() {
    local name="$1" program="$2"; shift 2
    env "$@" "$program" 2>"$work/stderr" &
    local pid=$!
    sleep "$seconds"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$name ended early:" >&2; head -5 "$work/stderr" >&2; exit 1
    fi
    awk '/^VmRSS/ {print $2}' "/proc/$pid/status" >"$work/$name.total"
    split_rss "$pid" "$(readlink -f "$program")" >"$work/$name.split"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

measure floor "$floor"
for page in "${pages[@]}"; do
    measure page "$binary" ORVANE_PAGE="$page" ORVANE_CONTROL="$work/control.req" ORVANE_THEME_DIR="$work/themes" \
        ORVANE_WINDOW_SIZE=1280x820 ORVANE_UNFOCUSED=1
    printf '\n%s page (RSS after %ss)\n' "$page" "$seconds"
    printf '%-18s %10s %10s %10s\n' "" "gallery" "floor" "above"
    awk -F'\t' -v total_page="$(cat "$work/page.total")" -v total_floor="$(cat "$work/floor.total")" '
        FNR == 1 { file++ }
        $1 ~ /^  / { if (file == 2) extra[$1] = $2; next }
        file == 1 { floor[$1] = $2; kinds[$1] = 1 }
        file == 2 { page[$1] = $2; kinds[$1] = 1 }
        END {
            n = split("GL driver|heap|anonymous|X shared image|program|fonts|other libraries", order, "|")
            for (i = 1; i <= n; i++) {
                k = order[i]
                printf "%-18s %10.1f %10.1f %+10.1f MiB\n", k, page[k] / 1024, floor[k] / 1024, (page[k] - floor[k]) / 1024
            }
            printf "%-18s %10.1f %10.1f %+10.1f MiB\n", "VmRSS", total_page / 1024, total_floor / 1024,
                   (total_page - total_floor) / 1024
            for (p in extra) printf "%10.1f MiB  %s\n", extra[p] / 1024, substr(p, 3) | "sort -rn"
        }' "$work/floor.split" "$work/page.split"
done
