#pragma once
// The clips an animator can play, each a state of the same name with its length in seconds. Shared
// between the animators it is installed on.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
 public:
  struct Clip {
    std::string name;
    float length = 1.0f;
  };

  AnimatorController(std::string name, std::vector<Clip> clips) : name_(std::move(name)), clips_(std::move(clips)) {}
  const std::string& name() const { return name_; }
  const std::vector<Clip>& animationClips() const { return clips_; }
  // The first clip of exactly that name, or null.
  const Clip* FindClip(std::string_view clipName) const;

 private:
  std::string name_;
  std::vector<Clip> clips_;
};

}  // namespace engine
