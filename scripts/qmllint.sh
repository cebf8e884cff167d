#!/usr/bin/env bash
# Lints every QML module of the build in build/ (Qt's <module>_qmllint targets) and counts the
# warnings; fails when there are as many as the limit (100 unless given) or more, or when the lint
# could not run. The full output is kept in build/qmllint.log, and the count is printed by kind.
# Usage: scripts/qmllint.sh [limit]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-100}
log=build/qmllint.log
if ! cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release > "$log" 2>&1; then
    cat "$log"
    exit 1
fi
# qmllint exits with an error whenever it warns: keep going over every module and judge by count.
cmake --build build --parallel "$(nproc)" --target all_qmllint -- -k 0 > "$log" 2>&1 || true
# A step that fails other than a lint (the type registrations the lint reads) stops the check.
if grep "^FAILED: " "$log" | grep -qv "_qmllint\( \|$\)"; then
    cat "$log"
    echo "the qmllint targets could not be built" >&2
    exit 1
fi
count=$(grep -c "^Warning:" "$log" || true)
echo "qmllint: $count warnings (limit $limit; full output in $log)"
grep "^Warning:" "$log" | sed -E -e 's/^Warning: [^ ]+:[0-9]+:[0-9]+: //' -e 's/^Warning: [^ ]+\.qml: //' \
    -e 's/^Warning: //' -e 's/"[^"]*"/"…"/g' | sort | uniq -c | sort -rn
if [ "$count" -ge "$limit" ]; then
    echo "qmllint reports $count warnings, the limit is under $limit" >&2
    exit 1
fi
