/*
 * Swings a needle through an OstraTweenRotation and watches which split lies under it. Play notes
 * the current split, stores one of two callbacks and spins; Update then compares the split with
 * LastSplit each frame while the rotation tween is alive, and reports a change.
 */
#include "widgets/tween/OstraTweenRoulette.h"

#include <cmath>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "widgets/tween/OstraTweenRotation.h"

// Brings angles to one scale for comparison: 315 becomes -45 and 405 becomes 45.
float OstraTweenRoulette::Normalise(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

void OstraTweenRoulette::Play(std::function<void(int)> onSplitChanged) {
    // Noted before the spin, so Update has a split to compare the first frame with.
    LastSplit = GetCurrentSplit(false);
    OnSplitChanged = std::move(onSplitChanged);
    OnSplitChangedWithColor = nullptr;
    Spin();
}

void OstraTweenRoulette::Play(std::function<void(int, engine::Color)> onSplitChangedWithColor) {
    LastSplit = GetCurrentSplit(false);
    OnSplitChangedWithColor = std::move(onSplitChangedWithColor);
    OnSplitChanged = nullptr;
    Spin();
}

void OstraTweenRoulette::Spin() {
    if (!OtwRotator) return;
    OtwRotator->Stop();
    // Y is 180 at both ends and in OnEnable, so only z differs between start and end.
    OtwRotator->StartAngle = {0.0f, 180.0f, AngleStart};
    OtwRotator->EndAngle = {0.0f, 180.0f, AngleEnd};
    OtwRotator->EaseType = EaseType;
    OtwRotator->RotMode = RotMode;
    OtwRotator->Duration = Duration;
    OtwRotator->Play();
}

RouletteSplitInfo OstraTweenRoulette::GetCurrentSplit(bool stop) {
    if (RectTransIndicator) {
        if (stop && OtwRotator) OtwRotator->Stop();
        const float needle = Normalise(RectTransIndicator->localEulerAngles().z);
        for (const RouletteSplitInfo& split : SplitInfoList) {
            float lo = Normalise(split.AngleStart);
            float hi = Normalise(split.AngleEnd);
            // Bounds may come in either order: 45 to 15 is tested as 15 to 45.
            if (lo > hi) std::swap(lo, hi);
            // With splits -45 to 0 and 0 to 45, a needle at exactly 0 gets the one listed first.
            if (lo <= needle && needle <= hi) return split;
        }
    }
    if (!SplitInfoList.empty()) return SplitInfoList.front();
    return {};
}

void OstraTweenRoulette::OnEnable() {
    if (OtwRotator) OtwRotator->transform()->SetLocalEulerAngles({0.0f, 180.0f, AngleStart});
}

void OstraTweenRoulette::Update() {
    if (!OtwRotator || !OtwRotator->IsTweening()) return;
    const RouletteSplitInfo current = GetCurrentSplit(false);
    // Compares whole records, so moving between two splits of equal value still counts as a
    // change.
    if (current == LastSplit) return;
    LastSplit = current;
    if (OnSplitChanged) OnSplitChanged(current.MultipleValue);
    else if (OnSplitChangedWithColor) OnSplitChangedWithColor(current.MultipleValue, current.SplitColor);
}

void OstraTweenRoulette::OnCloned(const engine::CloneMap& map) {
    RectTransIndicator = map.Map(RectTransIndicator);
    OtwRotator = map.Map(OtwRotator);
}
