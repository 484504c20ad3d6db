#!/usr/bin/env bash
# The configuration's DEPS check (ostra_check_deps in cmake/Ostra.cmake) on a tiny tree: DEPS that
# are exactly what the files include pass; a library or header package included but not listed, and
# one listed but not included, each fail with a message naming it.
#   check-deps-test.sh <path of Ostra.cmake>
set -uo pipefail
ostra=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$work/src/framework" "$work/src/world" "$work/src/flow" "$work/engine/core"
printf '#include "engine/core/Log.h"\n#include <glm/vec3.hpp>\n#include <vector>\n' > "$work/src/framework/Util.cpp"
printf '#pragma once\n#include "framework/Util.h"\n#include "world/Own.h"\n#include "LocalHelper.h"\n' > "$work/src/world/Comp.h"
printf '#include "world/Comp.h"\n#include "ui/hud/Panel.h"\n' > "$work/src/flow/Main.cpp"
cat > "$work/probe.cmake" <<PROBE
cmake_minimum_required(VERSION 3.25)
include($ostra)
set(OSTRA_ROOT \${ROOT})
ostra_check_deps(\${NAME} "\${FILES}" "\${DEPS}")
PROBE

# check <name> <expect: pass|fail> <files> <deps> [texts expected in the output...]
check() {
    local name=$1 expect=$2 files=$3 deps=$4
    shift 4
    local out status
    out=$(cmake -DROOT="$work" -DNAME="$name" -DFILES="$files" -DDEPS="$deps" -P "$work/probe.cmake" 2>&1)
    status=$?
    if [[ $expect == pass && $status -ne 0 ]]; then fail "$name [$deps]: refused: $out"; return; fi
    if [[ $expect == fail && $status -eq 0 ]]; then fail "$name [$deps]: accepted"; return; fi
    for text in "$@"; do
        grep -qF -- "$text" <<<"$out" || fail "$name [$deps]: no '$text' in: $out"
    done
}

fw=$work/src/framework/Util.cpp
check game_framework pass "$fw" "engine_core;glm::glm"
# Packages whose headers do not name them are not checked.
check game_framework pass "$fw" "engine_core;glm::glm;SDL2::SDL2"
check game_framework fail "$fw" "glm::glm" \
    "src/framework/Util.cpp includes engine_core, which is not in the DEPS of game_framework"
check game_framework fail "$fw" "engine_core" "includes glm::glm, which is not in the DEPS"
check game_framework fail "$fw" "engine_core;glm::glm;engine_io" \
    "game_framework lists engine_io in DEPS, but none of its files includes it"
# A library's own includes and includes of no library need nothing.
check game_world pass "$work/src/world/Comp.h" "game_framework"
# The front layer's folders are one library.
check game_front pass "$work/src/flow/Main.cpp" "game_world"
check game_world fail "$work/src/world/Comp.h" "game_framework;game_front" "lists game_front"

if (( failures > 0 )); then
    echo "$failures failures"
    exit 1
fi
echo "check-deps test: all cases passed"
