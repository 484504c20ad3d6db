#pragma once
// The 32 object layers and their names. Only the built-in layers are named (0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); every other layer is unnamed.
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int LayerCount = 32;
    // The empty text for an unnamed layer or one outside 0..31.
    static std::string_view LayerToName(int layer);
    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
};

}  // namespace engine
