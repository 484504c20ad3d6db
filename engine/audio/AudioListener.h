#pragma once
// Where positional sounds are heard from (the main camera carries one).
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  // The first enabled listener on an active object, or null.
  static AudioListener* main();
};

}  // namespace engine
