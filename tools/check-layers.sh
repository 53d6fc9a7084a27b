#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. The layers, lowest first:
#   platform < core < engine < business areas < app
# Every folder of src/ other than platform, core, engine and app is a business area; the areas are peers
# and may include one another. Usage: check-layers.sh [SRC_DIR] (default: the checkout's src/).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
src=$(cd "${1:-$root/src}" && pwd) || exit 1

# The layer of a folder of src/, as a rank: higher layers may include lower ones.
declare -A ranks=([platform]=0 [core]=1 [engine]=2 [app]=4)
describe() { [ -n "${ranks[$1]:-}" ] && echo "$1" || echo "the business area $1"; }

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
bad=0
while IFS=: read -r file line text; do
    rel=${file#"$src"/}
    layer=${rel%%/*}
    [ "$layer" != "$rel" ] || continue
    [[ $text =~ $include_re ]] || continue
    header=${BASH_REMATCH[2]}
    # A quoted name is looked up beside the including file first, as the compiler does.
    if [ "${BASH_REMATCH[1]}" = '"' ] && { [ -e "${file%/*}/$header" ] || [[ $header == ./* || $header == ../* ]]; }; then
        target="${file%/*}/$header"
    else
        target="$src/$header"
    fi
    [[ $target != */../* ]] || target=$(realpath -m "$target")
    [[ $target == "$src"/* ]] || continue
    target=${target#"$src"/}
    to=${target%%/*}
    [ "$to" != "$target" ] && [ -d "$src/$to" ] || continue
    if ((${ranks[$to]:-3} > ${ranks[$layer]:-3})); then
        echo "src/$rel:$line: includes \"$header\" from $(describe "$to"), a layer above $(describe "$layer")"
        bad=1
    fi
done < <(grep -rn --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include' "$src" | sort -t: -k1,1 -k2,2n)

if ((bad)); then
    echo "A layer includes only the layers below it: platform < core < engine < business areas < app."
    exit 1
fi
