#!/usr/bin/env bash
# Checks the includes against the game's layers (ARCHITECTURE.md, "Game layers"):
#   - a folder of src/ includes only its own layer and the layers below;
#   - in layers 1 to 3 the folders other than the layer's core (framework/, playerdata/, world/)
#     include the core and nothing else of their layer, and the core includes none of them;
#   - engine/ includes nothing of the game;
#   - every folder of src/ is in the layer map, and no include climbs out with "..".
# Prints one line per offence, "file:line: include "..." (reason)", and fails; prints one OK line
# when there is none.
#   scripts/check-layers.sh [ROOT]     ROOT holds src/ and engine/ (default: this repository)
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if [[ ! -d "$root/src" ]]; then
    echo "check-layers: $root has no src/ folder" >&2
    exit 2
fi

declare -A layer=(
    [framework]=1 [tables]=1 [net]=1 [widgets]=1 [services]=1
    [playerdata]=2
    [world]=3 [player]=3 [enemies]=3 [combat]=3 [skills]=3
    [flow]=4 [units]=4 [ui]=4 [scene]=4
)
# The core folder of each layer below the front: the other folders of the layer may include it.
declare -A core=([1]=framework [2]=playerdata [3]=world)

offences=0
offence() {  # file line reason [include]
    if [[ -n "${4:-}" ]]; then
        echo "$1:$2: include \"$4\" ($3)"
    else
        echo "$1:$2: ($3)"
    fi
    offences=$((offences + 1))
}

# Sets `to` to the game folder an include names: its first path component (after an optional
# "src/"), when that is a folder of the layer map or of src/; fails otherwise.
included_folder() {
    local path=${1#src/}
    to=${path%%/*}
    [[ "$to" != "$path" ]] || return 1
    [[ -n "${layer[$to]:-}" || -d "$root/src/$to" ]]
}

# Sets `reason` to why `from` may not include `to`, or to nothing when it may.
rule_broken() {
    local from=$1 to=$2
    local lf=${layer[$from]} lt=${layer[$to]:-}
    reason=
    if [[ -z "$lt" ]]; then
        reason="$to/ is in no layer"
    elif (( lt > lf )); then
        reason="up a layer: $from/ is in layer $lf, $to/ in layer $lt"
    elif (( lt == lf && lf < 4 )) && [[ "$from" != "$to" ]]; then
        if [[ "$from" == "${core[$lf]}" ]]; then
            reason="the core of layer $lf includes $to/ of its layer"
        elif [[ "$to" != "${core[$lf]}" ]]; then
            reason="across folders of layer $lf: $from/ includes $to/"
        fi
    fi
}

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]'
include_regex='#[[:space:]]*include[[:space:]]*["<]([^">]+)[">]'

# Every include line of the sources below a folder, as "file:line:text", in file order.
include_lines() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
        xargs -0 -r grep -nHE "$include_pattern" || true
}

count_sources() {
    find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) | wc -l
}

# Sources of src/ outside the layer map.
while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    sub=${rel#src/}
    from=${sub%%/*}
    [[ -n "${layer[$from]:-}" ]] || offence "$rel" 1 "$from/ is in no layer"
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

while IFS=: read -r file line text; do
    rel=${file#"$root"/}
    sub=${rel#src/}
    from=${sub%%/*}
    [[ -n "${layer[$from]:-}" ]] || continue
    [[ "$text" =~ $include_regex ]] || continue
    inc=${BASH_REMATCH[1]}
    if [[ "$inc" == *..* ]]; then
        offence "$rel" "$line" "relative include" "$inc"
        continue
    fi
    included_folder "$inc" || continue
    [[ "$to" == "$from" ]] && continue
    rule_broken "$from" "$to"
    [[ -z "$reason" ]] || offence "$rel" "$line" "$reason" "$inc"
done < <(include_lines "$root/src")

files=$(count_sources "$root/src")
engine_files=0
if [[ -d "$root/engine" ]]; then
    engine_files=$(count_sources "$root/engine")
    while IFS=: read -r file line text; do
        rel=${file#"$root"/}
        [[ "$text" =~ $include_regex ]] || continue
        inc=${BASH_REMATCH[1]}
        if [[ "$inc" == src/* ]] || included_folder "$inc"; then
            offence "$rel" "$line" "the engine includes the game" "$inc"
        fi
    done < <(include_lines "$root/engine")
fi

if (( offences > 0 )); then
    echo "check-layers: $offences offences" >&2
    exit 1
fi
echo "check-layers: OK ($files files in src/, $engine_files in engine/)"
