#!/usr/bin/env bash
# Runs CTest once, in the current build folder, with the arguments given, and fails unless every
# test passed. A test program that died of a signal (a crash, an abort, a bus error) or failed
# its checks fails the run: a crash is never retried away. Only a test stopped by its time limit
# runs once more, and every such rerun is named at the end.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ctest --output-on-failure "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if [ "$status" -eq 0 ]; then
    echo "Reruns after a time limit: none"
    exit 0
fi

# CTest's summary names each failed test with what ended it: "(Failed)", "(Timeout)",
# "(SEGFAULT)", "(Subprocess aborted)", "(Bus error)", ...
timedOut=()
broken=()
while IFS= read -r line; do
    if [[ "$line" =~ ^[[:space:]]*[0-9]+\ -\ ([^ ]+)\ \((.*)\)[[:space:]]*$ ]]; then
        if [ "${BASH_REMATCH[2]}" = "Timeout" ]; then
            timedOut+=("${BASH_REMATCH[1]}")
        else
            broken+=("${BASH_REMATCH[1]} (${BASH_REMATCH[2]})")
        fi
    fi
done < <(sed -n '/The following tests FAILED:/,$p' "$log")

if [ ${#broken[@]} -eq 0 ] && [ ${#timedOut[@]} -eq 0 ]; then
    echo "CTest failed (exit status $status) without naming a failed test"
    exit "$status"
fi
if [ ${#broken[@]} -gt 0 ]; then
    printf 'Failed, not run again:\n'
    printf '    %s\n' "${broken[@]}"
    [ ${#timedOut[@]} -eq 0 ] || printf 'Also out of time:\n%s\n' "$(printf '    %s\n' "${timedOut[@]}")"
    exit 1
fi

pattern="^($(IFS='|'; echo "${timedOut[*]}"))\$"
ctest --output-on-failure -R "$pattern"
rerunStatus=$?
printf 'Reruns after a time limit: %s\n' "${timedOut[*]}"
exit "$rerunStatus"
