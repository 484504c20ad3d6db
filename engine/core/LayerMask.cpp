/*
 * Maps layer numbers to names and back through one fixed table whose unlisted entries are empty
 * views.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, LayerMask::LayerCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI",
};

}  // namespace

std::string_view LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty text, so without this test an empty name would match layer 3.
    if (name.empty()) return -1;
    for (int layer = 0; layer < LayerCount; ++layer)
        if (kLayerNames[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

}  // namespace engine
