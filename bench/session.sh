#!/usr/bin/env bash
# Times a scripted session against cat writing the same bytes, into /dev/null
# and into a pipe, and start-up on empty input against /bin/true; reports peak
# memory.
#   bench/session.sh [PROGRAM [PAIRS [EARLIER]]]
#     PROGRAM  default build/magic-item, built if missing
#     PAIRS    default 21 pairs of runs
#     EARLIER  another build of the program, such as one of an earlier commit:
#              the session is timed against it too, into /dev/null and into a
#              pipe, so that a change shows apart from the machine's load
# The session: eight passes over every seed from -32768 to 32767, 524,288
# turns, the menu letters a to t in turn with true random in the place of q.
# Each figure is the median of the ratios of paired runs, the program and its
# yardstick one after the other (each first in every other pair), so that a
# change in the machine's speed during the script touches both alike; the
# spread is the lowest and highest ratio. Times are wall times of whole
# processes, started from this shell.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/magic-item}"
pairs="${2:-21}"
earlier="${3:-}"
[[ -x "$program" ]] || { cmake -S . -B build >/dev/null && cmake --build build -j "$(nproc)" --target magic-item >/dev/null; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
passes=8
# The menu's letters as the program prints them, "t" in the place of "q".
mapfile -t letters < <(printf '0\nq\n' | "$program" | sed -n 's/^  \(.\) --- .*/\1/p' | sed 's/^q$/t/')
for ((pass = 0; pass < passes; pass++)); do
  for ((seed = -32768, i = 0; seed <= 32767; seed++, i++)); do
    printf '%d\n%s\n' "$seed" "${letters[i % ${#letters[@]}]}"
  done
done >"$work/input"
turns=$((passes * 65536))

# The reference file that cat reads holds the session's output, written with
# a single write: the fastest that cat reads it back. The same bytes written
# in many small pieces make cat slower, and the figures look better than
# they are.
"$program" <"$work/input" >"$work/pieces"
size="$(stat -c %s "$work/pieces")"
dd if="$work/pieces" of="$work/output" bs="$size" count=1 iflag=fullblock status=none
cmp -s "$work/pieces" "$work/output"
rm "$work/pieces"

# Microseconds of one run of a shell command line.
microseconds() {
  local start="$EPOCHREALTIME"
  eval "$1"
  local end="$EPOCHREALTIME"
  echo $((${end/./} - ${start/./}))
}

# RUNS pairs of the two command lines, in turn; prints the median ratio with
# its lowest and highest, and the median seconds of each.
paired() {
  local label="$1" runs="$2" measured="$3" yardstick="$4"
  local ratios=() a_times=() b_times=()
  for ((r = 0; r < runs; r++)); do
    local a b
    # Neither gains from its place: a cache or a clock warmed by the run
    # before.
    if ((r % 2 == 0)); then
      a="$(microseconds "$measured")"
      b="$(microseconds "$yardstick")"
    else
      b="$(microseconds "$yardstick")"
      a="$(microseconds "$measured")"
    fi
    a_times+=("$a")
    b_times+=("$b")
    ratios+=("$(awk "BEGIN { print $a / $b }")")
  done
  median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  local sorted
  sorted="$(printf '%s\n' "${ratios[@]}" | sort -g)"
  printf '%-34s %.2f  (%.2f to %.2f over %d pairs; %.5f s against %.5f s)\n' "$label" \
    "$(median "${ratios[@]}")" "$(head -n 1 <<<"$sorted")" "$(tail -n 1 <<<"$sorted")" "$runs" \
    "$(awk "BEGIN { print $(median "${a_times[@]}") / 1e6 }")" "$(awk "BEGIN { print $(median "${b_times[@]}") / 1e6 }")"
}

in="$work/input"
out="$work/output"
printf 'output            %d bytes for %d turns\n' "$size" "$turns"
printf 'reference file    written by one write of %d bytes (dd bs=%d)\n' "$size" "$size"
echo 'ratio (median of paired runs, lowest to highest):'
paired "session / cat, into /dev/null" "$pairs" "\"$program\" <\"$in\" >/dev/null" "cat \"$out\" >/dev/null"
paired "session / cat, into a pipe to cat" "$pairs" "\"$program\" <\"$in\" | cat >/dev/null" \
  "cat \"$out\" | cat >/dev/null"
if [[ -n "$earlier" ]]; then
  "$earlier" <"$in" | cmp -s - "$out" || echo "note: $earlier prints other bytes for the session"
  paired "session / earlier, into /dev/null" "$pairs" "\"$program\" <\"$in\" >/dev/null" \
    "\"$earlier\" <\"$in\" >/dev/null"
  paired "session / earlier, into a pipe" "$pairs" "\"$program\" <\"$in\" | cat >/dev/null" \
    "\"$earlier\" <\"$in\" | cat >/dev/null"
fi
paired "start-up / /bin/true" $((pairs * 10)) "\"$program\" </dev/null >/dev/null" "/bin/true </dev/null >/dev/null"
peak_kib="$(/usr/bin/time -f %M "$program" <"$in" 2>&1 >/dev/null | tail -1)"
printf 'peak memory       %.2f MiB\n' "$(awk "BEGIN { print $peak_kib / 1024 }")"
