#!/bin/sh
# run_fuzzer.sh FUZZER SECONDS WORK_DIR SEED_CORPUS DICTIONARY
# Runs one fuzzer for a bounded time; any crash, leak, sanitizer report or broken property fails.
set -eu
mkdir -p "$3/corpus"
exec "$1" -max_total_time="$2" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict="$5" -artifact_prefix="$3/" "$3/corpus" "$4"
