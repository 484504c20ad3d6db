/*
 * Builds the four weapon popups as object trees in code. Each builder makes a frame and a content
 * box, adds the popup's component to the frame and stores in it pointers to the parts that change
 * later. Fixed captions take a text index here, while names, prices and levels get plain labels
 * for the popup to write. Buttons call the component through a captured raw pointer, so it has to
 * outlive them. Build hands the finished components to the lobby, where the other weapon code
 * finds them.
 */
#include "ui/lobby/WeaponPopupsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UICtrl_WSkillSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_BuyLeakChip.h"
#include "ui/lobby/UIPopup_WGradeUp.h"
#include "ui/lobby/UIPopup_WGradeUpSucc.h"
#include "ui/lobby/UIPopup_WInfo.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Text indexes of the fixed captions. Some serve several popups: kTxtMaxLevel labels the capped
// level-up button, the grade-up popup and the success popup, so giving it another index changes
// all three.
constexpr int kTxtGradeUp = 1029;
constexpr int kTxtEquip = 40018;
constexpr int kTxtLevelUp = 40020;
constexpr int kTxtUnlock = 40024;
constexpr int kTxtBuy = 40025;
constexpr int kTxtClose = 40044;
constexpr int kTxtMaxLevel = 40056;
constexpr int kTxtEquipped = 40057;
constexpr int kTxtAttack = 40901;
constexpr int kTxtRange = 40902;
constexpr int kTxtAttackSpeed = 40903;
constexpr int kTxtAmmo = 40904;
constexpr int kTxtGradeUpDone = 40905;
constexpr int kTxtMissingChips = 40906;
constexpr int kTxtNewSkill = 40907;

// Returns only the value label, since the caption and the back panel stay as built. With places
// read as centre and size, the panel spans x -20 to 420, the caption starts at -15 and the value
// ends at 410. The value label keeps the plain name; the other two objects get Row and Label
// appended.
engine::Text* StatRow(engine::Transform* box, const char* name, int labelIndex, float y) {
    HudLook::Panel(std::string(name) + "Row", box, {{200, y}, {440, 60}}, {0.04f, 0.05f, 0.08f, 0.8f});
    HudLook::StaticLabel(std::string(name) + "Label", box, {{110, y}, {250, 56}}, 30, HudLook::SoftInk, labelIndex, TextAnchor::MiddleLeft);
    return HudLook::Label(name, box, {{320, y}, {180, 56}}, 32, HudLook::Ink, TextAnchor::MiddleRight);
}

