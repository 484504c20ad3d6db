/*
 * Picks a font file for a script by looking up known file names in an index of the search
 * directories. The index is built by one directory walk, at the first lookup the cache cannot
 * answer, and faces that are found are cached by script. Failures are not cached, but the index is
 * not rebuilt either, so a font installed later is seen only after SetFontDirectory().
 */
#include "engine/text/FontLibrary.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

struct Candidate {
  const char* file;
  int face;
};

// Order is preference: Find() takes the first name present in the index, and names must match
// exactly.
std::vector<Candidate> CandidatesFor(Script script) {
  switch (script) {
    case Script::Arabic:
      return {{"NotoSansArabic-Regular.ttf", 0}, {"NotoNaskhArabic-Regular.ttf", 0}, {"NotoKufiArabic-Regular.ttf", 0}};
    case Script::Thai:
      return {{"NotoSansThai-Regular.ttf", 0}, {"NotoLoopedThai-Regular.ttf", 0}, {"NotoSerifThai-Regular.ttf", 0}};
    case Script::Devanagari:
      return {{"NotoSansDevanagari-Regular.ttf", 0}, {"NotoSerifDevanagari-Regular.ttf", 0}};
    case Script::Hangul:
      // Opens face 1 of the same .ttc files that Japanese and Han open at face 0, so a path alone
      // does not identify a face.
      return {{"NotoSansCJK-Regular.ttc", 1}, {"NotoSansKR-Regular.otf", 0}, {"NotoSerifCJK-Regular.ttc", 1}};
    case Script::Japanese:
    case Script::Han:
      return {{"NotoSansCJK-Regular.ttc", 0}, {"NotoSansJP-Regular.otf", 0}, {"NotoSerifCJK-Regular.ttc", 0}};
    case Script::Common:
    case Script::Latin:
      return {{"NotoSans-Regular.ttf", 0}, {"NotoSansDisplay-Regular.ttf", 0}, {"NotoSerif-Regular.ttf", 0}};
  }
  return {};
}

}  // namespace

FontLibrary& FontLibrary::Main() {
  static FontLibrary library;
  return library;
}

void FontLibrary::SetFontDirectory(const std::string& directory) {
  directory_ = directory;
  // The cache and the index both hold paths from the old directory, so they are dropped together.
  cache_.clear();
  fileIndex_.clear();
  indexed_ = false;
}

std::vector<std::string> FontLibrary::SearchDirectories() const {
  if (!directory_.empty()) return {directory_};
  // An empty variable counts as unset. It is read at each call, but a change reaches the index
  // only when that is rebuilt.
  if (const char* env = std::getenv("OSTRA_FONT_DIR"); env && *env) return {env};
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

void FontLibrary::BuildIndex() {
  // Set before the walk, so a walk that finds nothing is not repeated at every lookup.
  indexed_ = true;
  for (const std::string& dir : SearchDirectories()) {
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(dir, std::filesystem::directory_options::skip_permission_denied, ec);
    // A missing directory is skipped, and the remaining ones are still searched.
    if (ec) continue;
    for (auto end = std::filesystem::recursive_directory_iterator(); it != end; it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      fileIndex_.emplace(name, it->path().string());  // the first found in walk order wins
    }
  }
}

FontFace FontLibrary::Find(Script script, std::string* error) {
  // Done before the cache lookup so that both scripts share one entry.
  if (script == Script::Common) script = Script::Latin;
  if (auto it = cache_.find(script); it != cache_.end()) return it->second;
  if (!indexed_) BuildIndex();
  for (const Candidate& c : CandidatesFor(script)) {
    if (auto it = fileIndex_.find(c.file); it != fileIndex_.end()) {
      FontFace face{it->second, c.face};
      cache_[script] = face;
      return face;
    }
  }
  if (error) {
    std::string wanted;
    for (const Candidate& c : CandidatesFor(script)) wanted += (wanted.empty() ? "" : ", ") + std::string(c.file);
    std::string where;
    for (const std::string& d : SearchDirectories()) where += (where.empty() ? "" : ", ") + d;
    *error = std::string("no font for the ") + ScriptName(script) + " script: looked for " + wanted + " under " + where +
             " (install fonts-noto-core and fonts-noto-cjk, or name a font directory in the setting OSTRA_FONT_DIR)";
  }
  return {};
}

bool FontLibrary::CheckAll(std::string* error) {
  std::string missing;
  // Han is left out because it has the same candidates as Japanese, and Common because it resolves
  // to Latin.
  for (Script s : {Script::Latin, Script::Arabic, Script::Thai, Script::Devanagari, Script::Hangul, Script::Japanese}) {
    // Find() overwrites its error text, so each script gets its own string to be joined.
    std::string e;
    if (!Find(s, &e).Valid()) missing += (missing.empty() ? "" : "; ") + e;
  }
  if (!missing.empty() && error) *error = missing;
  return missing.empty();
}

}  // namespace engine
