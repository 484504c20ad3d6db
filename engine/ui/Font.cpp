/*
 * Creates one default font on first use and shares it with every caller.
 */
#include "engine/ui/Font.h"

namespace engine {

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = std::make_shared<Font>("Noto Sans");
  return font;
}

}  // namespace engine
