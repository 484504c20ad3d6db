#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ComponentKind : uint8_t { Data, Tag, Buffer };

struct ComponentTypeInfo {
    int Id = -1;
    std::string Name;
    ComponentKind Kind = ComponentKind::Data;
    // Bytes per entity inside a chunk (0 for tags; the buffer header for buffers).
    uint32_t Size = 0;
    uint32_t Align = 1;
    // For buffers: the element.
    uint32_t ElementSize = 0;
    uint32_t ElementAlign = 1;
    // Offsets of Entity fields inside one value (component) or one element (buffer).
    std::vector<uint32_t> EntityOffsets;
    // A stable order key (hash of the type name) for world hashing.
    uint64_t NameHash = 0;
    // The bytes of a value-initialized T: what a component holds when added without a value.
    std::vector<std::byte> DefaultValue;
    // Zeroes the padding bytes of one value (a component, or one buffer element) in place. Values
    // reach the world by byte copies, so padding holds whatever the writer's stack held; the world
    // hash clears it in a copy so that equal fields hash alike. Null for tags.
    void (*ClearPadding)(void* value) = nullptr;
};

}  // namespace engine
