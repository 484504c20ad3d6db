#pragma once
// Fixed-capacity UTF-8 strings that live inside components: N bytes in all, a 16-bit length, the
// text and a terminating zero, so at most N - 3 bytes of text. Text that does not fit is cut at a
// character boundary (TryAssign reports it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

template <size_t N>
class FixedString {
    static_assert(N >= 4 && N <= 4096, "FixedString size out of range");

public:
    static constexpr size_t Capacity = N - 3;

    FixedString() = default;
    FixedString(std::string_view text) { TryAssign(text); }  // NOLINT: implicit like a string literal
    FixedString(const char* text) { TryAssign(text ? std::string_view(text) : std::string_view()); }
    FixedString(const std::string& text) { TryAssign(std::string_view(text)); }

    // Stores as much of the text as fits; false when it had to be cut.
    bool TryAssign(std::string_view text) {
        size_t n = text.size();
        const bool fits = n <= Capacity;
        if (!fits) {
            n = Capacity;
            // Never split a multi-byte character: back off over continuation bytes.
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0u) == 0x80u) {
                --n;
            }
        }
        std::memset(bytes_, 0, sizeof bytes_);
        std::memcpy(bytes_, text.data(), n);
        length_ = static_cast<uint16_t>(n);
        return fits;
    }

    std::string_view View() const { return {bytes_, length_}; }
    std::string ToString() const { return std::string(View()); }
    const char* CStr() const { return bytes_; }
    int Length() const { return length_; }
    bool IsEmpty() const { return length_ == 0; }

    friend bool operator==(const FixedString& a, const FixedString& b) { return a.View() == b.View(); }
    friend bool operator==(const FixedString& a, std::string_view b) { return a.View() == b; }

private:
    uint16_t length_ = 0;
    char bytes_[N - 2] = {};
};

using FixedString32Bytes = FixedString<32>;
using FixedString64Bytes = FixedString<64>;
static_assert(sizeof(FixedString32Bytes) == 32 && sizeof(FixedString64Bytes) == 64);

}  // namespace engine
