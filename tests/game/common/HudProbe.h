#pragma once
// The real in-game panel for tests, and what a player sees on it, read back from its widgets: the
// texts, the bars' fills and the floating numbers that are showing.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "ui/hud/InGamePanelScene.h"
#include "ui/hud/UICtrl_DamageFloating.h"
#include "ui/hud/UICtrl_EliteHp.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/tween/OstraTweenNumberText.h"

namespace game_test {

class HudProbe {
public:
    // A canvas with the UI manager on it and the built in-game panel, shown.
    static GameUIManager* MakeUi(int extraDamageNumbers = 0) {
        engine::Canvas* canvas = engine::Canvas::Create("UICanvas");
        auto* ui = canvas->gameObject()->AddComponent<GameUIManager>();
        ui->PnInGame = InGamePanelScene::Build(canvas->transform());
        for (int i = 0; i < extraDamageNumbers; ++i) InGamePanelScene::AddDamageNumber(*ui->PnInGame);
        ui->PnInGame->gameObject()->SetActive(true);
        return ui;
    }

    struct Number {
        engine::float3 Anchor{0.0f};
        std::string Text;
        bool Critical = false;
        bool operator==(const Number&) const = default;
    };
    // The numbers showing, oldest first (the ring hands out its entries in turn).
    static std::vector<Number> ShownNumbers(const UIPanel_InGame& panel) {
        std::vector<Number> shown;
        for (const UICtrl_DamageFloating* n : panel.DamageFloatingPools) {
            if (n == nullptr || !n->gameObject()->activeSelf()) continue;
            shown.push_back({n->WorldAnchor(), n->TxtDam->text(), n->TxtDam->fontSize() == UICtrl_DamageFloating::CriticalFontSize});
        }
        return shown;
    }
    static std::string Text(const engine::Text* text) { return text != nullptr ? text->text() : std::string("<none>"); }
    static float Fill(const SlicedFilledImage* image) { return image != nullptr ? image->fillAmount() : -1.0f; }
    // Lets running animations (bars, counters) reach their ends.
    static void FinishTweens() {
        for (int i = 0; i < 4; ++i) engine::TweenManager::Main().Update(10.0f, 10.0f);
    }
};

}  // namespace game_test
