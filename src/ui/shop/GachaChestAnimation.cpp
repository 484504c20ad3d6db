/*
 * Plays a chest's opening with two kinds of tween, a turn on each lid and a scale punch on the
 * chest itself.
 */
#include "ui/shop/GachaChestAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShortcuts.h"

void GachaChestAnimation::Play() {
    // Ends a run still going and sets the scale to 1, so the punch starts from full size.
    Stop();
    playing_ = true;
    ++plays_;
    for (engine::Transform* lid : Lids) {
        if (lid == nullptr) continue;
        engine::TweenShortcuts::LocalRotate(*lid, {0.0f, 0.0f, 35.0f}, OpenSeconds).SetEase(engine::Ease::OutBack);
    }
    // Lasts as long as the lids' turn, so its end clears playing_ for both.
    engine::TweenShortcuts::PunchScale(*transform(), {0.18f, 0.18f, 0.0f}, OpenSeconds, 6, 0.6f)
        .OnComplete([this] { playing_ = false; });
}

void GachaChestAnimation::Stop() {
    engine::TweenManager::Main().KillTarget(transform());
    for (engine::Transform* lid : Lids) {
        if (lid != nullptr) engine::TweenManager::Main().KillTarget(lid);
    }
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    playing_ = false;
}
