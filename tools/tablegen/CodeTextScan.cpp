/*
 * Finds the text indices written into C++ sources and reports each with its file, line and a short
 * quote of the code. ScanFolder gathers the sources and hands them one by one to ScanText, which
 * first blanks comments and literals in a copy of the same length, so an offset in the copy is
 * also an offset in the source. Two scans then run over that copy, one for lookup calls and one
 * for named constants, and append to a shared list of offsets and uses. Sorting by offset merges
 * both into source order before the offsets are dropped.
 */
#include "CodeTextScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace tablegen {
namespace {

// The text lookups and which of their arguments (1-based) carry a text index.
struct Lookup {
    std::string_view Name;
    int First;
    int Second;  // 0: none
};
constexpr Lookup kLookups[] = {{"GetText", 1, 0}, {"ShowToastById", 1, 0}, {"ShowGlobalAlert", 2, 3}};

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// Blanks a stretch of the text, keeping its line breaks so that lines still count.
void Blank(std::string& out, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < out.size(); ++i) {
        if (out[i] != '\n') out[i] = ' ';
    }
}

// The end (one past) of the literal or comment that starts at i, or i when none starts there.
std::size_t EndOfNonCode(std::string_view text, std::size_t i) {
    const std::size_t n = text.size();
    const char c = text[i];
    const char next = i + 1 < n ? text[i + 1] : '\0';
    if (c == '/' && next == '/') {
        // The line break itself is not part of the comment; a comment on the last line runs to the
        // end of the text.
        const std::size_t end = text.find('\n', i);
        return end == std::string_view::npos ? n : end;
    }
    if (c == '/' && next == '*') {
        const std::size_t end = text.find("*/", i + 2);
        return end == std::string_view::npos ? n : end + 2;
    }
    // An R that ends a longer identifier starts no raw string, but one after an encoding prefix
    // does, as in u8R or LR. Raw strings need their own branch because quotes, backslashes and
    // line breaks inside them end nothing.
    if (c == 'R' && next == '"' && (i == 0 || !IsIdentifierChar(text[i - 1]) || text[i - 1] == '8' || text[i - 1] == 'u' ||
                                    text[i - 1] == 'U' || text[i - 1] == 'L')) {
        const std::size_t open = text.find('(', i + 2);
        if (open == std::string_view::npos) return n;
        // The closing mark repeats the delimiter between the quote and the parenthesis: R"x(a)x"
        // is closed by )x" and not by a plain )".
        const std::string close = ")" + std::string(text.substr(i + 2, open - i - 2)) + "\"";
        const std::size_t end = text.find(close, open);
        return end == std::string_view::npos ? n : end + close.size();
    }
    // A quote right after a digit separates digits (1'000); any other opens a literal.
    const bool separator = c == '\'' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) != 0;
    if ((c == '"' || c == '\'') && !separator) {
        // A backslash skips the character after it, so \" does not close the literal. An unclosed
        // quote stops at the line break and cannot blank the lines below. The skip can carry j
        // past the end, hence the min on return.
        std::size_t j = i + 1;
        while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
        return std::min(n, j + 1);
    }
    return i;
}

// The text with comments and string and character literals blanked.
std::string CodeOnly(std::string_view text) {
    std::string out(text);
    // EndOfNonCode is asked only at positions outside a literal or comment, because the loop jumps
    // to the end of each one found. That keeps a // inside a string from being taken for a
    // comment.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = EndOfNonCode(text, i);
        if (end == i) {
            ++i;
            continue;
        }
        Blank(out, i, end);
        i = end;
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) s.remove_suffix(1);
    return s;
}

// A positive decimal literal (digit separators allowed), or 0.
int LiteralIndex(std::string_view argument) {
    argument = Trim(argument);
    // The length cap keeps value far inside long long, so the int limit can wait until after the
    // loop. 1'010 gives 1010 and 2147483648 gives 0; -1, a name or 10 + 2 give 0 at their first
    // character that is no digit.
    if (argument.empty() || argument.size() > 12) return 0;
    long long value = 0;
    for (const char c : argument) {
        if (c == '\'') continue;
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return 0;
        value = value * 10 + (c - '0');
    }
    return value > 0 && value <= 2147483647 ? static_cast<int>(value) : 0;
}

// The top-level arguments of the call whose '(' is at open; empty when it does not close.
std::vector<std::string_view> Arguments(std::string_view code, std::size_t open) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    std::size_t start = open + 1;
    // The loop begins on the opening parenthesis itself, which raises depth to 1, so commas count
    // only at that depth. (a, f(b, c), 7) gives "a", " f(b, c)" and " 7": untrimmed views into
    // code, valid as long as code is.
    for (std::size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (--depth == 0) {
                arguments.push_back(code.substr(start, i - start));
                return arguments;
            }
        } else if (c == ',' && depth == 1) {
            arguments.push_back(code.substr(start, i - start));
            start = i + 1;
        }
    }
    return {};
}

