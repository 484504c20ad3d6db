/*
 * Builds the weapon tab in code: a title bar, a clipped vertical scroll view and the weapon rows
 * inside it. Build makes the panel component and the scroll view, then calls ListItem once per
 * row, which adds the icon box, labels, skill slots and the buttons on the right. The helpers
 * create scene objects and write their pointers into the component that uses them, so changing
 * texts and pictures are left blank here. Siblings made later draw over earlier ones, so the order
 * of the calls is part of the layout.
 */
#include "ui/lobby/WeaponTabScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/UIListItem_Weapon.h"
#include "ui/lobby/UISubPanel_Weapon.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Text indexes of the fixed captions. What changes with the weapon gets a plain label whose
// pointer goes to the list item.
constexpr int kTxtWeapons = 40002;
constexpr int kTxtLevelUp = 40020;
constexpr int kTxtMaxLevel = 40056;
constexpr int kTxtEquipped = 40057;
constexpr int kTxtUnlock = 40024;
constexpr float kItemWidth = 1000.0f;

// The icon and the lock hang on ImgBg while the name hangs on the slot's own rect, so the lock
// cover darkens the icon and leaves the name readable.
UICtrl_WSkillSlot* SkillSlot(engine::Transform* parent, int tier, float x) {
    engine::RectTransform* rect = HudLook::Rect("SkillSlot_" + std::to_string(tier), parent, {{x, -78}, {130, 130}});
    auto* slot = rect->gameObject()->AddComponent<UICtrl_WSkillSlot>();
    slot->ImgBg = HudLook::FramedPicture("ImgBg", rect, {{0, 12}, {104, 104}});
    // The handler keeps a plain pointer to the slot, which sits on the parent of the button's
    // object, so both belong to one branch of the scene.
    HudLook::Button(*slot->ImgBg->gameObject(), "UICtrl_WSkillSlot.OnClickSlot", [slot] { slot->OnClickSlot(); });
    slot->ImgIcon = HudLook::Picture("ImgIcon", slot->ImgBg->transform(), {{0, 0}, {88, 88}});
    // Made after the icon so that it lies over it; the mark is its child and shows and hides with
    // it.
    engine::Image* lock = HudLook::Panel("GoLock", slot->ImgBg->transform(), {{0, 0}, {104, 104}}, {0.02f, 0.02f, 0.04f, 0.7f});
    HudLook::Picture("LockMark", lock->transform(), {{0, 4}, {40, 40}}, HudLook::DiscSprite({0.6f, 0.62f, 0.68f, 1.0f}));
    slot->GoLock = lock->gameObject();
    slot->TxtName = HudLook::Label("TxtName", rect, {{0, -56}, {146, 28}}, 18, HudLook::SoftInk);
    return slot;
}

// Writes the price, the dim cover and the cap caption straight into the item, but returns the
// button's object for RightButtons to store.
engine::GameObject* PriceButton(UIListItem_Weapon* item, engine::Transform* parent) {
    engine::Image* button = LobbyLook::TextButton("GoLevelUpBtn", parent, {{330, 70}, {280, 120}}, LobbyLook::Green, -1, 0,
                                                  "UIListItem_Weapon.OnClickLevelUp", [item] { item->OnClickLevelUp(); });
    HudLook::StaticLabel("Label", button->transform(), {{0, 28}, {270, 48}}, 32, HudLook::Ink, kTxtLevelUp);
    // The gold icon goes with the price, which hides at the cap.
    item->TxtLevelUpPrice =
        HudLook::Label("TxtLevelUpPrice", button->transform(), {{30, -26}, {160, 46}}, 32, HudLook::Ink, TextAnchor::MiddleLeft);
    // Placed from the centre of the price label, not of the button: 30 - 114 = -84, so the icon
    // ends at -64 and the left-aligned price starts at -50.
    HudLook::GoodsIcon(GoodsType::Gold, item->TxtLevelUpPrice->transform(), {{-114, 0}, {40, 40}});
    // Made after the caption and the price, so it darkens both along with the gold icon.
    item->GoLevelUpBtnDim = LobbyLook::DimCover(button->transform(), {280, 120});
    // Over the dimmed cover, so the cap reads clearly.
    engine::Image* complete = HudLook::Panel("GoLevelUpComplete", button->transform(), {{0, -26}, {270, 50}}, engine::Colors::Clear);
    HudLook::StaticLabel("Label", complete->transform(), {{0, 0}, {270, 46}}, 30, HudLook::Gold, kTxtMaxLevel);
    item->GoLevelUpComplete = complete->gameObject();
    return button->gameObject();
}

