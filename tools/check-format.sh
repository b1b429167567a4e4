#!/usr/bin/env bash
# The formatting check: every tracked .cpp and .h is exactly as clang-format-14 lays it out with the
# house .clang-format. clang-format names each file and line that differs.
# Usage: tools/check-format.sh [FILE...]   (default: every tracked .cpp and .h)
set -uo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
if ! command -v clang-format-14 >/dev/null; then
    echo "Formatting check: clang-format-14 is missing (./kordel.sh install brings it)." >&2
    exit 1
fi

# clang-format reports each difference as "FILE:LINE:COL: error: code should be clang-formatted".
report=$(clang-format-14 --style=file --dry-run -Werror "${files[@]}" 2>&1)
if [ -n "$report" ]; then
    echo "$report" >&2
    grep -oE '^[^: ]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u |
        while read -r file; do
            echo "$file: formatting rule: differs from the house format" \
                 "(run clang-format-14 -i $file)"
        done >&2
    exit 1
fi
echo "Formatting check: ${#files[@]} files in the house format."
