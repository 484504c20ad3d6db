/*
 * Builds tweens of transforms, graphics, canvas groups, images and cameras on
 * TweenManager::Main(). Each shortcut wraps an object's getter and setter in lambdas, hands them
 * to the manager, and passes the new tween through Bind, which tags it with its target and a
 * liveness check. Rotations go through RotateWith and RotationEnd instead, since their end depends
 * on the angles read at the start. The lambdas hold raw pointers, so a new shortcut must go
 * through Bind too. The manager owns the returned tweens.
 */
#include "engine/tween/TweenShortcuts.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Captures the instance id rather than the component, so the check can still be called after the
// component is destroyed.
std::function<bool()> AliveCheck(const Component& c) {
  const int id = c.instanceId();
  return [id] { return Scene::IsAlive(id); };
}

Tween& Bind(Tween& tween, const Component& c) { return tween.SetTarget(&c).SetLink(AliveCheck(c)); }

// fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough: 350
// becomes -10 and -270 becomes 90. Exactly 180 or -180 stays as it is.
float Wrap180(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// The first callback fills start and target and the second reads them; both lambdas copy the
// shared pointers, so they see the same two vectors. The axes are interpolated as separate Euler
// angles, which lets a turn exceed 360 degrees.
Tween& RotateWith(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode, bool local) {
  auto start = std::make_shared<glm::vec3>();
  auto target = std::make_shared<glm::vec3>();
  Transform* tr = &t;
  Tween& tween = TweenManager::Main().Add(
      duration,
      [=] {
        *start = local ? tr->localEulerAngles() : tr->eulerAngles();
        *target = TweenShortcuts::RotationEnd(*start, endEuler, mode);
      },
      [=](float eased, int loop) {
        // Later loops carry on from where the last one ended: from 0 to 90, loop 1 at eased 0.5
        // gives 135.
        const glm::vec3 span = *target - *start;
        const glm::vec3 e = *start + span * (static_cast<float>(loop) + eased);
        if (local) tr->SetLocalEulerAngles(e);
        else tr->SetEulerAngles(e);
      });
  return Bind(tween, t);
}

}  // namespace

// From 350 towards 10, Fast wraps the difference of -340 to 20 and returns 370, a short turn
// forwards. FastBeyond360 returns 10, a turn of 340 back, and the add modes return 360. The result
// is deliberately not reduced to 0..360, as that would undo the choice of direction.
glm::vec3 TweenShortcuts::RotationEnd(glm::vec3 start, glm::vec3 end, RotateMode mode) {
  switch (mode) {
    case RotateMode::Fast:
      return start + glm::vec3(Wrap180(end.x - start.x), Wrap180(end.y - start.y), Wrap180(end.z - start.z));
    case RotateMode::FastBeyond360: return end;
    // Both add modes give the same sum; world or local space comes from calling Rotate or
    // LocalRotate, not from the mode.
    case RotateMode::WorldAxisAdd:
    case RotateMode::LocalAxisAdd: return start + end;
  }
  return end;
}

Tween& TweenShortcuts::AnchorPos(RectTransform& rect, glm::vec2 end, float duration) {
  RectTransform* r = &rect;
  return Bind(TweenManager::Main().To<glm::vec2>([r] { return r->anchoredPosition(); },
                                                 [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, end, duration),
              rect);
}

Tween& TweenShortcuts::LocalMove(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return Bind(TweenManager::Main().To<glm::vec3>([p] { return p->localPosition(); }, [p](glm::vec3 v) { p->SetLocalPosition(v); },
                                                 end, duration),
              t);
}

// Writes the world position at each step, so the end point stays fixed in the world even if the
// parent moves; LocalMove's end is relative to the parent.
Tween& TweenShortcuts::Move(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return Bind(TweenManager::Main().To<glm::vec3>([p] { return p->position(); }, [p](glm::vec3 v) { p->SetPosition(v); }, end, duration),
              t);
}

Tween& TweenShortcuts::Scale(Transform& t, glm::vec3 end, float duration) {
  Transform* p = &t;
  return Bind(TweenManager::Main().To<glm::vec3>([p] { return p->localScale(); }, [p](glm::vec3 v) { p->SetLocalScale(v); }, end,
                                                 duration),
              t);
}

Tween& TweenShortcuts::LocalRotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode) {
  return RotateWith(t, endEuler, duration, mode, true);
}

Tween& TweenShortcuts::Rotate(Transform& t, glm::vec3 endEuler, float duration, RotateMode mode) {
  return RotateWith(t, endEuler, duration, mode, false);
}

Tween& TweenShortcuts::ColorTo(Graphic& g, const Color& end, float duration) {
  Graphic* p = &g;
  return Bind(TweenManager::Main().To<Color>([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, end, duration), g);
}

Tween& TweenShortcuts::Fade(Graphic& g, float alpha, float duration) {
  Graphic* p = &g;
  return Bind(TweenManager::Main().To<float>([p] { return p->color().a; },
                                             [p](float a) {
                                               // Reads the colour afresh at each step, so changes
                                               // made to red, green and blue during the fade are
                                               // kept.
                                               Color c = p->color();
                                               c.a = a;
                                               p->SetColor(c);
                                             },
                                             alpha, duration),
              g);
}

// SetAlpha clamps to 0..1, so an ease that overshoots is cut off at those limits.
Tween& TweenShortcuts::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* p = &group;
  return Bind(TweenManager::Main().To<float>([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, alpha, duration), group);
}

Tween& TweenShortcuts::FillAmount(Image& image, float end, float duration) {
  Image* p = &image;
  return Bind(TweenManager::Main().To<float>([p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, end, duration),
              image);
}

// Camera's own projection methods use the field of view only in perspective mode.
Tween& TweenShortcuts::FieldOfView(Camera& camera, float end, float duration) {
  Camera* p = &camera;
  return Bind(TweenManager::Main().To<float>([p] { return p->fieldOfView(); }, [p](float v) { p->SetFieldOfView(v); }, end, duration),
              camera);
}

// Getter and setter share the same local flag, so the start is read and written back in one space.
// Each step writes start plus offset, replacing whatever another tween wrote to the position.
Tween& TweenShortcuts::PunchPosition(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity, bool local) {
  Transform* p = &t;
  auto get = [p, local] { return local ? p->localPosition() : p->position(); };
  auto set = [p, local](glm::vec3 v) { local ? p->SetLocalPosition(v) : p->SetPosition(v); };
  return Bind(TweenManager::Main().Punch<glm::vec3>(get, set, punch, duration, vibrato, elasticity), t);
}

// The punch is added to the start scale, not multiplied with it: a start of 1, a punch of 0.2 and
// a wave value of 0.5 give 1.1.
Tween& TweenShortcuts::PunchScale(Transform& t, glm::vec3 punch, float duration, int vibrato, float elasticity) {
  Transform* p = &t;
  return Bind(TweenManager::Main().Punch<glm::vec3>([p] { return p->localScale(); }, [p](glm::vec3 v) { p->SetLocalScale(v); }, punch,
                                                    duration, vibrato, elasticity),
              t);
}

Tween& TweenShortcuts::ShakePosition(Transform& t, float strength, float duration, int vibrato, float randomness, bool fadeOut,
                                     bool local) {
  Transform* p = &t;
  auto get = [p, local] { return local ? p->localPosition() : p->position(); };
  auto set = [p, local](glm::vec3 v) { local ? p->SetLocalPosition(v) : p->SetPosition(v); };
  return Bind(TweenManager::Main().Shake(get, set, strength, duration, vibrato, randomness, fadeOut), t);
}

}  // namespace engine