// Fills the column centred on x 330: level-up above, grade-up below, and the gem unlock over the
// middle.
void RightButtons(UIListItem_Weapon* item, engine::Transform* back) {
    item->GoLevelUpBtn = PriceButton(item, back);
    engine::Image* grade = LobbyLook::TextButton("GoGradeUpBtn", back, {{330, -70}, {280, 96}}, {0.55f, 0.3f, 0.85f, 1.0f}, -1, 0,
                                                 "UIListItem_Weapon.OnClickGradeUp", [item] { item->OnClickGradeUp(); });
    item->TxtGradeUpBtn = HudLook::Label("TxtGradeUpBtn", grade->transform(), {{0, 0}, {270, 88}}, 32, HudLook::Ink);
    item->GoGradeUpBtnDim = LobbyLook::DimCover(grade->transform(), {280, 96});
    item->GoRedDot_GradeUp = LobbyLook::RedDot(grade->transform(), {128, 36});
    item->GoGradeUpBtn = grade->gameObject();

    // This button spans y -75 to 75 and so overlaps the level-up button (10 to 130) and the
    // grade-up button (-118 to -22). Nothing here hides any of them; shown together they would be
    // stacked.
    engine::Image* gem = LobbyLook::TextButton("GoUnlockGemBtn", back, {{330, 0}, {280, 150}}, LobbyLook::Blue, -1, 0,
                                               "UIListItem_Weapon.OnClickUnlockByGem", [item] { item->OnClickUnlockByGem(); });
    HudLook::StaticLabel("Label", gem->transform(), {{0, 34}, {270, 52}}, 34, HudLook::Ink, kTxtUnlock);
    engine::RectTransform* price = HudLook::Rect("Price", gem->transform(), {{0, -30}, {270, 56}});
    HudLook::GoodsIcon(GoodsType::Gem, price, {{-86, 0}, {44, 44}});
    item->TxtUnlockGemPrice = HudLook::Label("TxtUnlockGemPrice", price, {{30, 0}, {160, 50}}, 34, HudLook::Ink, TextAnchor::MiddleLeft);
    item->GoUnlockGemBtnDim = LobbyLook::DimCover(gem->transform(), {280, 150});
    item->GoUnlockGemBtn = gem->gameObject();
}

