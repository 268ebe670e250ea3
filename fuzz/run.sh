#!/usr/bin/env bash
# Builds the session fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, runs it for the given number of seconds
# (default 60) on as many workers as asked (default 1), starting from the
# committed corpus, and keeps in fuzz/found a small set of inputs that covers
# all it reached beyond the hand-written inputs of fuzz/corpus.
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

# What fuzz/found keeps: an approximately smallest set of inputs (the greedy
# set cover) that reaches every feature beyond those the hand-written inputs
# already reach. The hand-written inputs stand in the merge's first
# directory, so their features count as covered and none of them is dropped.
cp fuzz/corpus/* "$scratch/kept"/
"$fuzzer" -set_cover_merge=1 "$scratch/kept" fuzz/found "$scratch/run" "${options[@]}"
for input in fuzz/corpus/*; do rm -f "$scratch/kept/$(basename "$input")"; done
rm -f fuzz/found/*
cp "$scratch/kept"/* fuzz/found/ 2>/dev/null || true
echo "fuzz/found holds $(ls fuzz/found | wc -l) inputs"
