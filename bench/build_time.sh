#!/usr/bin/env bash
# Times a cold `scripts/test` the way CI meets it: a fresh clone of HEAD with empty build and compiler-cache
# directories, each stage's wall and CPU seconds, then the slowest translation units.
#
#   bench/build_time.sh [-j N] [--warm] [--keep DIR]
#
# -j N      run on N CPUs only (taskset -c 0..N-1; nproc, and so the build's -j, follows)
# --warm    run scripts/test a second time in the same clone and cache, nothing changed, and time that too
# --keep D  clone into D and keep it (default: a temporary directory, removed afterwards)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cpus=; warm=; keep=
while (($#)); do
    case $1 in
        -j) cpus=$2; shift 2 ;;
        --warm) warm=1; shift ;;
        --keep) keep=$2; shift 2 ;;
        *) echo "build_time: unknown option $1" >&2; exit 2 ;;
    esac
done

work=${keep:-$(mktemp -d /tmp/orvane-build-time.XXXXXX)}
[ -n "$keep" ] || trap 'rm -rf "$work"' EXIT
rm -rf "$work/tree" "$work/ccache"
git clone -q "$root" "$work/tree"
mkdir -p "$work/ccache"

pin=()
[ -z "$cpus" ] || pin=(taskset -c "0-$((cpus - 1))")

run() {
    local log=$1
    : >"$log"
    (cd "$work/tree" && CCACHE_DIR="$work/ccache" ORVANE_STAGE_LOG="$log" "${pin[@]}" bash scripts/test \
        >"$log.out" 2>&1) || { echo "build_time: scripts/test failed, see $log.out" >&2; tail -n 30 "$log.out" >&2; exit 1; }
}

table() {
    awk '{ printf "%-16s %8.1f %9.1f\n", $1, $2 / 60, $3 / 60; w += $2; c += $3 }
         END { printf "%-16s %8.1f %9.1f\n", "total", w / 60, c / 60 }' "$1"
}

echo "cold run on ${cpus:-$(nproc)} CPUs, HEAD $(git -C "$root" rev-parse --short HEAD)"
run "$work/cold.log"
printf '%-16s %8s %9s\n' stage "wall min" "CPU min"
table "$work/cold.log"

echo
echo "slowest translation units (seconds of wall time each, as ninja saw them):"
for log in "$work"/tree/build/*/.ninja_log; do
    awk -v dir="$(basename "$(dirname "$log")")" 'NR > 1 && $4 ~ /\.o$/ { printf "%8.1f  %s/%s\n", ($2 - $1) / 1000, dir, $4 }' "$log"
done | sort -rn | awk 'NR <= 10'  # not head: under pipefail, sort's SIGPIPE would fail the script

if [ -n "$warm" ]; then
    echo
    echo "warm run (nothing changed):"
    run "$work/warm.log"
    table "$work/warm.log"
fi
