#!/usr/bin/env bash
# The bash completion of kordeld-calc: it loads, completes option values and shaft files, and
# offers every option that --help describes. Arguments: the completion file and the program.
set -euo pipefail
completion=$1
program=$2
shopt -s extglob
# shellcheck source=/dev/null
source "$completion"

complete_words() {  # the completions of the last word of "$@"
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kordeld_calc
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(complete_words kordeld-calc --format j)" = "json " ] || fail "--format j"
[ "$(complete_words kordeld-calc --points a)" = "all " ] || fail "--points a"
[ "$(complete_words kordeld-calc --decimal '')" = ", . " ] || fail "--decimal"
[ "$(complete_words kordeld-calc --language '')" = "en ru " ] || fail "--language"
[ "$(complete_words kordeld-calc --torsion r)" = "reversed " ] || fail "--torsion r"
[ "$(complete_words kordeld-calc --equivalent "")" = "mises tresca " ] || fail "--equivalent"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/a.val" "$dir/b.JSON" "$dir/c.txt"
[ "$(complete_words kordeld-calc "$dir/")" = "$dir/a.val $dir/b.JSON " ] ||
    fail "shaft files: $(complete_words kordeld-calc "$dir/")"

offered=$(complete_words kordeld-calc --)
for option in $("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    [[ " $offered " == *" $option "* ]] || fail "$option is described by --help but not completed"
done
echo "completion ok"
