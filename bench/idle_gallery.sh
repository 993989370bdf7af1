#!/usr/bin/env bash
# What an idle gallery window costs: starts the gallery on $DISPLAY once per page, lets it settle, then
# samples its CPU time (all threads), the main thread's wake-ups (voluntary context switches) and its
# resident memory over a few seconds. With --huge, a 100 MB request file and a 100 MB theme document
# are left in place, to show that neither is read while idle (each gets its one error); with
# --themes N, N small theme documents sit in the theme directory. With --focused-field, motion is on
# and the Text Field page's Usage field is clicked (through the control channel) before sampling, so
# what is measured is a focused field with its caret blinking. With --motion, motion is on (pages that
# animate on their own, a skeleton's shimmer or a spinner, keep drawing). With --floor WxH, the first
# line is the floor under such motion: a bare SDL2 + GL window (bench/memory/minimal_gl_window.cpp)
# redrawing and showing only a W x H area sixty times a second.
#
# With --walk STEP[xCOUNT], each page is also sampled scrolled down: COUNT more places (default 12),
# each STEP pixels below the last (wheel steps through the control channel, the pointer then leaving
# the window, so nothing is hovered). --samples N takes N samples per place and prints their median
# (and the lowest and highest); --section TITLE shows only that section of each page (the section
# filter); --dark starts the dark theme.
#
#   bench/idle_gallery.sh [--seconds N] [--samples N] [--huge] [--themes N] [--focused-field] [--motion]
#                         [--floor WxH] [--walk STEP[xCOUNT]] [--section TITLE] [--dark] [--binary PATH]
#                         [page title...]
#
# Default pages: the Introduction page and every built component page. Use a virtual display and
# software GL the way the tests do:
#   Xvfb :99 -screen 0 1920x1080x24 -nolisten tcp & DISPLAY=:99 LIBGL_ALWAYS_SOFTWARE=1 bench/idle_gallery.sh
set -euo pipefail

seconds=10
huge=0
themes=0
focused=0
motion_on=0
# The middle of the Usage field's box on the Text Field page in a 1280x820 window.
field_at="698,533"
binary="$(dirname "$0")/../build/dev/gallery/orvane-gallery"
floor_program="$(dirname "$0")/../build/release/bench/minimal_gl_window"
floor_area=""
pages=()
samples=1
walk_step=0
walk_count=12
section=()
theme=()
while (($#)); do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --huge) huge=1; shift ;;
        --themes) themes="$2"; shift 2 ;;
        --focused-field) focused=1; shift ;;
        --motion) motion_on=1; shift ;;
        --binary) binary="$2"; shift 2 ;;
        --floor) floor_area="$2"; shift 2 ;;
        --samples) samples="$2"; shift 2 ;;
        --walk)
            [[ "$2" =~ ^([0-9]+)(x([0-9]+))?$ ]] || { echo "--walk takes STEP or STEPxCOUNT, not '$2'" >&2; exit 1; }
            walk_step=${BASH_REMATCH[1]}
            [[ -n "${BASH_REMATCH[3]}" ]] && walk_count=${BASH_REMATCH[3]}
            shift 2 ;;
        --section) section=(ORVANE_SECTION="$2"); shift 2 ;;
        --dark) theme=(ORVANE_THEME=dark); shift ;;
        *) pages+=("$1"); shift ;;
    esac
