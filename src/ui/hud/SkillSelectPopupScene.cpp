/*
 * Builds the level-up choice: a dimmed screen, a window with three rows of owned skills, and a
 * column of suggestion cards below them. Rows and cards share the star and lock helpers and the
 * UICtrl_SkillSlot component, but only the cards get a button. Finished slots go into the popup's
 * arrays in index order.
 */
#include "ui/hud/SkillSelectPopupScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteFactory.h"
#include "ui/hud/HudLook.h"
#include "ui/hud/UICtrl_SkillSlot.h"
#include "ui/hud/UIPopup_SkillSelect.h"

namespace {

using engine::TextAnchor;

constexpr int kTxtLevelUp = 40015;
constexpr int kTxtChooseSkill = 40077;
constexpr int kTxtActiveSkill = 40078;
constexpr int kTxtPassiveSkill = 40079;
constexpr int kTxtWeaponSkill = 40080;

// Slots of 120 units placed 140 apart leave a gap of 20; changing one value without the other
// changes that gap.
constexpr float kOwnedSlotSize = 120.0f;
constexpr float kOwnedSlotStep = 140.0f;

// The sprite is made on the first call and then shared by all stars. The static pointer keeps it
// alive after the popups using it are gone.
std::shared_ptr<engine::Sprite> Star() {
    static const auto star = engine::SpriteFactory::Disc(32, HudLook::Gold, "Star");
    return star;
}

std::shared_ptr<engine::Sprite> Lock() {
    static const auto lock = engine::SpriteFactory::Glyph("X", 64, {0.8f, 0.8f, 0.85f, 1}, {0.25f, 0.27f, 0.32f, 1}, "Lock");
    return lock;
}

// Stars run from x0 to the right, one step apart, and enter GoStars in that order: a card starts
// at -410, then -380. They are left active here.
void AddStars(UICtrl_SkillSlot& slot, engine::Transform* parent, float x0, float y, float size, float step) {
    for (int i = 0; i < SkillSelectPopupScene::StarCount; ++i) {
        engine::Image* star = HudLook::Picture("Star" + std::to_string(i), parent, {{x0 + step * static_cast<float>(i), y}, {size, size}}, Star());
        slot.GoStars.push_back(star->gameObject());
    }
}

// Call this after the icon and stars are added, because the cover only hides what was built before
// it. The size should match the slot so that no edge stays uncovered.
void AddLock(UICtrl_SkillSlot& slot, engine::Transform* parent, glm::vec2 size) {
    engine::Image* cover = HudLook::Panel("GoLock", parent, {{0, 0}, size}, {0.05f, 0.05f, 0.07f, 0.82f});
    HudLook::Picture("LockMark", cover->transform(), {{0, 0}, {64, 64}}, Lock());
    slot.GoLock = cover->gameObject();
    slot.GoLock->SetActive(false);
}

UICtrl_SkillSlot* OwnedSlot(engine::Transform* row, int i) {
    // The first slot is centred at x -330 and slot 2 at -330 + 280 = -50.
    engine::Image* back = HudLook::Panel("Slot" + std::to_string(i), row,
                                         {{-330 + kOwnedSlotStep * static_cast<float>(i), 0}, {kOwnedSlotSize, kOwnedSlotSize}},
                                         HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_SkillSlot>();
    slot->ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{0, 8}, {88, 88}});
    // Without a sprite yet, the icon is hidden so that an empty slot shows no blank picture.
    slot->ImgIcon->gameObject()->SetActive(false);
    AddStars(*slot, back->transform(), -40, -46, 16, 20);
    AddLock(*slot, back->transform(), {kOwnedSlotSize, kOwnedSlotSize});
    return slot;
}

// Appends to the vector the caller passes, so one function serves all three skill kinds.
void OwnedRow(UIPopup_SkillSelect& popup, engine::Transform* window, const std::string& name, float y, int textIndex, int count,
              std::vector<UICtrl_SkillSlot*>& slots) {
    (void)popup;
    engine::RectTransform* row = HudLook::Rect(name, window, {{0, y}, {920, 130}});
    // The left pivot puts the caption's start at x -390, the left edge of the first slot (-330 -
    // 60).
    HudLook::StaticLabel("Label", row, {{-390, 95}, {600, 44}, {0.5f, 0.5f}, {0.0f, 0.5f}}, 32, HudLook::SoftInk, textIndex,
                         TextAnchor::MiddleLeft);
    for (int i = 0; i < count; ++i) slots.push_back(OwnedSlot(row, i));
}

