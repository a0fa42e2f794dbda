#!/usr/bin/env bash
# Every local link and picture in the manual resolves: the file exists and,
# for a link with a #fragment, the page has an element with that id. Also
# checks the pages and anchors the app's information page and the desktop
# entry open. Usage: check-links.sh DOCS-FOLDER
set -euo pipefail
docs=${1:?usage: check-links.sh DOCS-FOLDER}
cd "$docs"
failures=0

fail() {
    echo "$1" >&2
    failures=$((failures + 1))
}

has_id() { grep -qE "id=\"$2\"" "$1"; }

check_target() { # source-page target
    local page=$1 target=$2 file fragment
    file=${target%%#*}
    fragment=
    [[ $target == *#* ]] && fragment=${target#*#}
    [[ -z $file ]] && file=$(basename "$page")
    file=$(dirname "$page")/$file
    if [[ ! -f $file ]]; then
        fail "$page: $target: no such file"
    elif [[ -n $fragment ]] && ! has_id "$file" "$fragment"; then
        fail "$page: $target: no element with id \"$fragment\""
    fi
}

shopt -s nullglob globstar
pages=(**/*.html)
[[ ${#pages[@]} -gt 0 ]] || fail "no pages in $docs"

for page in "${pages[@]}"; do
    while IFS= read -r target; do
        case $target in
            http:* | https:* | mailto:*) ;;
            *) check_target "$page" "$target" ;;
        esac
    done < <(grep -oE '(href|src)="[^"]*"' "$page" | sed -E 's/^(href|src)="(.*)"$/\2/')
done

# What the app and the desktop open.
for entry in index.html controls.html controls.html#gestures desktop.html hosts.html phones.html#ios phones.html#android; do
    check_target index.html "$entry"
done

if ((failures > 0)); then
    echo "$failures broken link(s) in the manual" >&2
    exit 1
fi
echo "manual: ${#pages[@]} pages, every link resolves"