done
motion=()
((motion_on)) && motion=(ORVANE_REDUCE_MOTION=0)
if ((focused)); then
    motion=(ORVANE_REDUCE_MOTION=0)
    ((${#pages[@]})) || pages=("Text Field")
fi
((${#pages[@]})) || pages=("Introduction" "Button" "Button Group" "Close Button" "Toggle Button")
[[ -n "${DISPLAY:-}" ]] || { echo "no DISPLAY: start Xvfb first" >&2; exit 1; }
[[ -x "$binary" ]] || { echo "no gallery at $binary: build it first" >&2; exit 1; }

ticks=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/themes"
if ((huge)); then
    { printf 'seq=huge\n'; head -c 100000000 /dev/zero | tr '\0' '#'; } >"$work/control.req"
    { printf '{"id":"huge","base":"dark"'; head -c 100000000 /dev/zero | tr '\0' ' '; printf '}'; } \
        >"$work/themes/huge.json"
fi

for ((i = 0; i < themes; i++)); do
    printf '{"id":"t%05d","base":"light","background":"#101010"}' "$i" >"$work/themes/t$i.json"
done

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }
rss_kib() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# Sends the input steps $2 as request $1 and waits (at most 10 s) for the gallery's answer.
send_input() {
    printf 'seq=%s\ninput=%s\n' "$1" "$2" >"$work/control.writing"
    mv "$work/control.writing" "$work/control.req"
    for ((n = 0; n < 100; n++)); do
        [[ "$(cat "$work/control.ack" 2>/dev/null)" == "$1" ]] && return 0
        sleep 0.1
    done
    echo "  request $1 was not answered" >&2
}
focus_field() { send_input focus "click:$field_at"; }
# One wheel step of $1 pixels down over the page's right margin, then the pointer leaves the window.
scroll_down() { send_input "scroll$2" "scroll:1200,500,-$1 exit"; }

if ((samples > 1)); then
    printf '%-24s %8s %8s %8s %12s %9s %s\n' "page" "cpu %" "lowest" "highest" "wake-ups/s" "rss MiB" "stderr lines"
else
    printf '%-24s %8s %12s %9s %s\n' "page" "cpu %" "wake-ups/s" "rss MiB" "stderr lines"
fi
# Samples process $1 $samples times for $seconds each and prints a line under the title $2: the
# median CPU share (with the lowest and highest when there are several) and the wake-ups of the
# median sample.
sample() {
    local pid=$1 title=$2 c0 w0 c1 w1 rss i lines=()
    for ((i = 0; i < samples; i++)); do
        c0=$(cpu_ticks "$pid"); w0=$(wakeups "$pid")
        sleep "$seconds"
        c1=$(cpu_ticks "$pid"); w1=$(wakeups "$pid")
        lines+=("$((c1 - c0)) $((w1 - w0))")
    done
    rss=$(rss_kib "$pid")
    printf '%s\n' "${lines[@]}" | sort -n | awk -v p="$title" -v r="$rss" -v s="$seconds" -v t="$ticks" \
        -v e="$(wc -l <"$work/stderr")" -v n="$samples" '
        { c[NR] = $1; w[NR] = $2 }
        END {
            m = int((NR + 1) / 2)
            if (n > 1) printf "%-24s %8.1f %8.1f %8.1f %12.1f %9.1f %s\n", p, 100 * c[m] / t / s,
                100 * c[1] / t / s, 100 * c[NR] / t / s, w[m] / s, r / 1024, e
            else printf "%-24s %8.1f %12.1f %9.1f %s\n", p, 100 * c[m] / t / s, w[m] / s, r / 1024, e
        }'
}
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }
if [[ -n "$floor_area" ]]; then
    [[ "$floor_area" =~ ^([0-9]+)x([0-9]+)$ ]] || { echo "--floor takes WIDTHxHEIGHT, not '$floor_area'" >&2; exit 1; }
    [[ -x "$floor_program" ]] || { echo "no floor program at $floor_program: build the minimal_gl_window target" >&2; exit 1; }
    "$floor_program" --motion "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" 2>"$work/stderr" &
    pid=$!
    sleep 3
    sample "$pid" "floor $floor_area"
    stop "$pid"
fi
for page in "${pages[@]}"; do
    env ORVANE_PAGE="$page" ORVANE_CONTROL="$work/control.req" ORVANE_THEME_DIR="$work/themes" \
        ORVANE_WINDOW_SIZE=1280x820 ORVANE_UNFOCUSED=1 "${motion[@]}" "${section[@]}" "${theme[@]}" \
        "$binary" 2>"$work/stderr" &
    pid=$!
    sleep 3  # start-up, the first frames and the first polls
    if ((focused)); then
        focus_field
        sleep 1
    fi
    sample "$pid" "$page"
    if ((walk_step > 0)); then
        for ((place = 1; place <= walk_count; place++)); do
            scroll_down "$walk_step" "$place"
            sleep 1
            sample "$pid" "$page @$((place * walk_step))"
        done
    fi
    stop "$pid"
    ((huge)) && [[ -f "$work/control.error" ]] && echo "  reply: $(head -c 200 "$work/control.error" | tr '\n' ' ')"
    ((huge)) && sed 's/^/  stderr: /' "$work/stderr" | head -5
    rm -f "$work/control.error" "$work/control.ack"
done
