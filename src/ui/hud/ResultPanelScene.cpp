/*
 * Builds the result screen's object tree and links its parts to UIPanel_Result. Build adds a full
 * background, two banners, the stage name, the record and the reward area, then a touch blocker
 * and the lobby button. The order sets what lies on top. All parts except the background start
 * hidden, so the panel can reveal them one by one after the root is shown.
 */
#include "ui/hud/ResultPanelScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/HudLook.h"
#include "ui/hud/UICtrl_RewardSlot.h"
#include "ui/hud/UIPanel_Result.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

using engine::TextAnchor;

constexpr int kTxtStageClear = 40016;
constexpr int kTxtDefeated = 40017;
constexpr int kTxtBackToLobby = 40029;
constexpr int kTxtKills = 40041;
constexpr int kTxtTime = 40042;
constexpr int kTxtRewards = 40043;

// Victory and defeat use the same place and size, so only one of them should be active at a time.
// The ink colours both the frame and the text.
engine::GameObject* Banner(engine::Transform* root, const std::string& name, int textIndex, const engine::Color& fill,
                           const engine::Color& ink) {
    engine::Image* banner = HudLook::Panel(name, root, {{0, 700}, {1000, 200}}, fill, ink);
    HudLook::StaticLabel("Text", banner->transform(), {{0, 0}, {960, 180}}, 96, ink, textIndex);
    banner->gameObject()->SetActive(false);
    return banner->gameObject();
}

UICtrl_RewardSlot* RewardSlot(engine::Transform* grid, int i) {
    // Slots fill row by row. Slot 5 falls in column 1 of row 1 and gets x -345 + 230 = -115 and y
    // -130 - 260 = -390. With slots 210 by 240, the gaps are 20 units in both directions.
    const int column = i % ResultPanelScene::SlotsPerRow;
    const int row = i / ResultPanelScene::SlotsPerRow;
    engine::RectTransform* holder =
        HudLook::Rect("Slot" + std::to_string(i), grid, {{-345 + 230 * static_cast<float>(column), -130 - 260 * static_cast<float>(row)}, {210, 240}});
    auto* slot = holder->gameObject()->AddComponent<UICtrl_RewardSlot>();
    HudLook::Panel("Back", holder, {{0, 0}, {210, 240}}, HudLook::Card, HudLook::Edge);
    slot->ImgIcon = HudLook::Picture("ImgIcon", holder, {{0, 20}, {130, 130}});
    slot->TxtCnt = HudLook::Label("TxtCnt", holder, {{0, -82}, {200, 60}}, 44, HudLook::Ink);
    engine::Image* tag = HudLook::Panel("GoClearRewardTag", holder, {{0, 112}, {206, 40}}, {0.75f, 0.5f, 0.05f, 1}, HudLook::Gold);
    HudLook::StaticLabel("Text", tag->transform(), {{0, 0}, {200, 40}}, 22, HudLook::Ink, kTxtStageClear);
    slot->GoClearRewardTag = tag->gameObject();
    // The tag hides apart from its slot, so a plain reward shows without it.
    slot->GoClearRewardTag->SetActive(false);
    // The slot grows from nothing, and OutBack carries it slightly past full size before it
    // settles at 1. The z scale stays 1 throughout.
    auto* pop = holder->gameObject()->AddComponent<OstraTweenScale>();
    pop->StartScale = {0, 0, 1};
    pop->EndScale = {1, 1, 1};
    pop->Duration = 0.25f;
    pop->Loop = 1;
    pop->EaseType = engine::Ease::OutBack;
    slot->OtwScale = pop;
    return slot;
}

}  // namespace

