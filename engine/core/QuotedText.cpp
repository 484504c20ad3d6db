/*
 * Makes text printable by walking it one character at a time: plain ASCII and well-formed UTF-8
 * are copied, other bytes become escapes. SequenceLength decides how many bytes belong together,
 * and Escape appends each piece whole or stops, so neither a character nor an escape is cut in
 * half.
 */
#include "engine/core/QuotedText.h"

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[i] (shortest forms only, no surrogates),
// or 0 when the byte there does not start one.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte has a narrower range after four lead bytes: E0 and F0 would otherwise
        // allow overlong forms, ED surrogates (U+D800 on), and F4 values above U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads below, which would run past the end of a cut-off sequence.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// U+0080..U+009F, control characters written in two bytes.
bool IsC1Control(std::string_view text, std::size_t i) {
    // Reads text[i + 1], so the caller first checks that a sequence starts at i.
    return static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

std::string EscapedByte(unsigned char c) {
    switch (c) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: break;
    }
    static const char hex[] = "0123456789ABCDEF";
    return std::string{'\\', 'x', hex[c >> 4], hex[c & 0xF]};
}

}  // namespace

std::string QuotedText::Escape(std::string_view text, std::size_t maxLength) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t used = 1;
        if (c >= 0x20 && c < 0x7F) {
            piece.assign(1, static_cast<char>(c));
        } else if (std::size_t n = c >= 0x80 ? SequenceLength(text, i) : 0; n > 0 && !IsC1Control(text, i)) {
            piece.assign(text.substr(i, n));
            used = n;
        } else {
            piece = EscapedByte(c);
        }
        // The dots come on top of maxLength: with a limit of 3, "ab" and a newline give "ab...",
        // as the two-byte escape would make 4.
        if (out.size() + piece.size() > maxLength) {
            out += "...";
            return out;
        }
        out += piece;
        i += used;
    }
    return out;
}

std::string QuotedText::Quote(std::string_view text, std::size_t maxLength) {
    return "'" + Escape(text, maxLength) + "'";
}

}  // namespace engine
