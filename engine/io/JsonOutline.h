#pragma once
// Where the members of a top-level JSON object lie in its text, and for a member that is an array,
// where each of its elements lies: enough to parse the pieces apart (on several workers) and put
// the document together again. Only the structure between the pieces is checked here; each piece
// must still be parsed whole, which checks the rest. A text the outline cannot read (not an object,
// a byte-order mark, a structural slip) gets no outline: parse it whole, which also says why it is
// not valid.
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class JsonOutline {
public:
    struct Member {
        std::string_view Key;    // the key's text with its quotes, escapes unread
        std::string_view Value;  // the whole value
        bool IsArray = false;
        std::vector<std::string_view> Elements;  // an array's elements, in order
    };

    static std::optional<JsonOutline> Of(std::string_view text);

    const std::vector<Member>& Members() const { return members_; }

private:
    std::vector<Member> members_;
};

}  // namespace engine
