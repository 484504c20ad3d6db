/*
 * Builds the shop's popups, the chest screen and the lobby's package buttons in code. The three
 * public methods are the entry points: they call the helpers above and store the resulting
 * components in the lobby panel, the battle tab or the UI manager. The helpers write the labels
 * and pictures that change into those components, which fill them when something is shown.
 * Alternatives often share one place, such as the six chests or the chip and equipment grids, so
 * only one of them should be visible at a time. Later siblings draw over earlier ones, so the
 * order of creation matters.
 */
#include "ui/shop/ShopPopupsScene.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "tables/TableEnums.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/shop/GachaChestAnimation.h"
#include "ui/shop/UICtrl_3DGacha.h"
#include "ui/shop/UICtrl_ChipGachaSlot.h"
#include "ui/shop/UICtrl_EquipGachaSlot.h"
#include "ui/shop/UICtrl_GachaInfoSlot.h"
#include "ui/shop/UICtrl_PackageBtn.h"
#include "ui/shop/UIPopup_AdFreeProduct.h"
#include "ui/shop/UIPopup_PackageProduct.h"
#include "ui/shop/UIPopup_ShopGachaInfo.h"
#include "ui/shop/UIPopup_ShopGachaRes.h"
#include "widgets/tween/OstraTweenScale.h"
#include "widgets/tween/OstraTweenShakePosition.h"

