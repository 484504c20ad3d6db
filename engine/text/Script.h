#pragma once
// Writing systems the game's eight languages need, and which one a code point belongs to.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Script { Common, Latin, Arabic, Thai, Devanagari, Hangul, Japanese, Han };

Script ScriptOf(char32_t codePoint);
const char* ScriptName(Script script);  // ISO 15924 code for the shaper ("Latn", "Arab", ...)

// A stretch of text of one script; Common characters (digits, spaces, punctuation) join the run
// around them.
struct ScriptRun {
  Script script = Script::Latin;
  std::u32string text;
};
std::vector<ScriptRun> SplitByScript(std::u32string_view text);

}  // namespace engine