// The tier goes only into the object name, SkillSlot_1 for tier 1; it is not stored in the
// component here. The icon frame fills x -422 to -298 of the card and both texts start at -250,
// which leaves 48 between them.
UICtrl_WSkillSlot* InfoSkillSlot(engine::Transform* box, int tier, float y) {
    engine::Image* back = HudLook::Panel("SkillSlot_" + std::to_string(tier), box, {{0, y}, {880, 150}}, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_WSkillSlot>();
    slot->ImgBg = HudLook::FramedPicture("ImgBg", back->transform(), {{-360, 0}, {124, 124}});
    // The click belongs to the icon frame, not to the whole card, so a press on the name or the
    // description does not reach OnClickSlot.
    HudLook::Button(*slot->ImgBg->gameObject(), "UICtrl_WSkillSlot.OnClickSlot", [slot] { slot->OnClickSlot(); });
    slot->ImgIcon = HudLook::Picture("ImgIcon", slot->ImgBg->transform(), {{0, 0}, {104, 104}});
    // As large as the frame and 0.7 opaque, so the icon stays faintly visible beneath. The mark is
    // a child of this panel, so GoLock switches both together.
    engine::Image* lock = HudLook::Panel("GoLock", slot->ImgBg->transform(), {{0, 0}, {124, 124}}, {0.02f, 0.02f, 0.04f, 0.7f});
    HudLook::Picture("LockMark", lock->transform(), {{0, 0}, {48, 48}}, HudLook::DiscSprite({0.6f, 0.62f, 0.68f, 1.0f}));
    slot->GoLock = lock->gameObject();
    slot->TxtName = HudLook::Label("TxtName", back->transform(), {{80, 42}, {660, 46}}, 32, HudLook::Gold, TextAnchor::MiddleLeft);
    slot->TxtUIDesc = HudLook::Label("TxtUIDesc", back->transform(), {{80, -22}, {660, 90}}, 26, HudLook::SoftInk, TextAnchor::UpperLeft);
    slot->TxtUIDesc->SetWrap(true);
    return slot;
}

// Prepared but idle: with play-on-awake off, showing the popup does not set the effect off, and
// with looping off one start gives one run.
engine::ParticleSystem* LevelUpFx(engine::Transform* parent, const Place& place) {
    auto* fx = HudLook::Rect("FxLevelUp", parent, place)->gameObject()->AddComponent<engine::ParticleSystem>();
    fx->SetPlayOnAwake(false);
    fx->SetLoop(false);
    return fx;
}

// Level-up and unlock share one place, x 230 and y -600, so showing both at once would stack them.
// Nothing is hidden here; GoLevelUpBtn and GoUnlockGemBtn are stored so that they can be switched.
void InfoButtons(UIPopup_WInfo* popup, engine::Transform* box) {
    engine::Image* equip = LobbyLook::TextButton("GoEquipBtn", box, {{-230, -600}, {360, 130}}, LobbyLook::Blue, kTxtEquip, 40,
                                                 "UIPopup_WInfo.OnClickEquip", [popup] { popup->OnClickEquip(); });
    popup->GoEquipBtn = equip->gameObject();
    // No caption index (-1) is passed, because this button carries two lines: its own label takes
    // y 4 to 56 and the price y -55 to -5.
    engine::Image* level = LobbyLook::TextButton("GoLevelUpBtn", box, {{230, -600}, {360, 130}}, LobbyLook::Green, -1, 0,
                                                 "UIPopup_WInfo.OnClickLevelUp", [popup] { popup->OnClickLevelUp(); });
    HudLook::StaticLabel("Label", level->transform(), {{0, 30}, {350, 52}}, 36, HudLook::Ink, kTxtLevelUp);
    // The gold icon goes with the price, which hides at the cap.
    popup->TxtLevelUpPrice =
        HudLook::Label("TxtLevelUpPrice", level->transform(), {{30, -30}, {190, 50}}, 34, HudLook::Ink, TextAnchor::MiddleLeft);
    // Counted from the price label at x 30, -134 puts the icon at -104 on the button, the same
    // spot as the gem icon on the unlock button.
    HudLook::GoodsIcon(GoodsType::Gold, popup->TxtLevelUpPrice->transform(), {{-134, 0}, {44, 44}});
    // The cover's size is written out again, so a resized button needs its cover changed too.
    popup->GoLevelUpBtnDim = LobbyLook::DimCover(level->transform(), {360, 130});
    // A clear panel that only holds the caption. It takes the strip at y -30 where the price
    // stands, so the two would overlap if shown together.
    engine::Image* complete = HudLook::Panel("GoLevelUpComplete", level->transform(), {{0, -30}, {350, 54}}, engine::Colors::Clear);
    HudLook::StaticLabel("Label", complete->transform(), {{0, 0}, {350, 50}}, 32, HudLook::Gold, kTxtMaxLevel);
    popup->GoLevelUpComplete = complete->gameObject();
    popup->GoLevelUpBtn = level->gameObject();

    engine::Image* gem = LobbyLook::TextButton("GoUnlockGemBtn", box, {{230, -600}, {360, 130}}, LobbyLook::Blue, -1, 0,
                                               "UIPopup_WInfo.OnClickUnlock", [popup] { popup->OnClickUnlock(); });
    HudLook::StaticLabel("Label", gem->transform(), {{0, 30}, {350, 52}}, 36, HudLook::Ink, kTxtUnlock);
    // Icon and number hang side by side under a plain rect, so hiding the number alone would leave
    // the gem icon standing, unlike the gold icon above.
    engine::RectTransform* gemPrice = HudLook::Rect("Price", gem->transform(), {{0, -30}, {350, 54}});
    HudLook::GoodsIcon(GoodsType::Gem, gemPrice, {{-104, 0}, {44, 44}});
    popup->TxtUnlockGemPrice = HudLook::Label("TxtUnlockGemPrice", gemPrice, {{30, 0}, {190, 50}}, 34, HudLook::Ink, TextAnchor::MiddleLeft);
    popup->GoUnlockGemBtnDim = LobbyLook::DimCover(gem->transform(), {360, 130});
    popup->GoUnlockGemBtn = gem->gameObject();
}

// LobbyLook::Popup gives back two rects: the returned one carries the component, and box, filled
// through the pointer, is the parent for the contents. The other three builders work the same way.
UIPopup_WInfo* InfoPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupWeaponInfo", root, {960, 1560}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_WInfo>();
    LobbyLook::MarkButton("BtnClose", box, {{420, 720}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_WInfo.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    popup->TxtName = HudLook::Label("TxtName", box, {{0, 700}, {720, 80}}, 54, HudLook::Ink);
    popup->ImgIconBg = HudLook::FramedPicture("ImgIconBg", box, {{-230, 440}, {300, 300}});
    popup->ImgIcon = HudLook::Picture("ImgIcon", popup->ImgIconBg->transform(), {{0, 0}, {250, 250}});
    popup->ImgGrade = HudLook::Picture("ImgGrade", popup->ImgIconBg->transform(), {{-118, 118}, {80, 80}});
    popup->FxLevelUp = LevelUpFx(box, {{-230, 440}, {300, 300}});
    engine::Image* equipped = HudLook::Panel("GoEquipped", box, {{-230, 262}, {240, 52}}, {0.85f, 0.55f, 0.1f, 1.0f}, HudLook::Gold);
    HudLook::StaticLabel("Label", equipped->transform(), {{0, 0}, {234, 48}}, 28, HudLook::Ink, kTxtEquipped);
    popup->GoEquipped = equipped->gameObject();

    popup->TxtLevel = HudLook::Label("TxtLevel", box, {{200, 580}, {440, 60}}, 40, HudLook::Gold);
    // The four rows are 70 apart and 60 high, which leaves 10 between their panels.
    popup->TxtAtk = StatRow(box, "TxtAtk", kTxtAttack, 510);
    popup->TxtAtkRange = StatRow(box, "TxtAtkRange", kTxtRange, 440);
    popup->TxtAtkSpeed = StatRow(box, "TxtAtkSpeed", kTxtAttackSpeed, 370);
    popup->TxtAmmoCnt = StatRow(box, "TxtAmmoCnt", kTxtAmmo, 300);
    popup->TxtReload = HudLook::Label("TxtReload", box, {{200, 230}, {440, 56}}, 30, HudLook::SoftInk);
    popup->TxtStageClear = HudLook::Label("TxtStageClear", box, {{0, 170}, {880, 56}}, 32, {1.0f, 0.55f, 0.45f, 1.0f});

    for (int tier = 1; tier <= 3; ++tier) {
        // Tier 1 lands at y 30, tier 2 at -150 and tier 3 at -330; cards 150 high at a step of 180
        // keep 30 between them. Adding them in tier order makes SkillSlots[0] the slot of tier 1.
        popup->SkillSlots.push_back(InfoSkillSlot(box, tier, 30.0f - static_cast<float>(tier - 1) * 180.0f));
    }
    InfoButtons(popup, box);
    return popup;
}

// Returns the frame and hands back badge and icon through the pointers, which are written
// unconditionally, so both need a valid target. The badge sits on the upper left corner and sticks
// out by 11: centre 96 plus half its size, 35, against the frame's half, 120.
engine::Image* GradeSide(engine::Transform* box, const char* suffix, float x, engine::Image** badge, engine::Image** icon) {
    engine::Image* slot = HudLook::FramedPicture(std::string("ImgSlotBg") + suffix, box, {{x, 230}, {240, 240}});
    *icon = HudLook::Picture(std::string("ImgWeaponIcon") + suffix, slot->transform(), {{0, 0}, {200, 200}});
    *badge = HudLook::Picture(std::string("ImgSlotGrade") + suffix, slot->transform(), {{-96, 96}, {70, 70}});
    return slot;
}

UIPopup_WGradeUp* GradeUpPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupWGradeUp", root, {920, 1180}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_WGradeUp>();
    LobbyLook::MarkButton("BtnClose", box, {{400, 530}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_WGradeUp.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    HudLook::StaticLabel("TxtTitle", box, {{0, 520}, {700, 80}}, 50, HudLook::Gold, kTxtGradeUp);
    popup->TxtWeaponName = HudLook::Label("TxtWeaponName", box, {{0, 420}, {760, 64}}, 42, HudLook::Ink);
    // The two squares mirror each other at x -240 and 240. Each is 240 wide, so 240 stays free
    // between them for the arrow bar of 120.
    popup->ImgSlotBgPrev = GradeSide(box, "Prev", -240, &popup->ImgSlotGradePrev, &popup->ImgWeaponIconPrev);
    popup->ImgSlotBgNext = GradeSide(box, "Next", 240, &popup->ImgSlotGradeNext, &popup->ImgWeaponIconNext);
    popup->ImgArrow = HudLook::Panel("ImgArrow", box, {{0, 230}, {120, 44}}, engine::Colors::White);
    HudLook::Label("Tip", popup->ImgArrow->transform(), {{48, 0}, {60, 90}}, 80, HudLook::Ink, TextAnchor::MiddleCenter, ">");
    HudLook::StaticLabel("LvLimitLabel", box, {{0, 62}, {360, 50}}, 28, HudLook::SoftInk, kTxtMaxLevel);
    popup->TxtLvLimitPrev = HudLook::Label("TxtLvLimitPrev", box, {{-240, 62}, {200, 60}}, 44, HudLook::Ink);
    popup->TxtLvLimitNext = HudLook::Label("TxtLvLimitNext", box, {{240, 62}, {200, 60}}, 44, HudLook::Gold);
    engine::Image* skill = HudLook::Panel("UnlockSkill", box, {{0, -120}, {840, 220}}, HudLook::Card, HudLook::Edge);
    HudLook::StaticLabel("Label", skill->transform(), {{80, 76}, {620, 44}}, 28, HudLook::Gold, kTxtNewSkill, TextAnchor::MiddleLeft);
    popup->ImgUnlockSkillIcon = HudLook::Picture("ImgUnlockSkillIcon", skill->transform(), {{-330, 0}, {150, 150}});
    popup->TxtUnlockSkillDesc =
        HudLook::Label("TxtUnlockSkillDesc", skill->transform(), {{80, -20}, {620, 130}}, 28, HudLook::Ink, TextAnchor::UpperLeft);
    popup->TxtUnlockSkillDesc->SetWrap(true);
    engine::RectTransform* chips = HudLook::Rect("ChipCount", box, {{0, -300}, {400, 70}});
    HudLook::GoodsIcon(GoodsType::Chip, chips, {{-130, 0}, {60, 60}});
    popup->TxtChipCnt = HudLook::Label("TxtChipCnt", chips, {{40, 0}, {240, 64}}, 44, HudLook::Ink, TextAnchor::MiddleLeft);
    LobbyLook::TextButton("BtnGradeUp", box, {{0, -460}, {440, 130}}, {0.55f, 0.3f, 0.85f, 1.0f}, kTxtGradeUp, 44,
                          "UIPopup_WGradeUp.OnClickGradeUp", [popup] { popup->OnClickGradeUp(); });
    return popup;
}

UIPopup_BuyLeakChip* BuyLeakChipPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupBuyLeakChip", root, {820, 720}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_BuyLeakChip>();
    LobbyLook::MarkButton("BtnClose", box, {{360, 310}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_BuyLeakChip.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    HudLook::StaticLabel("TxtTitle", box, {{0, 290}, {620, 80}}, 46, HudLook::Gold, kTxtMissingChips);
    engine::Image* slot = HudLook::Panel("ChipSlot", box, {{0, 90}, {260, 260}}, HudLook::Card, HudLook::Edge);
    HudLook::GoodsIcon(GoodsType::Chip, slot->transform(), {{0, 20}, {160, 160}});
    popup->TxtLeakCnt = HudLook::Label("TxtLeakCnt", slot->transform(), {{0, -96}, {240, 56}}, 44, HudLook::Ink);
    engine::Image* buy = LobbyLook::TextButton("BtnBuy", box, {{0, -200}, {440, 140}}, LobbyLook::Green, -1, 0, "UIPopup_BuyLeakChip.OnClickBuy",
                                               [popup] { popup->OnClickBuy(); });
    HudLook::StaticLabel("Label", buy->transform(), {{0, 34}, {430, 52}}, 36, HudLook::Ink, kTxtBuy);
    engine::RectTransform* price = HudLook::Rect("Price", buy->transform(), {{0, -30}, {430, 56}});
    HudLook::GoodsIcon(GoodsType::Gem, price, {{-106, 0}, {48, 48}});
    popup->TxtPrice = HudLook::Label("TxtPrice", price, {{30, 0}, {190, 52}}, 38, HudLook::Ink, TextAnchor::MiddleLeft);
    popup->GoDim = LobbyLook::DimCover(buy->transform(), {440, 140});
    return popup;
}

UIPopup_WGradeUpSucc* GradeUpSuccessPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupWGradeUpSucc", root, {900, 1100}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_WGradeUpSucc>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 470}, {760, 90}}, 60, HudLook::Gold, kTxtGradeUpDone);
    popup->ImgIcon = HudLook::Picture("ImgIcon", box, {{0, 250}, {280, 280}});
    popup->ImgGrade = HudLook::Picture("ImgGrade", box, {{-130, 370}, {90, 90}});
    HudLook::StaticLabel("LvLimitLabel", box, {{0, 70}, {500, 50}}, 30, HudLook::SoftInk, kTxtMaxLevel);
    popup->TxtLvLimitPrev = HudLook::Label("TxtLvLimitPrev", box, {{-150, 10}, {200, 64}}, 48, HudLook::Ink);
    HudLook::Label("Arrow", box, {{0, 10}, {100, 64}}, 48, HudLook::Gold, TextAnchor::MiddleCenter, ">");
    popup->TxtLvLimitNext = HudLook::Label("TxtLvLimitNext", box, {{150, 10}, {200, 64}}, 48, HudLook::Gold);
    engine::Image* skill = HudLook::Panel("UnlockSkill", box, {{0, -180}, {820, 230}}, HudLook::Card, HudLook::Edge);
    HudLook::StaticLabel("Label", skill->transform(), {{80, 80}, {600, 44}}, 28, HudLook::Gold, kTxtNewSkill, TextAnchor::MiddleLeft);
    popup->ImgUnlockSkillIcon = HudLook::Picture("ImgUnlockSkillIcon", skill->transform(), {{-320, 0}, {150, 150}});
    popup->TxtUnlockSkillDesc =
        HudLook::Label("TxtUnlockSkillDesc", skill->transform(), {{80, -20}, {600, 140}}, 28, HudLook::Ink, TextAnchor::UpperLeft);
    popup->TxtUnlockSkillDesc->SetWrap(true);
    engine::Image* close = LobbyLook::TextButton("GoCloseBtn", box, {{0, -440}, {380, 120}}, LobbyLook::Blue, kTxtClose, 40,
                                                 "UIPopup_WGradeUpSucc.OnClickClose", [popup] { popup->OnClickClose(); });
    popup->GoCloseBtn = close->gameObject();
    // Starts hidden. This popup has no X mark either, so none of its buttons can close it until
    // GoCloseBtn is switched on.
    popup->GoCloseBtn->SetActive(false);
    return popup;
}

}  // namespace

// Has to run before the weapon screens use these popups: until the pointers are set, the weapon
// tab finds nothing to close and a finished grade-up shows no success popup, both without an
// error.
void WeaponPopupsScene::Build(UIPanel_Lobby& lobby, engine::Transform* root) {
    lobby.PopupWeaponInfo = InfoPopup(root);
    lobby.PopupWGradeUp = GradeUpPopup(root);
    lobby.PopupBuyLeakChip = BuyLeakChipPopup(root);
    lobby.PopupWGradeUpSucc = GradeUpSuccessPopup(root);
}
