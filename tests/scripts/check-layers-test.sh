#!/usr/bin/env bash
# The layer check on a tiny tree: it passes on a clean tree, and it fails on each kind of bad
# include, naming the file and the line, and on the repository's own tree it passes.
#   check-layers-test.sh <path of check-layers.sh>
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A clean tree: each layer's folders include downwards and their core only.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree"/{engine/core,src/framework,src/tables,src/playerdata,src/world,src/combat,src/flow,src/ui/hud}
    local t=$work/tree
    printf '#pragma once\n#include <vector>\n' > "$t/engine/core/Log.h"
    printf '#pragma once\n#include "engine/core/Log.h"\n' > "$t/src/framework/Util.h"
    printf '#pragma once\n#include "framework/Util.h"\n' > "$t/src/tables/Table.h"
    printf '#pragma once\n#include "tables/Table.h"\n#include "framework/Util.h"\n' > "$t/src/playerdata/Data.h"
    printf '#pragma once\n#include "playerdata/Data.h"\n' > "$t/src/world/Comp.h"
    printf '#include "world/Comp.h"\n#include "engine/core/Log.h"\n' > "$t/src/combat/Move.cpp"
    printf '#include "combat/Move.h"\n#include "ui/hud/Panel.h"\n' > "$t/src/flow/Main.cpp"
    printf '#include "flow/Main.h"\n' > "$t/src/ui/hud/Panel.cpp"
}

# Runs the check on the tree; expects failure and each given text in its output.
expect_failure() {
    local name=$1
    shift
    local out
    if out=$("$check" "$work/tree" 2>&1); then
        fail "$name: passed"
        return
    fi
    for text in "$@"; do
        grep -qF -- "$text" <<<"$out" || fail "$name: no '$text' in: $out"
    done
}

make_tree
out=$("$check" "$work/tree" 2>&1) || fail "clean tree: $out"
grep -q 'OK' <<<"$out" || fail "clean tree: no OK line in: $out"

make_tree
printf '#include "world/Comp.h"\n#include "flow/Main.h"\n' > "$work/tree/src/playerdata/Save.cpp"
expect_failure "upward include" 'src/playerdata/Save.cpp:2: include "flow/Main.h" (up a layer'

make_tree
mkdir -p "$work/tree/src/enemies"
printf '// spawner\n#include "world/Comp.h"\n#include "combat/Move.h"\n' > "$work/tree/src/enemies/Spawn.cpp"
expect_failure "across folders of a layer" 'src/enemies/Spawn.cpp:3: include "combat/Move.h" (across folders of layer 3'

make_tree
printf '#include "tables/Table.h"\n' >> "$work/tree/src/framework/Util.h"
expect_failure "core includes its layer" 'src/framework/Util.h:3: include "tables/Table.h" (the core of layer 1'

make_tree
printf '#include "world/Comp.h"\n' >> "$work/tree/engine/core/Log.h"
expect_failure "engine includes the game" 'engine/core/Log.h:3: include "world/Comp.h" (the engine includes the game)'

make_tree
printf '#include "../flow/Main.h"\n' >> "$work/tree/src/world/Comp.h"
expect_failure "relative include" 'src/world/Comp.h:3: include "../flow/Main.h" (relative include)'

make_tree
mkdir -p "$work/tree/src/extras"
printf '#include "framework/Util.h"\n' > "$work/tree/src/extras/Thing.cpp"
expect_failure "folder outside the map" 'src/extras/Thing.cpp:1: (extras/ is in no layer)'

# Several offences: every one is listed.
make_tree
printf '#include "flow/Main.h"\n#include "ui/hud/Panel.h"\n' > "$work/tree/src/tables/Bad.cpp"
expect_failure "every offence" 'src/tables/Bad.cpp:1:' 'src/tables/Bad.cpp:2:' 'check-layers: 2 offences'

# The repository itself.
repo=$(cd "$(dirname "$check")/.." && pwd)
out=$("$check" "$repo" 2>&1) || fail "repository: $out"

if (( failures > 0 )); then
    echo "$failures failures"
    exit 1
fi
echo "check-layers test: all cases passed"
