#!/usr/bin/env bash
# Checks the C++ files a change touches against the root .clang-format; prints what differs.
#
# "The change" is what this checkout holds beyond main: on a branch, every file changed since the
# branch left main (the merge base with origin/main, or with a local main); on main itself,
# the files of the last commit. Uncommitted edits count too. This works on a fresh clone with
# full history, where origin/main exists whatever branch is checked out. With no main and no
# earlier commit to compare with, every C++ file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."

head=$(git rev-parse HEAD)
base=""
for ref in origin/main main; do
    if git rev-parse -q --verify "$ref^{commit}" > /dev/null; then
        base=$(git merge-base HEAD "$ref" || true)
        break
    fi
done
if [ -z "$base" ] || [ "$base" = "$head" ]; then
    base=$(git rev-parse -q --verify 'HEAD~1^{commit}' || true)
fi

if [ -n "$base" ]; then
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
    echo "check-format: C++ files changed since ${base:0:12}: ${#files[@]}"
else
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
    echo "check-format: no earlier commit; checking every C++ file: ${#files[@]}"
fi
if [ ${#files[@]} -eq 0 ]; then
    exit 0
fi
if ! clang-format --style=file --dry-run --Werror "${files[@]}"; then
    echo "check-format: run clang-format -i on the files above" >&2
    exit 1
fi