UIPanel_Result* ResultPanelScene::Build(engine::Transform* canvas) {
    engine::RectTransform* root = HudLook::Fill("PnResult", canvas);
    auto* panel = root->gameObject()->AddComponent<UIPanel_Result>();
    // The background catches touches, so they do not reach whatever lies behind the result screen.
    HudLook::Panel("Background", root, {{0, 0}, {1080, 1920}}, {0.04f, 0.05f, 0.08f, 1.0f})->SetRaycastTarget(true);

    panel->GoVictory = Banner(root, "GoVictory", kTxtStageClear, {0.35f, 0.25f, 0.02f, 1}, HudLook::Gold);
    panel->GoDefeat = Banner(root, "GoDefeat", kTxtDefeated, {0.3f, 0.04f, 0.05f, 1}, {1.0f, 0.4f, 0.4f, 1});

    engine::RectTransform* name = HudLook::Rect("GoStageName", root, {{0, 500}, {900, 110}});
    panel->GoStageName = name->gameObject();
    // Added before the name text, which would otherwise be hidden behind it.
    panel->GoStageNameBg = HudLook::Panel("GoStageNameBg", name, {{0, 0}, {900, 110}}, {0.45f, 0.32f, 0.05f, 1}, HudLook::Gold)->gameObject();
    panel->TxtStageName = HudLook::Label("TxtStageName", name, {{0, 0}, {880, 100}}, 60, HudLook::Ink);

    engine::RectTransform* record = HudLook::Rect("GoRecord", root, {{0, 320}, {900, 200}});
    panel->GoRecord = record->gameObject();
    HudLook::StaticLabel("TimeLabel", record, {{0, 60}, {600, 50}}, 36, HudLook::SoftInk, kTxtTime);
    panel->TxtPlayTime = HudLook::Label("TxtPlayTime", record, {{0, 0}, {600, 80}}, 72, HudLook::Ink);
    panel->TxtBestRecord = HudLook::Label("TxtBestRecord", record, {{0, -70}, {800, 50}}, 36, HudLook::Gold);

    engine::RectTransform* rewards = HudLook::Rect("GoRewardSlots", root, {{0, 20}, {1000, 300}});
    panel->GoRewardSlots = rewards->gameObject();
    // The caption is right-aligned and ends at x -20, the count is left-aligned and starts at x
    // 20, so the pair stays centred however many digits the count has.
    HudLook::StaticLabel("KillLabel", rewards, {{-170, 110}, {300, 50}}, 40, HudLook::SoftInk, kTxtKills, TextAnchor::MiddleRight);
    engine::Text* kills = HudLook::Label("TxtKillCnt", rewards, {{170, 110}, {300, 80}}, 64, HudLook::Ink, TextAnchor::MiddleLeft, "0");
    panel->OtwKillCnt = rewards->gameObject()->AddComponent<OstraTweenNumberText>();
    panel->OtwKillCnt->TxtValue = kills;
    HudLook::StaticLabel("RewardLabel", rewards, {{0, 20}, {600, 50}}, 40, HudLook::Gold, kTxtRewards);
    // Eight slots make two full rows. SlotList keeps index order, so filling it from the front
    // fills the top row first.
    for (int i = 0; i < RewardSlotCount; ++i) panel->SlotList.push_back(RewardSlot(rewards, i));

    // The reveal's blocker lies under the lobby button, so only the button takes a touch once it shows.
    engine::Image* protector = HudLook::Panel("GoFadeProtector", root, {{0, 0}, {1080, 1920}}, engine::Colors::Clear);
    // The blocker is fully transparent; the raycast flag is what makes it stop touches.
    protector->SetRaycastTarget(true);
    panel->GoFadeProtector = protector->gameObject();

    engine::Image* lobby = HudLook::Panel("GoLobbyBtn", root, {{0, -720}, {640, 150}}, {0.14f, 0.42f, 0.9f, 1}, {0.6f, 0.8f, 1.0f, 1});
    HudLook::StaticLabel("Text", lobby->transform(), {{0, 0}, {620, 130}}, 56, HudLook::Ink, kTxtBackToLobby);
    // The captured panel is a component on the root above this button, so both belong to one
    // object tree.
    HudLook::Button(*lobby->gameObject(), "UIPanel_Result.OnClickLobby", [panel] { panel->OnClickLobby(); });
    panel->GoLobbyBtn = lobby->gameObject();

    // The banners were already hidden when built. The background is left out on purpose of this
    // list's effect: it appears as soon as the root is shown.
    for (engine::GameObject* part : {panel->GoStageName, panel->GoRecord, panel->GoRewardSlots, panel->GoLobbyBtn, panel->GoFadeProtector}) {
        part->SetActive(false);
    }
    root->gameObject()->SetActive(false);
    return panel;
}
