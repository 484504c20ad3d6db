/*
 * Turns a text script into a time-ordered list of input events and feeds them to the Input queue
 * as the run's clock passes them. Parse reads line by line: strip the comment, split into words,
 * check the time, then let the verb decide how many arguments are needed and which events are
 * appended. The first bad line ends the parse with a message. Only after the last line is the list
 * sorted, which QueueDue relies on: it walks the list with the cursor next_ and stops at the first
 * event still ahead.
 */
#include "engine/core/InputScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/QuotedText.h"

namespace engine {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Returns false so that a caller can report and leave Parse in one statement; a null error pointer
// drops the text.
bool Fail(std::string* error, int lineNo, const std::string& what) {
    if (error) *error = "input script line " + std::to_string(lineNo) + ": " + what;
    return false;
}

// A comment starts at a '#' that begins the line or follows white space; one inside a word is part
// of it ("press Class.Handler#1").
std::size_t CommentStart(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
    }
    return line.size();
}

}  // namespace

bool InputScript::Parse(const std::string& text, std::string* error) {
    events_.clear();
    next_ = 0;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Without a comment CommentStart gives the line's length, where erase removes nothing.
        line.erase(CommentStart(line));
        std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto time = Format::ParseDouble(w[0]);
        // isfinite is needed next to the sign test, as NaN compares false with 0.0 and would then
        // upset the ordering used by the sort.
        if (!time || !std::isfinite(*time) || *time < 0.0)
            return Fail(error, lineNo, "expected a time in seconds, got " + QuotedText::Quote(w[0]));
        if (w.size() < 2) return Fail(error, lineNo, "missing event after the time");
        const std::string& verb = w[1];
        // Positions are finite: "nan" or "1e99" would put a pointer nowhere on the screen.
        auto number = [&](std::size_t i) -> std::optional<float> {
            std::optional<float> v = i < w.size() ? Format::ParseFloat(w[i]) : std::nullopt;
            return v && std::isfinite(*v) ? v : std::nullopt;
        };
        auto integer = [&](std::size_t i) -> std::optional<int> {
            return i < w.size() ? Format::ParseInt(w[i]) : std::nullopt;
        };
        auto push = [&](InputEvent e) { events_.push_back({*time, std::move(e)}); };
        if (verb == "tap") {
            auto x = number(2), y = number(3);
            if (!x || !y || w.size() != 4) return Fail(error, lineNo, "usage: <time> tap <x> <y>");
            push({InputEventType::PointerDown, 0, {*x, *y}, Key::Other, {}});
            push({InputEventType::PointerUp, 0, {*x, *y}, Key::Other, {}});
        } else if (verb == "down" || verb == "move") {
            auto id = integer(2);
            auto x = number(3), y = number(4);
            if (!id || !x || !y || w.size() != 5) return Fail(error, lineNo, "usage: <time> " + verb + " <id> <x> <y>");
            push({verb == "down" ? InputEventType::PointerDown : InputEventType::PointerMove, *id, {*x, *y},
                  Key::Other, {}});
        } else if (verb == "up") {
            auto id = integer(2);
            // The position is all or nothing: three words or five, so "1.0 up 0 300" is refused.
            if (!id || (w.size() != 3 && w.size() != 5)) return Fail(error, lineNo, "usage: <time> up <id> [<x> <y>]");
            InputEvent e{InputEventType::PointerUp, *id, {0.0f, 0.0f}, Key::Other, {}};
            if (w.size() == 5) {
                auto x = number(3), y = number(4);
                if (!x || !y) return Fail(error, lineNo, "usage: <time> up <id> [<x> <y>]");
                e.position = {*x, *y};
            } else {
                // Released where it last was: take the latest down/move of that pointer.
                for (auto it = events_.rbegin(); it != events_.rend(); ++it)
                    if (it->event.pointerId == *id && it->event.type != InputEventType::KeyDown &&
                        it->event.type != InputEventType::Press) {
                        // Key and press events also carry an id, 0, so the test above leaves them
                        // out by type; with no match the position stays 0, 0.
                        e.position = it->event.position;
                        break;
                    }
            }
            push(e);
        } else if (verb == "key") {
            if (w.size() != 3) return Fail(error, lineNo, "usage: <time> key back|escape|space|enter");
            Key key;
            if (w[2] == "back") key = Key::Back;
            else if (w[2] == "escape") key = Key::Escape;
            else if (w[2] == "space") key = Key::Space;
            else if (w[2] == "enter") key = Key::Enter;
            else return Fail(error, lineNo, "unknown key " + QuotedText::Quote(w[2]));
            push({InputEventType::KeyDown, 0, {}, key, {}});
        } else if (verb == "press") {
            if (w.size() < 3) return Fail(error, lineNo, "usage: <time> press <object name>");
            // The name is the rest of the line (names may hold spaces).
            std::size_t at = line.find("press");
            std::string name = line.substr(at + 5);
            name.erase(0, name.find_first_not_of(" \t"));
            // A line from a text with CRLF endings still ends in \r here, since getline removes
            // only \n.
            name.erase(name.find_last_not_of(" \t\r") + 1);
            push({InputEventType::Press, 0, {}, Key::Other, name});
        } else {
            return Fail(error, lineNo, "unknown event " + QuotedText::Quote(verb));
        }
    }
    // Stability keeps events of equal time in script order; otherwise a tap's release could come
    // before its press.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.time < b.time; });
    return true;
}

void InputScript::QueueDue(double elapsedSeconds) {
    // With events at 0.5, 0.5 and 2.0, a call at 1.0 queues the first two and leaves next_ at 2; a
    // long frame thus catches up in one call.
    while (next_ < events_.size() && events_[next_].time <= elapsedSeconds) {
        Input::Queue(events_[next_].event);
        ++next_;
    }
}

}  // namespace engine
