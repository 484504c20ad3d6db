#pragma once
// Ready-made tweens of scene and UI objects on the main tween manager. Each tween is tagged with its
// object as target (TweenManager::KillTarget(&object)) and ends by itself, without completing, once
// the object is destroyed.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/text/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// How a rotation tween reaches its Euler angles: Fast takes the shorter way round on each axis,
// FastBeyond360 turns through the full difference, the axis-add modes add the angles to the start.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

class TweenShortcuts {
 public:
  static Tween& AnchorPos(RectTransform& rect, glm::vec2 end, float duration);
  static Tween& LocalMove(Transform& t, glm::vec3 end, float duration);
  static Tween& Move(Transform& t, glm::vec3 end, float duration);
  static Tween& Scale(Transform& t, glm::vec3 end, float duration);
  static Tween& LocalRotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween& Rotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween& ColorTo(Graphic& g, const Color& end, float duration);
  static Tween& Fade(Graphic& g, float alpha, float duration);
  static Tween& Fade(CanvasGroup& group, float alpha, float duration);
  static Tween& FillAmount(Image& image, float end, float duration);
  static Tween& FieldOfView(Camera& camera, float end, float duration);
  // Punch and shake of the local position (or the world position when `local` is false) and of the
  // local scale; no snapping.
  static Tween& PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                              bool local = true);
  static Tween& PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween& ShakePosition(Transform& t, float strength, float duration, int vibrato = 10, float randomness = 90.0f,
                              bool fadeOut = true, bool local = true);

  // The Euler angles a rotation tween heads for from `start`, by mode.
  static glm::vec3 RotationEnd(glm::vec3 start, glm::vec3 end, RotateMode mode);
};

}  // namespace engine