// Makes row k, counted from 0, with everything its component points to; the object's name counts
// from 1.
UIListItem_Weapon* ListItem(engine::Transform* content, int k) {
    // The centre of the row, measured down from the top of the content: row 0 lies at -16 - 150 =
    // -166, row 1 at -482, and row 9 at -3010.
    const float y = -WeaponTabScene::ItemGap - WeaponTabScene::ItemHeight * 0.5f - static_cast<float>(k) * (WeaponTabScene::ItemHeight + WeaponTabScene::ItemGap);
    engine::Image* back = HudLook::FramedPicture("ListItem_Weapon_" + std::to_string(k + 1), content, {{0, y}, {kItemWidth, WeaponTabScene::ItemHeight}, {0.5f, 1.0f}});
    auto* item = back->gameObject()->AddComponent<UIListItem_Weapon>();
    item->ImgItemBg = back;
    // The whole row is a button; the smaller buttons inside it are its children and have handlers
    // of their own.
    HudLook::Button(*back->gameObject(), "UIListItem_Weapon.OnClickItem", [item] { item->OnClickItem(); });
    engine::Transform* t = back->transform();

    item->ImgIconBg = HudLook::FramedPicture("ImgIconBg", t, {{-390, 30}, {190, 190}});
    item->ImgIcon = HudLook::Picture("ImgIcon", item->ImgIconBg->transform(), {{0, 0}, {160, 160}});
    item->GoRedDot_NewUnlock = LobbyLook::RedDot(item->ImgIconBg->transform(), {82, 82});
    engine::Image* equipped = HudLook::Panel("GoEquipped", t, {{-390, -102}, {190, 48}}, {0.85f, 0.55f, 0.1f, 1.0f}, HudLook::Gold);
    HudLook::StaticLabel("Label", equipped->transform(), {{0, 0}, {184, 44}}, 26, HudLook::Ink, kTxtEquipped);
    item->GoEquipped = equipped->gameObject();

    item->TxtName = HudLook::Label("TxtName", t, {{-60, 108}, {420, 56}}, 42, HudLook::Ink, TextAnchor::MiddleLeft);
    item->TxtLevel = HudLook::Label("TxtLevel", t, {{-60, 58}, {420, 40}}, 30, HudLook::SoftInk, TextAnchor::MiddleLeft);
    item->TxtAtk = HudLook::Label("TxtAtk", t, {{-60, 18}, {420, 40}}, 30, HudLook::SoftInk, TextAnchor::MiddleLeft);
    for (int tier = 1; tier <= UIListItem_Weapon::MaxGrade; ++tier) {
        // Tier 1 becomes entry 0 of SkillSlots. The slots stand 140 apart at -200, -60 and 80; one
        // at 220 would reach into the button column, which starts at 190.
        item->SkillSlots.push_back(SkillSlot(t, tier, -200.0f + static_cast<float>(tier - 1) * 140.0f));
    }
    RightButtons(item, t);

    // Made after the icon, the slots and the buttons, so the cover dims the whole row. Its mark
    // and stage text stand where the buttons are.
    engine::Image* locked = HudLook::Panel("GoStageLocked", t, {{0, 0}, {kItemWidth, WeaponTabScene::ItemHeight}}, {0.02f, 0.03f, 0.05f, 0.72f});
    HudLook::Picture("LockMark", locked->transform(), {{330, 40}, {64, 64}}, HudLook::DiscSprite({0.7f, 0.72f, 0.78f, 1.0f}));
    item->TxtUnlockStage = HudLook::Label("TxtUnlockStage", locked->transform(), {{330, -40}, {300, 90}}, 28, HudLook::Ink);
    // The stage text has a box only 300 wide and 90 high, so it may break into a second line.
    item->TxtUnlockStage->SetWrap(true);
    item->GoStageLocked = locked->gameObject();

    // Same place and size as ImgIconBg, so the two have to be moved together.
    engine::RectTransform* fx = HudLook::Rect("FxLevelUp", t, {{-390, 30}, {190, 190}});
    item->FxLevelUp = fx->gameObject()->AddComponent<engine::ParticleSystem>();
    // Without this the effect would play as soon as the row becomes active instead of when it is
    // asked for.
    item->FxLevelUp->SetPlayOnAwake(false);
    item->FxLevelUp->SetLoop(false);
    return item;
}

}  // namespace

// Creates the tab under the given parent and returns its component with the object still inactive.
UISubPanel_Weapon* WeaponTabScene::Build(engine::Transform* tabs) {
    engine::RectTransform* rect = HudLook::Fill("PnWeapon", tabs);
    auto* tab = rect->gameObject()->AddComponent<UISubPanel_Weapon>();
    engine::Image* header = HudLook::Panel("Header", rect, {{0, 740}, {1000, 120}}, {0.08f, 0.1f, 0.15f, 0.9f}, HudLook::Edge);
    HudLook::StaticLabel("TxtTitle", header->transform(), {{0, 0}, {960, 110}}, 56, HudLook::Gold, kTxtWeapons);

    // The list stands on its own backdrop, in front of the lobby models.
    engine::Image* viewport = HudLook::Panel("ScrRect", rect, {{0, -62}, {1040, 1436}}, {0.08f, 0.1f, 0.14f, 0.96f});
    // Lets a drag that starts in the gap between two rows reach the scroll view.
    viewport->SetRaycastTarget(true);
    // Cuts off the rows that stand outside the viewport.
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // One gap above each row and one below the last: 10 * 316 + 16 = 3176, against a viewport 1436
    // high, which leaves 1740 to scroll. ListItem places its rows by the same two constants.
    const float height = static_cast<float>(ItemCount) * (ItemHeight + ItemGap) + ItemGap;
    // Held by its top edge, so the list opens on the first row and grows downwards.
    engine::RectTransform* content = HudLook::Rect("Content", viewport->transform(), {{0, 0}, {kItemWidth, height}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(viewport->transform()));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    tab->ScrRect = scroll;
    // The rows hang under Content in the order of k; the tab itself is handed only the scroll view
    // here.
    for (int k = 0; k < ItemCount; ++k) ListItem(content, k);
    rect->gameObject()->SetActive(false);
    return tab;
}
