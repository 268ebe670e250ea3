#!/usr/bin/env bash
# Times a whole scripted session against cat writing the same bytes, and
# start-up on empty input against /bin/true, and reports peak memory.
#   bench/session.sh [PROGRAM]      (default: build/magic-item, built if missing)
# The session: every seed from -32768 to 32767 once, the menu letters a to t
# in turn, with true random in the place of q.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/magic-item}"
[[ -x "$program" ]] || { cmake -S . -B build >/dev/null && cmake --build build -j "$(nproc)" --target magic-item >/dev/null; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
letters=(a b c d e f g h i j k l m n o p t r s t)
for ((seed = -32768, i = 0; seed <= 32767; seed++, i++)); do
  printf '%d\n%s\n' "$seed" "${letters[i % 20]}"
done >"$work/input"
"$program" <"$work/input" >"$work/output"
turns=65536

# The shortest wall time of RUNS runs of a command, in seconds: the least
# disturbed by whatever else the machine is doing, for both programs alike.
fastest() {
  local runs="$1" input="$2"
  shift 2
  local times=()
  for ((r = 0; r < runs; r++)); do
    local start="$EPOCHREALTIME"
    "$@" <"$input" >/dev/null
    times+=("$(awk "BEGIN { print $EPOCHREALTIME - $start }")")
  done
  printf '%s\n' "${times[@]}" | sort -g | head -n 1
}

session="$(fastest 31 "$work/input" "$program")"
copy="$(fastest 31 "$work/output" cat)"
start="$(fastest 201 /dev/null "$program")"
true_start="$(fastest 201 /dev/null /bin/true)"
peak_kib="$(/usr/bin/time -f %M "$program" <"$work/input" 2>&1 >/dev/null | tail -1)"

printf 'output            %d bytes for %d turns\n' "$(wc -c <"$work/output")" "$turns"
ratio() { awk "BEGIN { print $1 / $2 }"; }
printf 'turns per second  %.0f\n' "$(ratio "$turns" "$session")"
printf 'session           %.4f s\n' "$session"
printf 'cat, same bytes   %.4f s\n' "$copy"
printf 'session / cat     %.2f\n' "$(ratio "$session" "$copy")"
printf 'start-up          %.5f s, /bin/true %.5f s, ratio %.2f\n' "$start" "$true_start" "$(ratio "$start" "$true_start")"
printf 'peak memory       %.2f MiB\n' "$(ratio "$peak_kib" 1024)"
