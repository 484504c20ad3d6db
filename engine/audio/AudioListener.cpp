/*
 * Finds the listener by searching the scene on every call; nothing is cached.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/Scene.h"

namespace engine {

AudioListener* AudioListener::main() {
  for (AudioListener* l : Scene::FindObjectsOfType<AudioListener>(false))
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

}  // namespace engine