class LineIndex {
public:
    explicit LineIndex(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') breaks_.push_back(i);
        }
    }
    int LineOf(std::size_t offset) const {
        return static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), offset) - breaks_.begin()) + 1;
    }

private:
    std::vector<std::size_t> breaks_;
};

// A use and the offset of the index in the file, which orders the uses.
using Found = std::vector<std::pair<std::size_t, CodeTextUse>>;

void ScanCalls(std::string_view file, std::string_view code, const LineIndex& lines, Found& uses) {
    for (std::size_t i = 0; i < code.size();) {
        // A name is read only from its first character, so MyGetText is never matched as GetText.
        if (!IsIdentifierChar(code[i]) || (i > 0 && IsIdentifierChar(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && IsIdentifierChar(code[end])) ++end;
        const std::string_view name = code.substr(i, end - i);
        const auto lookup = std::find_if(std::begin(kLookups), std::end(kLookups), [&](const Lookup& l) { return l.Name == name; });
        std::size_t open = end;
        while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open])) != 0) ++open;
        if (lookup != std::end(kLookups) && open < code.size() && code[open] == '(') {
            const auto arguments = Arguments(code, open);
            for (const int position : {lookup->First, lookup->Second}) {
                // Position 0 stands for no second index, and a call may pass fewer arguments than
                // the lookup's positions.
                if (position < 1 || static_cast<std::size_t>(position) > arguments.size()) continue;
                const std::string_view argument = arguments[static_cast<std::size_t>(position) - 1];
                if (const int index = LiteralIndex(argument)) {
                    // The argument is a view into code, so the distance between the two pointers
                    // is its offset. This holds only while Arguments returns views and not copies.
                    const std::size_t at = static_cast<std::size_t>(argument.data() - code.data());
                    uses.emplace_back(at, CodeTextUse{std::string(file), lines.LineOf(at), index,
                                                      std::string(name) + "(" + std::string(Trim(argument)) + ")"});
                }
            }
        }
        // Scanning resumes after the name and not after the call, so lookups nested in the
        // arguments are found too.
        i = end;
    }
}

void ScanConstants(std::string_view file, const std::string& code, const LineIndex& lines, Found& uses) {
    // The number must be followed by ; or } or a comma, so a constant set to 10 + 2 is not read as
    // 10. The regex is compiled once and kept for later calls.
    static const std::regex constant(R"(\b(?:int|std::int32_t|int32_t)\s+(kTxt\w*)\s*(?:=\s*|\{\s*)([0-9][0-9']*)\s*[;},])");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), constant); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (const int index = LiteralIndex(match[2].str())) {
            const auto at = static_cast<std::size_t>(match.position(2));
            uses.emplace_back(at, CodeTextUse{std::string(file), lines.LineOf(at), index, match[1].str() + " = " + match[2].str()});
        }
    }
}

}  // namespace

std::vector<CodeTextUse> CodeTextScan::ScanText(std::string_view file, std::string_view text) {
    const std::string code = CodeOnly(text);
    const LineIndex lines(code);
    Found found;
    ScanCalls(file, code, lines, found);
    ScanConstants(file, code, lines, found);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CodeTextUse> uses;
    for (auto& [at, use] : found) uses.push_back(std::move(use));
    return uses;
}

bool CodeTextScan::ScanFolder(const std::string& folder, std::vector<CodeTextUse>& uses, Diagnostics& diagnostics) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(folder).lexically_normal();
    // A trailing slash leaves an empty file name, which would drop the folder from the reported
    // names. With it removed, both "game/src" and "game/src/" report "src/a.cpp".
    if (root.filename().empty()) root = root.parent_path();
    std::error_code error;
    if (!fs::is_directory(root, error)) {
        diagnostics.AddPlain(folder + ": not a folder of sources");
        return false;
    }
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if ((path.extension() == ".h" || path.extension() == ".cpp") && it->is_regular_file(error)) files.push_back(path);
    }
    if (error) {
        diagnostics.AddPlain(folder + ": the sources cannot be listed: " + error.message());
        return false;
    }
    // Directory iteration has no fixed order; sorting makes the diagnostics come out the same on
    // each run.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const fs::path& path : files) {
        const std::string name = (root.filename() / path.lexically_relative(root)).generic_string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The input stream is tested, not text: inserting an empty file marks text as failed,
        // although the file was read. After an unreadable file the scan goes on with the rest.
        if (!in) {
            diagnostics.AddPlain(name + ": cannot be read");
            ok = false;
            continue;
        }
        for (CodeTextUse& use : ScanText(name, text.str())) uses.push_back(std::move(use));
    }
    return ok;
}

}  // namespace tablegen
