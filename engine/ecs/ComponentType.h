#pragma once
// Run-time description of a component, tag or buffer element type. Components are plain structs
// (trivially copyable, default-constructible); tags are empty structs; a buffer element type T is
// used through DynamicBuffer<T> and gets its own buffer type id. Ids are handed out on first use
// and only identify types inside one process: nothing stored or hashed depends on them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/ecs/BufferHeader.h"
#include "engine/ecs/ComponentTypeInfo.h"
#include "engine/ecs/EntityFields.h"

namespace engine {

template <class T>
concept ComponentData = std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> &&
                        !std::is_reference_v<T> && !std::is_const_v<T>;

class ComponentTypes {
public:
    static constexpr int MaxTypes = 4096;

    template <ComponentData T>
    static int Id() {
        static const int id = Register(MakeComponentInfo<T>());
        return id;
    }

    template <ComponentData T>
    static int BufferId() {
        static const int id = Register(MakeBufferInfo<T>());
        return id;
    }

    static const ComponentTypeInfo& Get(int id);
    static int Count();

private:
    static int Register(ComponentTypeInfo info);
    static uint64_t HashName(const std::string& name);

    template <class T>
    static ComponentTypeInfo MakeComponentInfo() {
        ComponentTypeInfo info;
        info.Name = typeid(T).name();
        info.NameHash = HashName(info.Name);
        if constexpr (std::is_empty_v<T>) {
            info.Kind = ComponentKind::Tag;
            info.Size = 0;
            info.Align = 1;
        } else {
            info.Kind = ComponentKind::Data;
            info.Size = sizeof(T);
            info.Align = alignof(T);
            info.EntityOffsets = EntityFieldOffsets<T>();
            info.ClearPadding = &ClearPaddingOf<T>;
            T value{};
            ClearPaddingOf<T>(&value);
            info.DefaultValue.resize(sizeof(T));
            std::memcpy(info.DefaultValue.data(), &value, sizeof(T));
        }
        return info;
    }

    template <class T>
    static ComponentTypeInfo MakeBufferInfo() {
        static_assert(!std::is_empty_v<T>, "a buffer element needs at least one field");
        ComponentTypeInfo info;
        info.Name = std::string("Buffer:") + typeid(T).name();
        info.NameHash = HashName(info.Name);
        info.Kind = ComponentKind::Buffer;
        info.Size = sizeof(BufferHeader);
        info.Align = alignof(BufferHeader);
        info.ElementSize = sizeof(T);
        info.ElementAlign = alignof(T);
        info.EntityOffsets = EntityFieldOffsets<T>();
        info.ClearPadding = &ClearPaddingOf<T>;
        return info;
    }

    // GCC clears padding itself; other compilers apply the mask of T's field bytes, found once by
    // walking its fields (a type the walk cannot look into counts as all field).
    template <class T>
    static void ClearPaddingOf(void* value) {
#if __has_builtin(__builtin_clear_padding)
        __builtin_clear_padding(static_cast<T*>(value));
#else
        ClearPaddingByMask<T>(value);
#endif
    }

public:
    template <class T>
    static void ClearPaddingByMask(void* value) {
        static const std::vector<std::byte> mask = FieldByteMask<T>();
        auto* bytes = static_cast<std::byte*>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] &= mask[i];
    }
};

}  // namespace engine
