#!/usr/bin/env bash
# Checks the game's layers, builds everything and runs the whole test suite (engine, game and
# end-to-end tests).
#   scripts/test.sh                 release build, every test
#   scripts/test.sh asan-ubsan      sanitizer build, unit tests only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
"$root/scripts/check-layers.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "$(nproc)"
