#pragma once
// Quotes outside input (a script line, an option value, a path, a cell) for an error message, so a
// message stays one readable line whatever the input holds: control characters and bytes that are
// not UTF-8 are escaped (\n, \t, \r, \xNN), and a long text is cut after maxLength output bytes (on a
// character boundary) with "..." before the closing quote.
//   "unknown event " + QuotedText::Quote(word)      // unknown event 'ju\x1bmp'
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class QuotedText {
public:
    static constexpr std::size_t DefaultLength = 60;
    static std::string Quote(std::string_view text, std::size_t maxLength = DefaultLength);
    // The same without the quotes.
    static std::string Escape(std::string_view text, std::size_t maxLength = DefaultLength);
};

}  // namespace engine
