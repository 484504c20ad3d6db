#pragma once
// Finds the font file for each script on the machine: the Noto fonts of fonts-noto-core and
// fonts-noto-cjk under /usr/share/fonts, or under the directory named by the setting (SetFontDirectory,
// or the environment variable OSTRA_FONT_DIR when no setting was made).
#include <map>
#include <string>
#include <vector>

#include "engine/text/Script.h"

namespace engine {

struct FontFace {
  std::string Path;
  int FaceIndex = 0;  // face inside a .ttc collection
  bool Valid() const { return !Path.empty(); }
};

class FontLibrary {
 public:
  static FontLibrary& Main();

  // Directory searched (recursively) instead of the defaults; empty restores them. Clears the cache.
  void SetFontDirectory(const std::string& directory);
  std::vector<std::string> SearchDirectories() const;

  // The face for a script. Common text uses the Latin face. Returns an invalid face and fills
  // `error` (when given) with what was looked for and where.
  FontFace Find(Script script, std::string* error = nullptr);
  // True when every script of the eight languages has a face; `error` lists the missing ones.
  bool CheckAll(std::string* error);

 private:
  std::string directory_;
  std::map<Script, FontFace> cache_;
  std::map<std::string, std::string> fileIndex_;  // file name -> path, built on first search
  bool indexed_ = false;
  void BuildIndex();
};

}  // namespace engine
