/*
 * Sorts code points into scripts by fixed Unicode ranges and cuts a line into runs that a single
 * font can draw. SplitByScript classifies each character with ScriptOf, then bends the answer by
 * context: Han joins a neighbouring kana or hangul run, and Common characters stick to the run
 * before them. ScriptName gives the tag that the text shaper is told for a run.
 */
#include "engine/text/Script.h"

namespace engine {

Script ScriptOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return Script::Arabic;
  if (c >= 0x0E00 && c <= 0x0E7F) return Script::Thai;
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF)) return Script::Devanagari;
  if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF))
    return Script::Hangul;
  if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F))
    return Script::Japanese;
  // CJK punctuation and fullwidth forms count as Han, not Common, so a fullwidth digit can start a
  // run of its own.
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x3000 && c <= 0x303F) ||
      (c >= 0xFF00 && c <= 0xFF65))
    return Script::Han;
  // Greek and Cyrillic (0x0370 to 0x04FF) are reported as Latin, so they are drawn with the Latin
  // face.
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F) ||
      (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x0370 && c <= 0x04FF))
    return Script::Latin;
  return Script::Common;
}

const char* ScriptName(Script script) {
  switch (script) {
    case Script::Arabic: return "Arab";
    case Script::Thai: return "Thai";
    case Script::Devanagari: return "Deva";
    case Script::Hangul: return "Hang";
    case Script::Japanese: return "Hira";
    case Script::Han: return "Hani";
    case Script::Common:
    case Script::Latin: return "Latn";
  }
  return "Latn";
}

std::vector<ScriptRun> SplitByScript(std::u32string_view text) {
  std::vector<ScriptRun> runs;
  std::u32string pendingCommon;  // Common characters before the first real script
  for (char32_t c : text) {
    Script s = ScriptOf(c);
    // Japanese text mixes kana and kanji; keep them in one run so one font serves it.
    if (s == Script::Han && !runs.empty() && (runs.back().script == Script::Japanese || runs.back().script == Script::Hangul))
      s = runs.back().script;
    // Kanji seen before the first kana were filed as Han; relabelling that run lets the kana join
    // it.
    if (s == Script::Japanese && !runs.empty() && runs.back().script == Script::Han) runs.back().script = Script::Japanese;
    if (s == Script::Common) {
      if (runs.empty())
        pendingCommon.push_back(c);
      else
        runs.back().text.push_back(c);
      continue;
    }
    if (runs.empty() || runs.back().script != s) {
      // Leading Common characters open the first run: "12 ab" becomes one Latin run. For later
      // runs pendingCommon is empty.
      runs.push_back({s, std::move(pendingCommon)});
      pendingCommon.clear();
    }
    runs.back().text.push_back(c);
  }
  // A line of only digits, spaces or punctuation still yields one run, labelled Latin; an empty
  // line yields none.
  if (runs.empty() && !pendingCommon.empty()) runs.push_back({Script::Latin, std::move(pendingCommon)});
  return runs;
}

}  // namespace engine