namespace {

using engine::TextAnchor;

// Text indexes of the fixed captions; names, prices and counts get plain labels whose pointers go
// to the popups.
constexpr int kTxtDropRates = 40045;
constexpr int kTxtClose = 40044;
constexpr int kTxtBuy = 40025;
constexpr int kTxtRewards = 40043;
constexpr int kTxtRemoveAds = 40065;
constexpr int kTxtLimited = 40063;

// Null without a resource manager; the callers then make their pictures without a sprite, so the
// layout is still complete. The pointer leads into the manager and is fetched anew by each builder
// rather than kept.
const SpriteResBundle* Sprites() {
    return ResourceManager::HasInstance() ? &ResourceManager::Instance()->ResSpriteBundle : nullptr;
}

// The list of drop chances: one row per grade, used for equipment and for chips alike.
UIPopup_ShopGachaInfo* ChancePopup(engine::Transform* root) {
    // Filled in by LobbyLook::Popup. The content goes on this box, while the component sits on the
    // popup's outer rect.
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupGachaInfo", root, {860, 854}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_ShopGachaInfo>();
    popup->RTransBg = box;
    HudLook::StaticLabel("TxtTitle", box, {{0, -56}, {700, 80}, {0.5f, 1.0f}}, 48, HudLook::Gold, kTxtDropRates);
    LobbyLook::MarkButton("BtnClose", box, {{-56, -56}, {84, 84}, {1.0f, 1.0f}}, LobbyLook::Grey, "X", "UIPopup_ShopGachaInfo.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    // Hangs from the top of the box, 120 down to clear the title. Six rows of 100 with five gaps
    // of 10 take 650 of its 660.
    engine::RectTransform* grid = HudLook::Rect("GridInfo", box, {{0, -120}, {780, 660}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = {780, 100};
    layout->spacing = {0, 10};
    // One fixed column makes the rows stack downwards in the order they are created. The layout
    // group places them, which is why every row below is given the position 0, 0.
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    popup->GridInfo = layout;
    const SpriteResBundle* sprites = Sprites();
    // Grade k ends up as entry k - 1 of SlotList.
    for (int grade = 1; grade <= 6; ++grade) {
        engine::Image* row = HudLook::Panel(engine::Format::String("Slot_{0}", grade), grid, {{0, 0}, {780, 100}}, HudLook::Card, HudLook::Edge);
        auto* slot = row->gameObject()->AddComponent<UICtrl_GachaInfoSlot>();
        engine::Image* equip = HudLook::Picture("GoEquipSlot", row->transform(), {{-330, 0}, {84, 84}},
                                                sprites != nullptr ? sprites->GetGradeBg(static_cast<GradeType>(grade)) : nullptr);
        slot->GoEquipSlot = equip->gameObject();
        // Stands on the same spot as the grade picture above. Both are left active here, so
        // filling the row has to hide one of them.
        engine::Image* chip = HudLook::Picture("GoChipSlot", row->transform(), {{-330, 0}, {84, 84}},
                                               sprites != nullptr ? sprites->GetItemIcon(GoodsType::Chip) : nullptr);
        slot->GoChipSlot = chip->gameObject();
        slot->TxtTitle = HudLook::Label("TxtTitle", row->transform(), {{-40, 0}, {460, 90}}, 36, HudLook::Ink, TextAnchor::MiddleLeft);
        slot->TxtChance = HudLook::Label("TxtChance", row->transform(), {{300, 0}, {160, 90}}, 40, HudLook::Gold, TextAnchor::MiddleRight);
        popup->SlotList.push_back(slot);
    }
    return popup;
}

// Three count cells for gems, gold and chips, plus a place for the picture above them. The popup
// gets two such frames on the same spot, one for weapon packages and one for the others.
PackageFrame Frame(engine::Transform* box, const char* name, bool weapon) {
    PackageFrame frame;
    engine::RectTransform* slots = HudLook::Rect(name, box, {{0, -20}, {780, 300}});
    frame.GoSlots = slots->gameObject();
    const SpriteResBundle* sprites = Sprites();
    // Makes one cell and returns its count label, the one part that changes later. It captures by
    // reference, which is fine as it is used only inside this function.
    auto cell = [&](const char* cellName, float x, GoodsType goods) {
        engine::Image* back = HudLook::Panel(cellName, slots, {{x, 0}, {230, 260}}, HudLook::Card, HudLook::Edge);
        HudLook::Picture("Icon", back->transform(), {{0, 36}, {110, 110}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
        return HudLook::Label("TxtCnt", back->transform(), {{0, -80}, {220, 56}}, 34, HudLook::Ink);
    };
    // Cells 230 wide stand 250 apart, which leaves 20 between them: together they span -365 to 365
    // of the 780.
    frame.TxtGemCnt = cell("Gem", -250, GoodsType::Gem);
    frame.TxtGoldCnt = cell("Gold", 0, GoodsType::Gold);
    frame.TxtChipCnt = cell("Chip", 250, GoodsType::Chip);
    // A sibling of the cells rather than their child, so the picture and the counts can be shown
    // and hidden apart.
    engine::RectTransform* icons = HudLook::Rect(std::string(name) + "Icons", box, {{0, 200}, {200, 100}});
    frame.GoIcons = icons->gameObject();
    // The chip frame gets no ImgWIcon; its packages are pictured by PackIcons.
    if (weapon) {
        engine::Image* w = HudLook::Picture("ImgWIcon", icons, {{0, 0}, {180, 90}});
        w->SetPreserveAspect(true);  // a weapon's round icon is not stretched into the wide slot
        frame.ImgWIcon = w;
    }
    return frame;
}

// A weapon package is pictured by its weapon's icon in the weapon frame; the starter and chip packages
// get a picture of their own in the same place, shown only for the package on display.
void PackIcons(UIPopup_PackageProduct& popup, engine::Transform* box) {
    const SpriteResBundle* sprites = Sprites();
    // Walks the enum by number, so every value from FirstPack to ChipPack_3 gets a picture. A
    // package added between the two is included without a change here.
    for (int id = static_cast<int>(PackageType::FirstPack); id <= static_cast<int>(PackageType::ChipPack_3); ++id) {
        const auto package = static_cast<PackageType>(id);
        // Only the first pack shows the gem icon; the rest of the range shows the chip icon.
        const GoodsType goods = package == PackageType::FirstPack ? GoodsType::Gem : GoodsType::Chip;
        engine::Image* icon = HudLook::Picture(engine::Format::String("PackIcon_{0}", id), box, {{0, 200}, {90, 90}},
                                               sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
        icon->SetPreserveAspect(true);
        icon->gameObject()->SetActive(false);
        // Stored together with its package, so the popup can find the picture by package and need
        // not rely on the order.
        popup.PackIcons.push_back({package, icon->gameObject()});
    }
}

// The offer of one package at a time: the same labels, frames and buy button serve all packages,
// so nothing here depends on which one is shown.
UIPopup_PackageProduct* PackagePopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupPackageProduct", root, {900, 980}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_PackageProduct>();
    popup->TxtPackageName = HudLook::Label("TxtPackageName", box, {{0, 420}, {700, 80}}, 50, HudLook::Gold);
    // Measured from the centre of the box: 400 + 42 = 442 stays just inside its half width of 450.
    // ChancePopup places its close button from the corner instead.
    LobbyLook::MarkButton("BtnClose", box, {{400, 440}, {84, 84}}, LobbyLook::Grey, "X", "UIPopup_PackageProduct.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    engine::Image* rate = HudLook::Panel("EffRate", box, {{300, 300}, {200, 70}}, LobbyLook::Red);
    popup->TxtEffRate = HudLook::Label("TxtEffRate", rate->transform(), {{0, 0}, {196, 66}}, 30, HudLook::Ink);
    popup->PackFrameChip = Frame(box, "PackFrameChip", false);
    popup->PackFrameWeapon = Frame(box, "PackFrameWeapon", true);
    // Called after both frames, so these pictures lie over the frames' icon place at y 200.
    PackIcons(*popup, box);
    engine::Image* limit = HudLook::Panel("LimitTime", box, {{0, -250}, {480, 50}}, {0, 0, 0, 0.4f});
    // The caption covers -230 to -10 and the time 0 to 220, so the two do not touch inside the 480
    // wide bar.
    HudLook::StaticLabel("Label", limit->transform(), {{-120, 0}, {220, 46}}, 24, HudLook::SoftInk, kTxtLimited);
    popup->TxtLimitTime = HudLook::Label("TxtLimitTime", limit->transform(), {{110, 0}, {220, 46}}, 28, HudLook::Ink);
    engine::Image* buy = LobbyLook::TextButton("BtnBuy", box, {{0, -380}, {420, 110}}, LobbyLook::Green, -1, 0, "UIPopup_PackageProduct.OnClickBuy",
                                               [popup] { popup->OnClickBuy(); });
    // The price is the button's only text, so there is no fixed caption on it.
    popup->TxtPrice = HudLook::Label("TxtPrice", buy->transform(), {{0, 0}, {410, 100}}, 44, HudLook::Ink);
    popup->GoPlatformBonus = HudLook::Panel("GoPlatformBonus", box, {{-330, 300}, {140, 50}}, LobbyLook::Green)->gameObject();
    return popup;
}

// Like the package popup but for a single product, so it needs no frames to switch between, no
// package pictures and no time limit.
UIPopup_AdFreeProduct* AdFreePopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupAdFreeProduct", root, {880, 860}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_AdFreeProduct>();
    popup->TxtPackageName = HudLook::Label("TxtPackageName", box, {{0, 360}, {700, 80}}, 50, HudLook::Gold);
    LobbyLook::MarkButton("BtnClose", box, {{390, 380}, {84, 84}}, LobbyLook::Grey, "X", "UIPopup_AdFreeProduct.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    HudLook::StaticLabel("TxtRemoveAds", box, {{0, 260}, {700, 60}}, 36, HudLook::Ink, kTxtRemoveAds);
    engine::Image* rate = HudLook::Panel("EffRate", box, {{300, 180}, {200, 70}}, LobbyLook::Red);
    popup->TxtEffRate = HudLook::Label("TxtEffRate", rate->transform(), {{0, 0}, {196, 66}}, 30, HudLook::Ink);
    const SpriteResBundle* sprites = Sprites();
    // The cells sit directly on the box, as this popup has just one layout. At -150 and 150 with a
    // width of 260 they leave 40 between them.
    auto cell = [&](const char* name, float x, GoodsType goods) {
        engine::Image* back = HudLook::Panel(name, box, {{x, -20}, {260, 260}}, HudLook::Card, HudLook::Edge);
        HudLook::Picture("Icon", back->transform(), {{0, 36}, {120, 120}}, sprites != nullptr ? sprites->GetItemIcon(goods) : nullptr);
        return HudLook::Label("TxtCnt", back->transform(), {{0, -84}, {250, 56}}, 36, HudLook::Ink);
    };
    popup->TxtGemCnt = cell("Gem", -150, GoodsType::Gem);
    popup->TxtGoldCnt = cell("Gold", 150, GoodsType::Gold);
    engine::Image* buy = LobbyLook::TextButton("BtnBuy", box, {{0, -300}, {420, 110}}, LobbyLook::Green, -1, 0, "UIPopup_AdFreeProduct.OnClickBuy",
                                               [popup] { popup->OnClickBuy(); });
    popup->TxtPrice = HudLook::Label("TxtPrice", buy->transform(), {{0, 0}, {410, 100}}, 44, HudLook::Ink);
    return popup;
}

// One chest model: a body and a lid, coloured by kind, with its opening animation.
GachaChestAnimation* Chest(UICtrl_3DGacha* ctrl, engine::Transform* stage, const char* name, const engine::Color& body,
                           const engine::Color& trim) {
    // The root carries the animation, so the scale punch takes the shadow, the body and the lid
    // along.
    engine::RectTransform* root = HudLook::Rect(name, stage, {{0, 0}, {420, 360}});
    HudLook::Picture("Shadow", root, {{0, -190}, {460, 70}}, HudLook::DiscSprite({0, 0, 0, 0.45f}));
    HudLook::Panel("Body", root, {{0, -60}, {400, 240}}, body, trim);
    HudLook::Panel("Band", root, {{0, -60}, {60, 240}}, trim);
    // The hinge: a tiny rect on the body's upper left corner, since the body is 400 by 240 around
    // (0, -60). The animation turns this rect, and the lid swings about that corner instead of
    // about its own centre.
    engine::RectTransform* lidPivot = HudLook::Rect("LidPivot", root, {{-200, 60}, {1, 1}});
    // Seen from the hinge, (200, 50) puts the lid's centre at (0, 110) of the chest. Its lower
    // edge lies at 55, so it overlaps the body's top edge by 5 and leaves no slit.
    engine::Image* lid = HudLook::Panel("Lid", lidPivot, {{200, 50}, {420, 110}}, body, trim);
    // A child of the lid, so it lifts with it when the chest opens.
    HudLook::Panel("Lock", lid->transform(), {{0, -40}, {70, 70}}, trim);
    auto* anim = root->gameObject()->AddComponent<GachaChestAnimation>();
    anim->Lids.push_back(lidPivot);
    // The controller gets the same hinge as the animation. Its array follows the order of the
    // Chest calls in ChestView, so reordering those calls changes which entry belongs to which
    // chest.
    ctrl->TransChestTopArr.push_back(lidPivot);
    // All chests of the stage stand on one spot, so each starts hidden.
    root->gameObject()->SetActive(false);
    return anim;
}

// The screen on which a chest is shown and opened: backdrop first, then the glow, then the stage
// with the chests in front.
UICtrl_3DGacha* ChestView(engine::Transform* canvas) {
    engine::RectTransform* root = HudLook::Fill("CtrlGacha", canvas);
    // Takes the touches, so the screens underneath cannot be used while a chest is on show.
    HudLook::Panel("Backdrop", root, {{0, 0}, {1080, 1920}}, {0.03f, 0.03f, 0.06f, 0.92f})->SetRaycastTarget(true);
    HudLook::Picture("Glow", root, {{0, 280}, {900, 900}}, HudLook::DiscSprite({1.0f, 0.85f, 0.4f, 0.12f}, 450));
    auto* ctrl = root->gameObject()->AddComponent<UICtrl_3DGacha>();
    // The chests share this parent, so one shake component moves whichever is visible while the
    // backdrop and the glow stay still.
    engine::RectTransform* stage = HudLook::Rect("Stage", root, {{0, 300}, {500, 420}});
    auto* shake = stage->gameObject()->AddComponent<OstraTweenShakePosition>();
    shake->Strength = 14.0f;
    // The controller's own constant, so the shake lasts as long as the controller counts on.
    shake->Duration = UICtrl_3DGacha::ShakeSeconds;
    shake->Vibrato = 18;
    ctrl->OtwShake = shake;
    // Two looks for each kind of chest, normal and special. The order also fixes the entries of
    // TransChestTopArr: chips 0 and 1, equipment 2 and 3, weapons 4 and 5.
    ctrl->AnimChipNormal = Chest(ctrl, stage, "ChipNormal", {0.36f, 0.28f, 0.62f, 1}, {0.75f, 0.7f, 0.9f, 1});
    ctrl->AnimChipSpecial = Chest(ctrl, stage, "ChipSpecial", {0.55f, 0.22f, 0.7f, 1}, {1.0f, 0.84f, 0.25f, 1});
    ctrl->AnimEquipNormal = Chest(ctrl, stage, "EquipNormal", {0.5f, 0.32f, 0.16f, 1}, {0.8f, 0.8f, 0.82f, 1});
    ctrl->AnimEquipSpecial = Chest(ctrl, stage, "EquipSpecial", {0.75f, 0.42f, 0.08f, 1}, {1.0f, 0.84f, 0.25f, 1});
    ctrl->AnimWeaponNormal = Chest(ctrl, stage, "WeaponNormal", {0.25f, 0.35f, 0.45f, 1}, {0.8f, 0.85f, 0.9f, 1});
    ctrl->AnimWeaponSpecial = Chest(ctrl, stage, "WeaponSpecial", {0.6f, 0.14f, 0.16f, 1}, {1.0f, 0.84f, 0.25f, 1});
    // Switched off once everything is in place; the screen appears only when it is activated.
    root->gameObject()->SetActive(false);
    return ctrl;
}

// Gives an object the tween that makes it grow from nothing to full size. The z scale stays at 1.
OstraTweenScale* Pop(engine::GameObject* object) {
    auto* pop = object->AddComponent<OstraTweenScale>();
    pop->StartScale = {0.0f, 0.0f, 1.0f};
    pop->EndScale = {1.0f, 1.0f, 1.0f};
    pop->Duration = 0.25f;
    // OutBack goes a little beyond full size before settling, which gives the pop.
    pop->EaseType = engine::Ease::OutBack;
    return pop;
}

UIPopup_ShopGachaRes* ResultPopup(engine::Transform* canvas) {
    // No dimmed cover: the opened chest stays in view above the slots.
    engine::RectTransform* root = HudLook::Fill("PopupGachaResult", canvas);
    auto* popup = root->gameObject()->AddComponent<UIPopup_ShopGachaRes>();
    HudLook::StaticLabel("TxtTitle", root, {{0, 680}, {900, 90}}, 64, HudLook::Gold, kTxtRewards);
    // The single card of a weapon result. It covers the same area as the two grids below, so a
    // weapon and a set of slots are not meant to be visible together.
    engine::Image* card = HudLook::Panel("ImgWSlotBg", root, {{0, -300}, {420, 420}}, HudLook::Card, HudLook::Gold);
    popup->ImgWSlotBg = card;
    popup->ImgWIcon = HudLook::Picture("ImgWIcon", card->transform(), {{0, 40}, {340, 170}});
    popup->ImgWIcon->SetPreserveAspect(true);
    popup->TxtWName = HudLook::Label("TxtWName", card->transform(), {{0, -150}, {400, 70}}, 40, HudLook::Ink);
    // The returned tween is not stored here, unlike those of the slots.
    Pop(card->gameObject());
    const SpriteResBundle* sprites = Sprites();
    engine::RectTransform* chipGrid = HudLook::Rect("GoChipSlotGrid", root, {{0, -360}, {1000, 560}});
    popup->GoChipSlotGrid = chipGrid->gameObject();
    // Lies exactly on the chip grid; one of the two is shown, according to what the chest gave.
    engine::RectTransform* equipGrid = HudLook::Rect("GoEquipSlotGrid", root, {{0, -360}, {1000, 560}});
    popup->GoEquipSlotGrid = equipGrid->gameObject();
    // Ten slots are made once for each grid and reused for every result.
    for (int i = 0; i < 10; ++i) {
        // Two rows of five. i % 5 is the column and the integer i / 5 the row: slot 0 lies at
        // (-400, 120), slot 4 at (400, 120) and slot 5 at (-400, -120). Slots of 180 by 220 at
        // steps of 200 and 240 leave 20 both ways.
        const glm::vec2 at{-400.0f + static_cast<float>(i % 5) * 200.0f, 120.0f - static_cast<float>(i / 5) * 240.0f};
        engine::Image* chip = HudLook::Panel(engine::Format::String("ChipSlot_{0}", i + 1), chipGrid, {at, {180, 220}}, HudLook::Card, HudLook::Edge);
        auto* chipSlot = chip->gameObject()->AddComponent<UICtrl_ChipGachaSlot>();
        chipSlot->ImgSlotBg = chip;
        HudLook::Picture("Icon", chip->transform(), {{0, 30}, {120, 120}}, sprites != nullptr ? sprites->GetItemIcon(GoodsType::Chip) : nullptr);
        chipSlot->TxtCnt = HudLook::Label("TxtCnt", chip->transform(), {{0, -74}, {170, 56}}, 36, HudLook::Ink);
        // Each slot keeps its own tween, so the popup can start them separately.
        chipSlot->OtwScale = Pop(chip->gameObject());
        popup->ChipSlotList.push_back(chipSlot);

        engine::Image* equip = HudLook::Panel(engine::Format::String("EquipSlot_{0}", i + 1), equipGrid, {at, {180, 220}}, HudLook::Card);
        auto* equipSlot = equip->gameObject()->AddComponent<UICtrl_EquipGachaSlot>();
        // The panel itself is the slot's background picture, so its look can change with the
        // piece.
        equipSlot->ImgBg = equip;
        equipSlot->ImgIcon = HudLook::Picture("ImgIcon", equip->transform(), {{0, 16}, {140, 140}});
        equipSlot->ImgGrade = HudLook::Picture("ImgGrade", equip->transform(), {{0, -80}, {120, 48}});
        equipSlot->OtwScale = Pop(equip->gameObject());
        popup->EquipSlotList.push_back(equipSlot);
    }
    // Its upper edge at -660 stays 20 below the grids, which end at -640.
    engine::Image* close = LobbyLook::TextButton("GoCloseBtn", root, {{0, -720}, {420, 120}}, LobbyLook::Blue, kTxtClose, 44,
                                                 "UIPopup_ShopGachaRes.OnClickClose", [popup] { popup->OnClickClose(); });
    popup->GoCloseBtn = close->gameObject();
    // Hidden on its own as well as with the popup, so activating the popup does not yet offer the
    // way out.
    close->gameObject()->SetActive(false);
    (void)kTxtBuy;
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

// One button per package at the left of the tab. They are all made here, and which of them appear
// is decided elsewhere through PackageBtnList.
void ShopPopupsScene::BuildPackageButtons(UISubPanel_Battle& battle, engine::Transform* tab) {
    const SpriteResBundle* sprites = Sprites();
    // Walks the enum by number from the first package to the last, so a button is made for every
    // value in between.
    for (int id = static_cast<int>(PackageType::FirstPack); id <= static_cast<int>(PackageType::WPack_Gatling_2); ++id) {
        // Needs the weapon packages to follow all others in the enum; a package of another kind
        // placed after WPack_ShotGun would be treated as a weapon package.
        const bool weapon = id >= static_cast<int>(PackageType::WPack_ShotGun);
        // Two places, one per group. At a height of 150 they span -355 to -205 and -515 to -365,
        // so 10 stays free between them.
        const float y = weapon ? -440.0f : -280.0f;
        engine::Image* back = HudLook::Panel(engine::Format::String("PackageBtn_{0}", id), tab, {{-440, y}, {170, 150}},
                                             {0.3f, 0.16f, 0.36f, 0.95f}, HudLook::Gold);
        auto* button = back->gameObject()->AddComponent<UICtrl_PackageBtn>();
        button->PackType = static_cast<PackageType>(id);
        HudLook::Button(*back->gameObject(), "UICtrl_PackageBtn.OnClickOpenPackage", [button] { button->OnClickOpenPackage(); });
        HudLook::Picture("Icon", back->transform(), {{0, 30}, {70, 70}},
                         sprites != nullptr ? sprites->GetItemIcon(weapon ? GoodsType::Chip : GoodsType::Gem) : nullptr);
        // Inside the frame's edge: a long name (Japanese) shrinks rather than running over it.
        HudLook::StaticLabel("TxtName", back->transform(), {{0, -22}, {150, 34}}, 20, HudLook::Ink, 30101 + (id - 5001));
        button->TxtTime = HudLook::Label("TxtTime", back->transform(), {{0, -54}, {150, 32}}, 22, HudLook::Gold);
        // The buttons of a group lie on one spot, so all start hidden.
        back->gameObject()->SetActive(false);
        battle.PackageBtnList.push_back(button);
    }
}

// The popups become children of the given root in this order, so a later one would draw over an
// earlier one.
void ShopPopupsScene::BuildLobbyPopups(UIPanel_Lobby& lobby, engine::Transform* root) {
    lobby.PopupGachaInfo = ChancePopup(root);
    lobby.PopupPackageProduct = PackagePopup(root);
    lobby.PopupAdFreeProduct = AdFreePopup(root);
}

// The result is built after the chest screen on the same canvas, so its slots draw over the
// backdrop. Swapping the two calls would put them behind it.
void ShopPopupsScene::BuildChestScreens(GameUIManager& ui, engine::Transform* canvas) {
    ui.CtrlGacha = ChestView(canvas);
    ui.PopupGachaResult = ResultPopup(canvas);
}
