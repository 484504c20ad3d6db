#!/usr/bin/env bash
# Writes the screenshot gallery: every screen in each of the eight languages, drawn headless by the
# software renderer, into build/<preset>/gallery/<language>/<screen>.png (release by default).
# The pictures come from the screenshot tests' gallery instances, which run only while
# OSTRA_GALLERY_DIR is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-release}
build="$root/build/$preset"
targets=(game_lobby_tests game_shop_tests game_hud_tests game_servicesflow_tests game_flow_tests)

"$root/scripts/install-deps.sh"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target "${targets[@]}"

gallery="$build/gallery"
rm -rf "$gallery"
mkdir -p "$gallery"
status=0
for target in "${targets[@]}"; do
    binary=$(find "$build/tests" -type f -name "$target" -perm -u+x | head -n 1)
    if [[ -z "$binary" ]]; then
        echo "gallery: $target was not built" >&2
        exit 1
    fi
    OSTRA_GALLERY_DIR="$gallery" \
        "$binary" --gtest_filter='Gallery/*' --gtest_brief=1 || status=1
done
count=$(find "$gallery" -name '*.png' | wc -l)
echo "gallery: $count pictures in $gallery"
exit "$status"
