/*
 * Treats a byte vector owned elsewhere as a growing array of T, copying elements in and out as raw
 * bytes, so T must be trivially copyable.
 */
#pragma once
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {

// Elements recorded for AddBuffer/SetBuffer, written before playback.
template <class T>
class RecordedBuffer {
public:
    RecordedBuffer() = default;
    explicit RecordedBuffer(std::vector<std::byte>* bytes) : bytes_(bytes) {}
    bool IsCreated() const { return bytes_ != nullptr; }
    int Length() const { return bytes_ ? static_cast<int>(bytes_->size() / sizeof(T)) : 0; }
    void Add(const T& value) {
        if (!bytes_) return;
        const size_t at = bytes_->size();
        // Elements sit back to back: with a 12-byte T, the third starts at byte 24.
        bytes_->resize(at + sizeof(T));
        std::memcpy(bytes_->data() + at, &value, sizeof(T));
    }
    // Needs a created buffer and i in [0, Length()).
    T Get(int i) const {
        T v;
        std::memcpy(&v, bytes_->data() + static_cast<size_t>(i) * sizeof(T), sizeof(T));
        return v;
    }
    void Clear() {
        if (bytes_) bytes_->clear();
    }

private:
    std::vector<std::byte>* bytes_ = nullptr;
};

}  // namespace engine
