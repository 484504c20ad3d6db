#pragma once
// Turns the bytes of an image file (PNG, JPEG and the other formats SDL_image reads) into a
// texture of the image's size, or nothing when the bytes are no image.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ui/Texture2D.h"

namespace engine {

class ImageDecoder {
 public:
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes);
};

}  // namespace engine
