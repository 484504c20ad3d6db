/*
 * Creates the HUD's object tree in code and stores the parts that need updating in UIPanel_InGame.
 * Build makes the root and the panel component, then runs the helpers, most of which add one group
 * under the root and link its controls and tweens. Build order is also stacking order, so later
 * groups lie over earlier ones. The world-anchored layer has to exist before the damage numbers,
 * which look it up by name.
 */
#include "ui/hud/InGamePanelScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "ui/hud/HudLook.h"
#include "ui/hud/SkillSelectPopupScene.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/hud/UICtrl_BossAlert.h"
#include "ui/hud/UICtrl_DamageFloating.h"
#include "ui/hud/UICtrl_EliteHp.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UICtrl_UltimateBtn.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/FloatingJoystick.h"
#include "units/JoystickBuilder.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenNumberText.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenPunchScale.h"
#include "widgets/tween/OstraTweenRotation.h"

namespace {

using engine::TextAnchor;
using P = HudLook::Place;

constexpr int kTxtLevel = 40071;
constexpr int kTxtKills = 40041;
constexpr int kTxtBossIncoming = 40052;
constexpr int kTxtUltimate = 40069;

// The anchor for groups hung from the top centre of their parent, which is why their y offsets are
// negative.
constexpr glm::vec2 kTop{0.5f, 1.0f};

// Null without a resource manager, so callers must check it. The result points into the manager's
// own bundle and is valid only as long as the manager is.
const SpriteResBundle* Sprites() {
    const ResourceManager* resources = ResourceManager::Instance();
    return resources != nullptr ? &resources->ResSpriteBundle : nullptr;
}

// Only the experience bar, level, kill count and timer are stored in the panel; the captions,
// frames and pause button stay reachable through the object tree alone.
void BuildTopBar(UIPanel_InGame& panel, engine::Transform* root) {
    engine::Image* bar = HudLook::Panel("TopBar", root, {{0, 0}, {1080, 230}, kTop, {0.5f, 1.0f}}, {0.03f, 0.04f, 0.07f, 0.72f});
    engine::Transform* t = bar->transform();
    panel.ImgCurrExp = HudLook::Bar("ExpBar", t, {{0, -22}, {1040, 34}, kTop, {0.5f, 1.0f}}, {0.25f, 0.8f, 1.0f, 1}, {0.08f, 0.12f, 0.2f, 1});
    panel.ImgCurrExp->SetFillAmount(0.0f);

    engine::Image* badge = HudLook::Panel("LevelBadge", t, {{-430, -140}, {170, 140}, kTop}, {0.12f, 0.2f, 0.38f, 1}, HudLook::Edge);
    HudLook::StaticLabel("LevelLabel", badge->transform(), {{0, 38}, {160, 40}}, 28, HudLook::SoftInk, kTxtLevel);
    panel.TxtCurrLevel = HudLook::Label("TxtCurrLevel", badge->transform(), {{0, -18}, {160, 70}}, 60, HudLook::Ink,
                                        TextAnchor::MiddleCenter, "1");

    engine::Image* kills = HudLook::Panel("KillCounter", t, {{-220, -140}, {210, 140}, kTop}, {0.2f, 0.08f, 0.08f, 1}, HudLook::Edge);
    HudLook::StaticLabel("KillLabel", kills->transform(), {{0, 38}, {200, 40}}, 28, HudLook::SoftInk, kTxtKills);
    panel.TxtKillCnt = HudLook::Label("TxtKillCnt", kills->transform(), {{0, -18}, {200, 70}}, 52, HudLook::Ink,
                                      TextAnchor::MiddleCenter, "0");

    // The starting text comes from the panel class, so the built timer and the panel's stopped
    // timer read the same.
    panel.TxtTimer = HudLook::Label("TxtTimer", t, {{60, -140}, {260, 100}, kTop}, 76, HudLook::Ink, TextAnchor::MiddleCenter,
                                    UIPanel_InGame::TimerStoppedText);

    engine::Image* pause = HudLook::Panel("BtnPause", t, {{-70, -140}, {120, 120}, {1.0f, 1.0f}}, {0.15f, 0.18f, 0.25f, 1}, HudLook::Edge);
    HudLook::Label("PauseMark", pause->transform(), {{0, 0}, {120, 120}}, 56, HudLook::Ink, TextAnchor::MiddleCenter, "II");
    // The manager is looked up at the click instead of being captured, so a press does nothing
    // when no manager exists at that moment.
    HudLook::Button(*pause->gameObject(), "GameUIManager.OnClickPause", [] {
        if (GameUIManager* ui = GameUIManager::Instance()) ui->OnClickPause();
    });
}

// Builds one hidden gain counter and returns its object and tween by value for the panel to keep.
// Build places the three at x -230, 0 and 230; with a width of 200 each, that leaves 30 units
// between neighbours.
UIGainItems BuildGain(engine::Transform* root, const std::string& name, float x, GoodsType goods) {
    engine::RectTransform* group = HudLook::Rect(name, root, {{x, -275}, {200, 70}, kTop});
    const SpriteResBundle* sprites = Sprites();
    // Without a sprite bundle the icon is created with no sprite, and the counter is still
    // complete otherwise.
    HudLook::Picture("Icon", group, {{-66, 0}, {62, 62}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
    engine::Text* count = HudLook::Label("Count", group, {{36, 0}, {140, 60}}, 42, HudLook::Ink, TextAnchor::MiddleLeft, "0");
    auto* tween = group->gameObject()->AddComponent<OstraTweenNumberText>();
    // The tween sits on the group while the text is a child, so the target has to be linked by
    // hand.
    tween->TxtValue = count;
    UIGainItems gain;
    gain.GoGain = group->gameObject();
    gain.OtwGainCnt = tween;
    gain.GoGain->SetActive(false);
    return gain;
}

// Inside the 880 wide group the mark covers x -440 to -360 and the bar -350 to 430, so widening
// either one soon makes them overlap.
void BuildBossBar(UIPanel_InGame& panel, engine::Transform* root) {
    engine::RectTransform* group = HudLook::Rect("BossHpBar", root, {{0, -360}, {880, 70}, kTop});
    panel.GoBossHpBar = group->gameObject();
    engine::Image* mark = HudLook::Picture("BossMark", group, {{-400, 0}, {80, 80}},
                                           engine::SpriteFactory::Glyph("B", 80, HudLook::Ink, {0.6f, 0.05f, 0.1f, 1}, "BossMark"));
    (void)mark;
    panel.ImgBossHp = HudLook::Bar("ImgBossHp", group, {{40, 0}, {780, 44}}, {0.9f, 0.12f, 0.15f, 1}, {0.15f, 0.03f, 0.04f, 1});
    // Hiding the group hides the mark and the bar together, so one SetActive on GoBossHpBar shows
    // the whole thing.
    panel.GoBossHpBar->SetActive(false);
}

// The control sits on a full-size object that stays active, and only its banner child is hidden.
// The slide tween is on the banner, so it moves the banner with its icon and text and leaves the
// control in place.
void BuildBossAlert(UIPanel_InGame& panel, engine::Transform* root) {
    engine::RectTransform* control = HudLook::Fill("CtrlBossAlert", root);
    auto* alert = control->gameObject()->AddComponent<UICtrl_BossAlert>();
    engine::Image* banner = HudLook::Panel("Banner", control, {{UICtrl_BossAlert::EnterX, UICtrl_BossAlert::BannerY}, {1080, 230}},
                                           {0.55f, 0.04f, 0.06f, 0.92f}, {1.0f, 0.45f, 0.2f, 1});
    alert->ImgBossIcon = HudLook::Picture("ImgBossIcon", banner->transform(), {{-380, 0}, {170, 170}});
    // The icon has no sprite yet, so it is hidden separately from the banner; showing the banner
    // alone does not show it.
    alert->ImgBossIcon->gameObject()->SetActive(false);
    HudLook::StaticLabel("Warning", banner->transform(), {{110, 0}, {720, 120}}, 68, HudLook::Gold, kTxtBossIncoming);
    auto* slide = banner->gameObject()->AddComponent<OstraTweenPosition>();
    // Only timing and easing are set here. The tween gets no start or end position in this
    // builder, unlike the pet alert's.
    slide->Duration = 0.45f;
    slide->Loop = 1;
    slide->EaseType = engine::Ease::OutCubic;
    alert->OtwBossAlert = slide;
    banner->gameObject()->SetActive(false);
    panel.CtrlBossAlert = alert;
}

void BuildAnchoredControls(UIPanel_InGame& panel, engine::Transform* root) {
    // AddDamageNumber finds this layer by its name. If the name changes in one place only, new
    // damage numbers go straight under the panel root instead.
    engine::Transform* layer = HudLook::Fill("WorldAnchored", root);

    engine::RectTransform* hp = HudLook::Rect("CtrlPlayerHp", layer, {{0, 0}, {190, 28}});
    panel.CtrlPlayerHp = hp->gameObject()->AddComponent<UICtrl_PlayerHp>();
    panel.CtrlPlayerHp->ImgHp = HudLook::Bar("ImgHp", hp, {{0, 0}, {190, 28}}, {0.3f, 0.9f, 0.35f, 1}, {0.1f, 0.15f, 0.1f, 1});

    engine::RectTransform* ammo = HudLook::Rect("CtrlAmmo", layer, {{0, 0}, {120, 120}});
    panel.CtrlAmmo = ammo->gameObject()->AddComponent<UICtrl_Ammo>();
    HudLook::Picture("AmmoBack", ammo, {{0, 0}, {104, 104}}, HudLook::DiscSprite({0.0f, 0.0f, 0.0f, 0.55f}));
    engine::Image* gauge = HudLook::Picture("ImgReloading", ammo, {{0, 0}, {104, 104}}, HudLook::DiscSprite({1.0f, 0.8f, 0.2f, 0.85f}));
    // The gauge is a radial fill over a dark disc of the same size: at 0 only the dark disc shows,
    // at 0.5 half the circle is covered. The count is added last so that it stays readable on top.
    gauge->SetType(engine::Image::Type::Filled);
    gauge->SetFillMethod(engine::Image::FillMethod::Radial360);
    gauge->SetFillOrigin(2);
    gauge->SetFillAmount(0.0f);
    panel.CtrlAmmo->ImgReloading = gauge;
    panel.CtrlAmmo->TxtAmmoCnt = HudLook::Label("TxtAmmoCnt", ammo, {{0, 0}, {120, 80}}, 44, HudLook::Ink);

    // The bars are appended in index order, so CtrlEliteHpArr[i] is the object named CtrlEliteHp
    // followed by i. All of them start hidden.
    for (int i = 0; i < InGamePanelScene::EliteBarCount; ++i) {
        engine::RectTransform* bar = HudLook::Rect("CtrlEliteHp" + std::to_string(i), layer, {{0, 0}, {170, 22}});
        auto* elite = bar->gameObject()->AddComponent<UICtrl_EliteHp>();
        elite->ImgHp = HudLook::Bar("ImgHp", bar, {{0, 0}, {170, 22}}, {1.0f, 0.55f, 0.1f, 1}, {0.2f, 0.1f, 0.02f, 1});
        bar->gameObject()->SetActive(false);
        panel.CtrlEliteHpArr.push_back(elite);
    }
}

// The button's control gets the panel area and two small marker rects in place of plain numbers.
// The markers stand at (-440, -780) and (440, 640), which spans 880 by 1420 units, and moving them
// changes the bounds the control is given.
void BuildUltimate(UIPanel_InGame& panel, engine::Transform* root) {
    // The cast gives null if the root is not a RectTransform. Build passes the result of
    // HudLook::Fill, which is one.
    auto* area = dynamic_cast<engine::RectTransform*>(root);
    engine::RectTransform* low = HudLook::Rect("UltBoundMin", root, {{-440, -780}, {10, 10}});
    engine::RectTransform* high = HudLook::Rect("UltBoundMax", root, {{440, 640}, {10, 10}});

    engine::RectTransform* button = HudLook::Rect("BtnUltimate", root, {{360, -640}, {220, 220}});
    panel.ImgUltIcon = button->gameObject()->AddComponent<engine::Image>();
    panel.ImgUltIcon->SetColor({1, 1, 1, 1});
    auto* control = button->gameObject()->AddComponent<UICtrl_UltimateBtn>();
    control->RectButton = button;
    control->RectTransInGameUI = area;
    control->RectAnchorMin = low;
    control->RectAnchorMax = high;
    // Swings the button between -8 and 8 degrees around z. Yoyo plays alternate passes backwards,
    // so the angle never jumps from 8 back to -8.
    auto* spin = button->gameObject()->AddComponent<OstraTweenRotation>();
    spin->StartAngle = {0, 0, -8};
    spin->EndAngle = {0, 0, 8};
    spin->Duration = 0.25f;
    spin->Loop = -1;
    spin->LoopType = engine::LoopType::Yoyo;
    control->OtwRotActivate = spin;

    // The cooldown disc is a child of the button, so it follows the button's position and
    // rotation. It comes before the cooldown text, which would otherwise be covered by the dark
    // disc.
    panel.ImgUltCool = HudLook::Picture("ImgUltCool", button, {{0, 0}, {220, 220}}, HudLook::DiscSprite({0.0f, 0.0f, 0.0f, 0.62f}));
    panel.ImgUltCool->SetType(engine::Image::Type::Filled);
    panel.ImgUltCool->SetFillMethod(engine::Image::FillMethod::Radial360);
    panel.ImgUltCool->SetFillOrigin(2);
    panel.TxtUltCool = HudLook::Label("TxtUltCool", button, {{0, 0}, {200, 100}}, 72, HudLook::Ink);
    // At 250 units the ready frame reaches 15 units past each side of the 220 unit button. Sliced
    // drawing stretches the middle and keeps the border from being scaled up with it.
    engine::Image* ready = HudLook::Picture("GoUltActivate", button, {{0, 0}, {250, 250}},
                                            engine::SpriteFactory::Frame(64, 10, engine::Colors::Clear, HudLook::Gold, "UltReady"));
    ready->SetType(engine::Image::Type::Sliced);
    panel.GoUltActivate = ready->gameObject();
    panel.GoUltActivate->SetActive(false);
    HudLook::StaticLabel("UltLabel", button, {{0, -140}, {260, 50}}, 32, HudLook::Gold, kTxtUltimate);
    engine::Image* shortcut = HudLook::Picture("GoShortcut", button, {{90, 90}, {56, 56}},
                                               engine::SpriteFactory::Glyph("!", 56, HudLook::Ink, {0.9f, 0.2f, 0.2f, 1}, "UltShortcut"));
    control->GoShortcut = shortcut->gameObject();
    shortcut->gameObject()->SetActive(false);
    // Showing the button brings up the cooldown disc, text and label with it, but the ready frame
    // and the shortcut mark were hidden on their own and have to be shown separately.
    button->gameObject()->SetActive(false);
}

// The picture stays active but starts with alpha 0, so nothing is seen before the fade tween sets
// its colour. Both tweens last 1.2 s and are meant for the same picture: started together, after
// 0.6 s OutQuad has brought x to 100 while InQuad has lowered alpha only to 0.75.
void BuildPetAlert(UIPanel_InGame& panel, engine::Transform* root) {
    panel.ImgPetAlert = HudLook::Picture("ImgPetAlert", root, {{-200, 260}, {900, 300}});
    panel.ImgPetAlert->SetColor({1, 1, 1, 0});
    auto* move = panel.ImgPetAlert->gameObject()->AddComponent<OstraTweenPosition>();
    move->StartPosition = {-200, 260, 0};
    move->EndPosition = {200, 260, 0};
    move->Duration = 1.2f;
    move->Loop = 1;
    move->EaseType = engine::Ease::OutQuad;
    panel.OtwTweenPetWing = move;
    auto* fade = panel.ImgPetAlert->gameObject()->AddComponent<OstraTweenColor>();
    fade->StartColor = {1, 1, 1, 1};
    fade->EndColor = {1, 1, 1, 0};
    fade->Duration = 1.2f;
    fade->Loop = 1;
    fade->EaseType = engine::Ease::InQuad;
    panel.OtwFadePetWing = fade;
}

// The stick's ring and knob are round on the HUD.
void RoundStick(FloatingJoystick& stick) {
    for (engine::RectTransform* part : {stick.background, stick.handle}) {
        // A missing part or one without an image is skipped, and the other part is still handled.
        engine::Image* image = part != nullptr ? part->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (image == nullptr) continue;
        // The new disc is white, so the image colour alone tints it; the colour is read before the
        // sprite change and set again afterwards.
        const engine::Color c = image->color();
        // The larger side sets the disc size, with 128 as the minimum: a 90 by 96 part gets a 128
        // disc, a 300 by 260 part a 300 disc.
        const int diameter = static_cast<int>(std::lround(std::max(part->sizeDelta().x, part->sizeDelta().y)));
        image->SetSprite(HudLook::DiscSprite({1.0f, 1.0f, 1.0f, 1.0f}, std::max(diameter, 128)));
        image->SetColor(c);
    }
}

}  // namespace

// Builds a hidden number, appends it to the panel's pool and returns it, so the caller has to
// activate it. The name uses the pool size before the append: the first is DamageFloating0, and
// one added after the 24 built ones is DamageFloating24.
UICtrl_DamageFloating* InGamePanelScene::AddDamageNumber(UIPanel_InGame& panel) {
    engine::GameObject* layer = panel.gameObject();
    if (engine::Transform* anchored = panel.transform()->Find("WorldAnchored")) layer = anchored->gameObject();
    const std::string name = "DamageFloating" + std::to_string(panel.DamageFloatingPools.size());
    engine::RectTransform* root = HudLook::Rect(name, layer->transform(), {{0, 0}, {240, 90}});
    auto* number = root->gameObject()->AddComponent<UICtrl_DamageFloating>();
    number->TxtDam = HudLook::Label("TxtDam", root, {{0, 0}, {240, 90}}, UICtrl_DamageFloating::NormalFontSize, HudLook::Ink);
    // Both tweens act on the text, not on the root. The root can therefore be placed over a world
    // point while the text rises 120 units relative to it.
    auto* rise = number->TxtDam->gameObject()->AddComponent<OstraTweenPosition>();
    rise->StartPosition = {0, 0, 0};
    rise->EndPosition = {0, 120, 0};
    rise->Duration = 0.8f;
    rise->Loop = 1;
    rise->EaseType = engine::Ease::OutQuad;
    number->OtwPos = rise;
    // The punch ends after 0.3 s, well inside the 0.8 s rise, so the number finishes its climb at
    // normal scale.
    auto* pop = number->TxtDam->gameObject()->AddComponent<OstraTweenPunchScale>();
    pop->Punch = {0.5f, 0.5f, 0.0f};
    pop->Duration = 0.3f;
    pop->Vibrato = 6;
    number->OtwScale = pop;
    root->gameObject()->SetActive(false);
    panel.DamageFloatingPools.push_back(number);
    return number;
}

UIPanel_InGame* InGamePanelScene::Build(engine::Transform* canvas) {
    engine::RectTransform* root = HudLook::Fill("PnInGame", canvas);
    auto* panel = root->gameObject()->AddComponent<UIPanel_InGame>();
    // The stick's touch area lies under everything else, so the HUD's buttons take their own touches.
    panel->Joystick = JoystickBuilder::BuildFloating(root);
    RoundStick(*panel->Joystick);
    // Built right after the stick, so bars and damage numbers that follow world points pass
    // beneath the fixed HUD parts.
    BuildAnchoredControls(*panel, root);
    for (int i = 0; i < DamageNumberCount; ++i) AddDamageNumber(*panel);
    BuildTopBar(*panel, root);
    panel->GainGold = BuildGain(root, "GainGold", -230, GoodsType::Gold);
    panel->GainGem = BuildGain(root, "GainGem", 0, GoodsType::Gem);
    panel->GainChip = BuildGain(root, "GainChip", 230, GoodsType::Chip);
    BuildBossBar(*panel, root);
    BuildUltimate(*panel, root);
    BuildPetAlert(*panel, root);
    BuildBossAlert(*panel, root);
    // Added last, so the choice and its dimmed screen cover the whole HUD.
    panel->PopupLevelUp = SkillSelectPopupScene::Build(root);
    root->gameObject()->SetActive(false);
    return panel;
}
