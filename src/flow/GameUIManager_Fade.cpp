// The fade curtain.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"

// Runs the fade curtain, a single image shared by all fades, in a callback form and a coroutine
// form. Both start in StartFade, which sets up the tween and returns a serial, and finish in
// EndFade, which needs that serial to tell whether the curtain is still theirs. A newer fade takes
// the curtain over at once, while the older one still runs out its time and reports its end.
std::uint64_t GameUIManager::StartFade(bool toFadeOut, const engine::Color& colour, float duration,
                                       std::function<void()> onTweenEnd) {
    // With fade 1 running, a second call makes the current serial 2. The first tween then sees 1
    // against 2 and stops painting.
    const std::uint64_t serial = ++fadeSerial_;
    lastFadeOut_ = toFadeOut;
    // A fade in waits first. The start colour is set below without delay, so the curtain stays
    // opaque during the wait.
    const float delay = toFadeOut ? 0.0f : GameTuningConstants::FadeInDelay;
    engine::TweenManager& tweens = engine::TweenManager::Main();
    if (ImgFade == nullptr) {
        // Without a curtain only the time passes.
        tweens.Delay(delay + duration).SetUpdate(true).OnComplete(std::move(onTweenEnd));
        return serial;
    }
    engine::Image* image = ImgFade;
    const engine::Color start{colour.r, colour.g, colour.b, toFadeOut ? 0.0f : 1.0f};
    const engine::Color end{colour.r, colour.g, colour.b, toFadeOut ? 1.0f : 0.0f};
    // Coloured before it is activated, so the curtain can't appear with the colour of the last
    // fade.
    image->SetColor(start);
    image->gameObject()->SetActive(true);
    const int self = instanceId();
    tweens.To<engine::Color>([image] { return image->color(); },
                             [this, self, serial, image](engine::Color c) {
                                 // A later fade owns the curtain; this one only runs out its time.
                                 if (engine::Scene::IsAlive(self) && fadeSerial_ == serial) image->SetColor(c);
                             },
                             end, duration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetDelay(delay)
        .SetId(std::to_string(image->gameObject()->instanceId()))
        .SetLink([alive = image->instanceId()] { return engine::Scene::IsAlive(alive); })
        .OnComplete(std::move(onTweenEnd));
    return serial;
}

void GameUIManager::EndFade(std::uint64_t serial, bool toFadeOut, std::function<void()> onEnd) {
    if (ImgFade != nullptr && serial == fadeSerial_) {
        // After a fade out the curtain stays active and keeps covering the screen, and OnBackKey
        // ignores the key until a fade in switches it off.
        if (!toFadeOut) ImgFade->gameObject()->SetActive(false);
        ImgFade->SetRaycastTarget(true);
    }
    // Runs even for a fade that was overtaken, so a flow waiting on it isn't left hanging.
    if (onEnd) onEnd();
}

void GameUIManager::Fade(bool toFadeOut, const engine::Color& colour, float duration, std::function<void()> onEnd) {
    // The callback is built before StartFade returns the serial, so both share this cell, which is
    // filled in afterwards.
    auto serial = std::make_shared<std::uint64_t>(0);
    GameUIManager* ui = this;
    const int self = instanceId();
    *serial = StartFade(toFadeOut, colour, duration, [ui, self, serial, toFadeOut, onEnd = std::move(onEnd)] {
        // The manager may be destroyed while the tween runs. Its id is checked before the pointer
        // is used, and onEnd is then not called.
        if (engine::Scene::IsAlive(self)) ui->EndFade(*serial, toFadeOut, onEnd);
    });
}

void GameUIManager::FadeBlack(bool toFadeOut, float duration, std::function<void()> onEnd) {
    Fade(toFadeOut, engine::Colors::Black, duration, std::move(onEnd));
}

engine::Routine GameUIManager::FadeRoutine(bool toFadeOut, engine::Color colour, float duration,
                                           std::function<void()> onEnd, bool unloadUnusedAssetAndCollectGC) {
    // Shared with the tween's callback, so the flag outlives whichever of the two goes first.
    auto fading = std::make_shared<bool>(true);
    const std::uint64_t serial = StartFade(toFadeOut, colour, duration, [fading] { *fading = false; });
    while (*fading) co_await engine::NextFrame{};
    if (unloadUnusedAssetAndCollectGC) {
        // Memory is freed with its last holder, so the collection has nothing to do; the unload of
        // assets nothing refers to is waited for.
        std::shared_ptr<engine::AsyncOperation> unload = engine::Resources::UnloadUnusedAssets();
        while (!unload->isDone()) co_await engine::NextFrame{};
    }
    // Runs after the unload, so onEnd can count on it being finished, and a fade in keeps the
    // curtain active until then.
    EndFade(serial, toFadeOut, std::move(onEnd));
}

engine::Routine GameUIManager::FadeBlackRoutine(bool toFadeOut, float duration, std::function<void()> onEnd,
                                                bool unloadUnusedAssetAndCollectGC) {
    co_await FadeRoutine(toFadeOut, engine::Colors::Black, duration, std::move(onEnd), unloadUnusedAssetAndCollectGC);
}

bool GameUIManager::IsFadedOut() const {
    // The exact comparison works because 1.0f is the very alpha a fade out ends on; a half-done
    // fade gives false.
    return ImgFade != nullptr && ImgFade->gameObject()->activeInHierarchy() && ImgFade->color().a == 1.0f;
}
