#pragma once
// A font choice for UI texts. The faces come from FontLibrary per script; the font decides which
// face Han characters use (Korean or Japanese forms) and carries a name for the game's font tables.
#include <memory>
#include <string>

#include "engine/text/Script.h"

namespace engine {

class Font {
 public:
  explicit Font(std::string name, Script hanScript = Script::Japanese) : name_(std::move(name)), hanScript_(hanScript) {}
  const std::string& name() const { return name_; }
  Script hanScript() const { return hanScript_; }
  static std::shared_ptr<Font> Default();

 private:
  std::string name_;
  Script hanScript_;
};

}  // namespace engine
