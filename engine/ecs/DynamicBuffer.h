#pragma once
// A view of one entity's dynamic buffer (a growable array of plain elements). The view stays valid
// while the entity keeps its buffer and does not change archetype; growing it is safe.
#include <cstdlib>
#include <cstring>
#include <new>
#include <span>

#include "engine/ecs/BufferStorage.h"
#include "engine/ecs/ComponentType.h"

namespace engine {

template <class T>
class DynamicBuffer {
public:
    DynamicBuffer() = default;
    explicit DynamicBuffer(BufferHeader* header) : h_(header) {}

    // False for the view of a missing buffer; every other call needs a created view.
    bool IsCreated() const { return h_ != nullptr; }
    int Length() const { return h_ ? h_->Length : 0; }
    bool IsEmpty() const { return Length() == 0; }
    int Capacity() const { return h_ ? h_->Capacity : 0; }

    T& operator[](int i) { return Data()[i]; }
    const T& operator[](int i) const { return Data()[i]; }
    T* Data() { return reinterpret_cast<T*>(h_->Data); }
    const T* Data() const { return reinterpret_cast<const T*>(h_->Data); }
    T* begin() { return h_ ? Data() : nullptr; }
    T* end() { return h_ ? Data() + h_->Length : nullptr; }
    const T* begin() const { return h_ ? Data() : nullptr; }
    const T* end() const { return h_ ? Data() + h_->Length : nullptr; }
    std::span<T> AsSpan() { return h_ ? std::span<T>(Data(), static_cast<size_t>(h_->Length)) : std::span<T>(); }

    int Add(const T& value) {
        EnsureCapacity(h_->Length + 1);
        std::memcpy(static_cast<void*>(Data() + h_->Length), &value, sizeof(T));
        return h_->Length++;
    }
    void AddRange(std::span<const T> values) {
        EnsureCapacity(h_->Length + static_cast<int>(values.size()));
        if (!values.empty()) std::memcpy(static_cast<void*>(Data() + h_->Length), values.data(), values.size_bytes());
        h_->Length += static_cast<int>(values.size());
    }
    void Insert(int index, const T& value) {
        EnsureCapacity(h_->Length + 1);
        std::memmove(static_cast<void*>(Data() + index + 1), Data() + index, sizeof(T) * static_cast<size_t>(h_->Length - index));
        std::memcpy(static_cast<void*>(Data() + index), &value, sizeof(T));
        ++h_->Length;
    }
    void RemoveAt(int index) { RemoveRange(index, 1); }
    void RemoveRange(int index, int count) {
        std::memmove(static_cast<void*>(Data() + index), Data() + index + count,
                     sizeof(T) * static_cast<size_t>(h_->Length - index - count));
        h_->Length -= count;
    }
    // Moves the last element into the hole: O(1), order not kept.
    void RemoveAtSwapBack(int index) {
        Data()[index] = Data()[h_->Length - 1];
        --h_->Length;
    }
    void Clear() {
        if (h_) h_->Length = 0;
    }
    void ResizeUninitialized(int length) {
        EnsureCapacity(length);
        h_->Length = length;
    }
    void EnsureCapacity(int capacity) {
        if (capacity > h_->Capacity) BufferStorage::Reserve(*h_, capacity, sizeof(T), alignof(T));
    }

private:
    BufferHeader* h_ = nullptr;
};

}  // namespace engine
