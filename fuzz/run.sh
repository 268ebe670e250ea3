#!/usr/bin/env bash
# Builds the session fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs it for the given number of seconds
# (default 60) on as many workers as asked (default 1), starting from the
# committed corpus, and keeps in fuzz/found the smallest set of inputs that
# covers all it reached beyond the hand-written inputs of fuzz/corpus.
#   fuzz/run.sh [SECONDS [WORKERS]]
# A crash leaves its input as fuzz/crash-* (or leak-*, timeout-*); once the
# fault is mended, keep that input in fuzz/corpus under a name that says what
# it tests.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
workers="${2:-1}"

CXX=clang++ cmake -S . -B build-fuzz -DMAGIC_ITEM_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target magic_item_fuzz
fuzzer=./build-fuzz/fuzz/magic_item_fuzz
options=(-dict=fuzz/session.dict -max_len=4096 -timeout=10 -rss_limit_mb=2048)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/found "$scratch/run" "$scratch/kept"
cp fuzz/corpus/* fuzz/found/* "$scratch/run"/ 2>/dev/null || true
"$fuzzer" "$scratch/run" "${options[@]}" -max_total_time="$seconds" -fork="$workers" \
  -artifact_prefix=fuzz/ -print_final_stats=1

# The smallest set over everything, less what the hand-written inputs hold.
"$fuzzer" -merge=1 "$scratch/kept" fuzz/corpus fuzz/found "$scratch/run" "${options[@]}"
for input in fuzz/corpus/*; do rm -f "$scratch/kept/$(sha1sum "$input" | cut -d' ' -f1)"; done
rm -f fuzz/found/*
cp "$scratch/kept"/* fuzz/found/ 2>/dev/null || true
echo "fuzz/found holds $(ls fuzz/found | wc -l) inputs"