UICtrl_SkillSlot* SuggestionCard(UIPopup_SkillSelect& popup, engine::Transform* window, int i) {
    // Cards are 250 high and 262 apart, leaving 12 units between them. Card 2 lies at y -664 and
    // ends at -789, just above the window's lower edge at -820, so a fourth would not fit.
    const float y = -140.0f - 262.0f * static_cast<float>(i);
    engine::Image* card = HudLook::Panel("SuggestSlot" + std::to_string(i), window, {{0, y}, {920, 250}}, HudLook::Card, HudLook::Edge);
    engine::Transform* t = card->transform();
    auto* slot = card->gameObject()->AddComponent<UICtrl_SkillSlot>();
    HudLook::Panel("IconFrame", t, {{-350, 15}, {170, 170}}, {0.08f, 0.09f, 0.12f, 1}, HudLook::Edge);
    slot->ImgIcon = HudLook::Picture("ImgIcon", t, {{-350, 15}, {150, 150}});
    AddStars(*slot, t, -410, -100, 26, 30);
    slot->ImgCategoryBg = HudLook::Panel("ImgCategoryBg", t, {{-20, 80}, {440, 58}}, engine::Colors::White);
    slot->TxtCategory = HudLook::Label("TxtCategory", slot->ImgCategoryBg->transform(), {{0, 0}, {430, 58}}, 34, HudLook::Ink);
    slot->TxtDesc = HudLook::Label("TxtDesc", t, {{95, -40}, {670, 150}}, 30, HudLook::SoftInk, TextAnchor::UpperLeft);
    slot->GoAddExp = HudLook::Panel("GoAddExp", t, {{345, 80}, {210, 52}}, {0.12f, 0.45f, 0.2f, 1}, {0.4f, 0.95f, 0.5f, 1})->gameObject();
    // The text is 24 units narrower than its badge, which keeps 12 free on each side.
    slot->TxtAddExp = HudLook::Label("TxtAddExp", slot->GoAddExp->transform(), {{0, 0}, {186, 44}}, UICtrl_SkillSlot::kBadgeFontSize, HudLook::Ink);
    slot->GoAddExp->SetActive(false);
    AddLock(*slot, t, {920, 250});
    // The button is on the card itself, so the whole card is the target; the captured slot is a
    // component of the same object.
    HudLook::Button(*card->gameObject(), "UICtrl_SkillSlot.OnClickSelectSkillSlot", [slot] { slot->OnClickSelectSkillSlot(); });
    engine::Image* shortcut = HudLook::Picture("Shortcut", t, {{440, 105}, {48, 48}},
                                               engine::SpriteFactory::Glyph("!", 48, HudLook::Ink, {0.9f, 0.2f, 0.2f, 1}, "Shortcut"));
    // One mark is added per card, so GoShortcutIconArr and SuggestSlotArr share their indices.
    popup.GoShortcutIconArr.push_back(shortcut->gameObject());
    shortcut->gameObject()->SetActive(false);
    return slot;
}

}  // namespace

UIPopup_SkillSelect* SkillSelectPopupScene::Build(engine::Transform* panel) {
    engine::RectTransform* root = HudLook::Fill("PopupLevelUp", panel);
    // Switched off before the popup component is added, so the component joins an already inactive
    // object.
    root->gameObject()->SetActive(false);
    auto* popup = root->gameObject()->AddComponent<UIPopup_SkillSelect>();
    // The dimmed screen takes every touch, so nothing under the choice can be pressed.
    engine::Image* dim = HudLook::Panel("Dim", root, {{0, 0}, {1080, 1920}}, {0.0f, 0.0f, 0.0f, 0.72f});
    dim->SetRaycastTarget(true);
    engine::Transform* window = HudLook::Panel("Window", root, {{0, -20}, {1000, 1640}}, HudLook::Window, HudLook::Gold)->transform();
    HudLook::StaticLabel("Title", window, {{0, 740}, {900, 100}}, 80, HudLook::Gold, kTxtLevelUp);
    HudLook::StaticLabel("Subtitle", window, {{0, 660}, {900, 56}}, 38, HudLook::Ink, kTxtChooseSkill);
    // Rows are 195 apart, which leaves room for each caption 95 above its row's centre.
    OwnedRow(*popup, window, "WeaponSkills", 470, kTxtWeaponSkill, WeaponSlotCount, popup->WSkillSlotArr);
    OwnedRow(*popup, window, "ActiveSkills", 275, kTxtActiveSkill, OwnedSlotCount, popup->ASkillSllotArr);
    OwnedRow(*popup, window, "PassiveSkills", 80, kTxtPassiveSkill, OwnedSlotCount, popup->PSkillSlotArr);
    for (int i = 0; i < SuggestSlotCount; ++i) popup->SuggestSlotArr.push_back(SuggestionCard(*popup, window, i));
    return popup;
}
