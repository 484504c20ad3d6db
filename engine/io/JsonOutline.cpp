#include "engine/io/JsonOutline.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) ++at;
    return at;
}

// From an opening quote to just past its closing quote; kNone when the text ends first. Long texts
// are crossed by memchr: the table file is mostly strings.
std::size_t SkipString(std::string_view text, std::size_t at) {
    std::size_t from = at + 1;
    for (;;) {
        const void* quote = std::memchr(text.data() + from, '"', text.size() - from);
        if (quote == nullptr) return kNone;
        const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(quote) - text.data());
        std::size_t run = end;
        while (run > from && text[run - 1] == '\\') --run;
        if ((end - run) % 2 == 0) return end + 1;  // an even run of backslashes escapes only itself
        from = end + 1;
    }
}

// Where the value starting at `at` ends: the first ',', ']' or '}' outside its strings and its own
// brackets. Whether the value itself is well formed is for its parse to say.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    int depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            at = SkipString(text, at);
            if (at == kNone) return kNone;
            continue;
        }
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0) return at;
            --depth;
        } else if (c == ',' && depth == 0) {
            return at;
        }
        ++at;
    }
    return kNone;
}

// The elements of the array whose '[' is at `at`; returns just past its ']', kNone on a slip.
std::size_t ReadElements(std::string_view text, std::size_t at, std::vector<std::string_view>& elements) {
    at = SkipSpace(text, at + 1);
    if (at < text.size() && text[at] == ']') return at + 1;
    for (;;) {
        const std::size_t end = SkipValue(text, at);
        if (end == kNone) return kNone;
        elements.push_back(text.substr(at, end - at));
        if (text[end] == ']') return end + 1;
        if (text[end] != ',') return kNone;
        at = end + 1;
    }
}

}  // namespace

std::optional<JsonOutline> JsonOutline::Of(std::string_view text) {
    JsonOutline outline;
    std::size_t at = SkipSpace(text, 0);
    if (at >= text.size() || text[at] != '{') return std::nullopt;
    at = SkipSpace(text, at + 1);
    bool closed = at < text.size() && text[at] == '}';
    if (closed) ++at;
    while (!closed) {
        if (at >= text.size() || text[at] != '"') return std::nullopt;
        const std::size_t keyEnd = SkipString(text, at);
        if (keyEnd == kNone) return std::nullopt;
        Member member;
        member.Key = text.substr(at, keyEnd - at);
        at = SkipSpace(text, keyEnd);
        if (at >= text.size() || text[at] != ':') return std::nullopt;
        at = SkipSpace(text, at + 1);
        std::size_t end = kNone;
        if (at < text.size() && text[at] == '[') {
            member.IsArray = true;
            end = ReadElements(text, at, member.Elements);
        } else {
            end = SkipValue(text, at);
        }
        if (end == kNone) return std::nullopt;
        member.Value = text.substr(at, end - at);
        outline.members_.push_back(std::move(member));
        at = SkipSpace(text, end);
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '}') {
            closed = true;
            ++at;
        } else if (text[at] == ',') {
            at = SkipSpace(text, at + 1);
        } else {
            return std::nullopt;
        }
    }
    if (SkipSpace(text, at) != text.size()) return std::nullopt;
    return outline;
}

}  // namespace engine
