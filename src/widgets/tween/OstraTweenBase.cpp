/*
 * Tags tweens with an id built from the instance and class name, and later checks or kills them in
 * the tween manager through that same id.
 */
#include "widgets/tween/OstraTweenBase.h"

#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"

// Instance 42 of OstraTweenColor gives "42_OstraTweenColor".
std::string OstraTweenBase::GetTweenId() const { return std::to_string(instanceId()) + "_" + className_; }

engine::Tween& OstraTweenBase::Tag(engine::Tween& tween, const Timing& timing) const {
    // Its callbacks reach this component, so the tween ends (without completing) once it is gone.
    const int self = instanceId();
    // Captures the id number rather than `this`, so the check can still run after the component is
    // gone.
    tween.SetLink([self] { return engine::Scene::IsAlive(self); });
    tween.SetId(GetTweenId()).SetDelay(timing.Delay).SetLoops(timing.Loop, timing.LoopKind).SetUpdate(timing.IgnoreTimeScale);
    if (timing.Curve) tween.SetEase(*timing.Curve);
    else tween.SetEase(timing.EaseKind);
    return tween;
}

bool OstraTweenBase::IsTweenAlive() const { return engine::TweenManager::Main().IsTweening(GetTweenId()); }

void OstraTweenBase::KillTween() const { engine::TweenManager::Main().Kill(GetTweenId()); }
