/*
 * Builds the equipment tab and its three popups in code. Build makes one UISubPanel_Equipment with
 * two full-size frames, one for wearing and one for crafting, above mode buttons, filters and a
 * grid that both share. The helpers store their widgets in the component and bind clicks to it,
 * and Square is the common piece behind worn parts, craft places and the grid. Grid squares are
 * not built here: the tab gets a MakeSlot function and creates them when it needs them.
 * BuildPopups is a separate step that writes its results into the lobby panel.
 */
#include "ui/lobby/EquipmentTabScene.h"

#include <string>
#include <tuple>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UIListItem_EquipSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_EGradeUpSucc.h"
#include "ui/lobby/UIPopup_EInfo.h"
#include "ui/lobby/UIPopup_PStat.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "widgets/tween/OstraTweenColor.h"
#include "widgets/tween/OstraTweenPosition.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Caption indices for buttons and static labels.
constexpr int kTxtEquip = 40018;
constexpr int kTxtUnequip = 40019;
constexpr int kTxtLevelUp = 40020;
constexpr int kTxtMerge = 40021;
constexpr int kTxtClose = 40044;
constexpr int kTxtCombatPower = 40053;
constexpr int kTxtMaxLevel = 40056;
constexpr int kTxtStats = 40072;
constexpr int kTxtSetEffect = 40073;
// Start of a run of six: 40300 is the "all" filter and 40301 to 40305 are the part types. Filters
// adds its loop index and WornSlots adds 1 to 5, so the order of these texts matters in both
// places.
constexpr int kTxtFilterAll = 40300;
constexpr int kTxtEmptyList = 40306;
constexpr int kTxtCraftHint = 40307;
constexpr int kTxtGradeUp = 40308;
constexpr int kTxtLevelCap = 40309;
constexpr int kTxtNewSetEffect = 40310;
constexpr int kTxtMaterials = 40313;
constexpr int kTxtResult = 40314;
constexpr float kSquare = 190.0f;
// Distance between grid columns; with 190 wide squares it leaves 20 between neighbours.
constexpr float kColumnStep = 210.0f;
const engine::Color kEquippedMark{0.2f, 0.75f, 0.35f, 1.0f};

// One equipment square with its background, icon, level, equipped mark and dots, bound to its click.
UIListItem_EquipSlot* Square(const std::string& name, engine::Transform* parent, const Place& place) {
    engine::Image* back = HudLook::Panel(name, parent, place, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UIListItem_EquipSlot>();
    slot->ImgBg = back;
    // Everything inside the square is a fraction of its width, so the same code serves the sizes
    // 170, 190 and 200. At 190 the icon is about 118 wide and the level text has size 30, as the
    // cast cuts 30.4.
    const float s = place.Size.x;
    slot->ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{0, 10}, {s * 0.62f, s * 0.62f}});
    slot->TxtLevel = HudLook::Label("TxtLevel", back->transform(), {{0, -s * 0.36f}, {s - 10, s * 0.22f}}, static_cast<int>(s * 0.16f),
                                    HudLook::Ink);
    // The mark's centre is 0.36 of the width from the middle and it reaches 0.12 further, so it
    // ends at 0.48 and stays just inside the square's corner.
    engine::Image* worn = HudLook::Panel("GoEquipped", back->transform(), {{-s * 0.36f, s * 0.36f}, {s * 0.24f, s * 0.24f}}, kEquippedMark);
    HudLook::Label("Mark", worn->transform(), {{0, 0}, {s * 0.24f, s * 0.24f}}, static_cast<int>(s * 0.16f), HudLook::Ink,
                   TextAnchor::MiddleCenter, "E");
    slot->GoEquipped = worn->gameObject();
    // The mark starts hidden; whoever puts a piece on the square has to switch it on.
    slot->GoEquipped->SetActive(false);
    slot->GoRedDot = LobbyLook::RedDot(back->transform(), {s * 0.4f, s * 0.4f});
    slot->GoGreenDot = HudLook::Picture("GoGreenDot", back->transform(), {{s * 0.4f, -s * 0.4f}, {30, 30}},
                                        HudLook::DiscSprite({0.2f, 0.85f, 0.35f, 1.0f}))
                           ->gameObject();
    slot->GoGreenDot->SetActive(false);
    // The click goes to the square's own component, so this function needs to know nothing about
    // the place the square is used in.
    HudLook::Button(*back->gameObject(), "UIListItem_EquipSlot.OnClickSlot", [slot] { slot->OnClickSlot(); });
    return slot;
}

// A frame square that stays when the square on it is empty (worn parts, craft places).
UIListItem_EquipSlot* FramedSquare(const std::string& name, engine::Transform* parent, glm::vec2 at, float size, int captionIndex) {
    // The frame is 12 units larger than the square, which leaves a border of 6 all round.
    engine::Image* frame = HudLook::Panel(name + "Frame", parent, {at, {size + 12, size + 12}}, {0.05f, 0.06f, 0.1f, 0.8f}, HudLook::Edge);
    // A negative index means no caption. Otherwise the caption fills the frame's middle and is
    // visible while no square covers it; its text size for a 190 square is 28.
    if (captionIndex >= 0) {
        HudLook::StaticLabel("Caption", frame->transform(), {{0, 0}, {size, size}}, static_cast<int>(size * 0.15f), HudLook::SoftInk, captionIndex);
    }
    // The square sits on the frame as a child, after the caption. Switching the square off
    // therefore uncovers frame and caption, and its position is relative to the frame.
    return Square(name, frame->transform(), {{0, 0}, {size, size}});
}

// Places the five worn parts, three down the left side and two down the right. The middle of the
// frame stays free of them.
void WornSlots(UISubPanel_Equipment* tab, engine::Transform* frame) {
    UISubPanel_Equipment::EquipSlotBundle& b = tab->EquipSlots;
    b.EquipSlot_Head = FramedSquare("EquipSlot_Head", frame, {-390, 560}, kSquare, kTxtFilterAll + 1);
    b.EquipSlot_Armor = FramedSquare("EquipSlot_Armor", frame, {-390, 340}, kSquare, kTxtFilterAll + 2);
    b.EquipSlot_Pants = FramedSquare("EquipSlot_Pants", frame, {-390, 120}, kSquare, kTxtFilterAll + 3);
    b.EquipSlot_Glove = FramedSquare("EquipSlot_Glove", frame, {390, 450}, kSquare, kTxtFilterAll + 4);
    b.EquipSlot_Shoes = FramedSquare("EquipSlot_Shoes", frame, {390, 230}, kSquare, kTxtFilterAll + 5);
}

// Builds the combat power box, the floating text for a change in power with its two tweens, and
// the button to the detailed stats.
void PowerBox(UISubPanel_Equipment* tab, engine::Transform* frame) {
    engine::Image* box = HudLook::Panel("CombatPower", frame, {{170, 760}, {560, 110}}, {0.05f, 0.06f, 0.1f, 0.85f}, HudLook::Gold);
    HudLook::StaticLabel("Caption", box->transform(), {{-130, 0}, {280, 90}}, 30, HudLook::SoftInk, kTxtCombatPower);
    tab->TxtCombatPower.push_back(HudLook::Label("TxtCombatPower", box->transform(), {{130, 0}, {280, 90}}, 50, HudLook::Gold));
    // The change text hangs on the frame and not in the box, so it can rise over the box. It
    // starts fully clear.
    tab->TxtPowerDelta = HudLook::Label("TxtPowerDelta", frame, {{300, 680}, {300, 70}}, 44, engine::Colors::Clear);
    auto* fade = tab->TxtPowerDelta->gameObject()->AddComponent<OstraTweenColor>();
    fade->Duration = 1.2f;
    fade->Loop = 1;
    fade->EaseType = engine::Ease::InQuad;
    // Both ends of the fade are clear, so playing it as built shows nothing; a visible change
    // needs its colours set first.
    fade->StartColor = fade->EndColor = engine::Colors::Clear;
    tab->OtwFadePowerDelta = fade;
    auto* rise = tab->TxtPowerDelta->gameObject()->AddComponent<OstraTweenPosition>();
    // The rise starts at the label's own place and goes up by 80. Start has to match the label's
    // position above, or the text would jump when the tween begins. Duration and loop count equal
    // those of the fade, so the two stay in step.
    rise->StartPosition = {300, 680, 0};
    rise->EndPosition = {300, 760, 0};
    rise->Duration = 1.2f;
    rise->Loop = 1;
    tab->OtwPosPowerDelta = rise;
    LobbyLook::TextButton("BtnStatDetail", frame, {{-390, 760}, {220, 96}}, LobbyLook::Blue, kTxtStats, 34,
                          "UISubPanel_Equipment.OnClickStatDetail", [tab] { tab->OnClickStatDetail(); });
}

// Builds the craft view: the piece before and after on the left and right, the two materials
// between and below them, the hint or the details under those, and the merge button at the bottom.
void CraftFrame(UISubPanel_Equipment* tab, engine::Transform* frame) {
    engine::Image* title = HudLook::Panel("TitleBack", frame, {{0, 770}, {1000, 100}}, {0.05f, 0.06f, 0.1f, 0.85f}, HudLook::Edge);
    tab->TxtEquipName.push_back(HudLook::Label("TxtEquipName", title->transform(), {{0, 0}, {960, 90}}, 44, HudLook::Gold));
    // The target and material places have no caption; the result place is captioned so that it can
    // be told apart while empty.
    tab->EquipSlot_CraftBefore = FramedSquare("EquipSlot_CraftBefore", frame, {-300, 580}, 200, -1);
    tab->EquipSlot_CraftAfter = FramedSquare("EquipSlot_CraftAfter", frame, {300, 580}, 200, kTxtResult);
    HudLook::Label("Arrow", frame, {{0, 580}, {200, 120}}, 90, HudLook::Gold, TextAnchor::MiddleCenter, ">");
    HudLook::StaticLabel("MaterialsCaption", frame, {{0, 455}, {600, 50}}, 30, HudLook::SoftInk, kTxtMaterials);
    tab->EquipSlot_CraftMat_1 = FramedSquare("EquipSlot_CraftMat_1", frame, {-120, 340}, 170, -1);
    tab->EquipSlot_CraftMat_2 = FramedSquare("EquipSlot_CraftMat_2", frame, {120, 340}, 170, -1);
    // Each glow is 24 larger than its square, 200 to 224 and 170 to 194, so it shows 6 beyond the
    // frame on each side. The tuples must all deduce to the same type for the braced list, which
    // is why the sizes are written as floats.
    for (auto [name, at, size] : {std::tuple{"GlowBefore", glm::vec2{-300, 580}, 224.0f}, std::tuple{"GlowMat1", glm::vec2{-120, 340}, 194.0f},
                                  std::tuple{"GlowMat2", glm::vec2{120, 340}, 194.0f}}) {
        engine::Image* glow = HudLook::Panel(name, frame, {at, {size, size}}, engine::Colors::Clear, HudLook::Gold);
        // The order is fixed by the list above: entry 0 is the target, 1 and 2 are the materials.
        // Code that uses the array by index relies on it.
        tab->GoEmptySlotGlow.push_back(glow->gameObject());
    }
    // The hint stands where GoCraftInfo stands, so the two are alternatives: one to explain the
    // craft, the other to describe a chosen piece.
    tab->GoCraftTutorial = HudLook::StaticLabel("GoCraftTutorial", frame, {{0, 190}, {960, 110}}, 30, HudLook::SoftInk, kTxtCraftHint)->gameObject();
    // One parent for the level cap and the description, so they appear and vanish together.
    engine::RectTransform* info = HudLook::Rect("GoCraftInfo", frame, {{0, 190}, {1000, 130}});
    HudLook::StaticLabel("CapCaption", info, {{-300, 36}, {320, 50}}, 28, HudLook::SoftInk, kTxtMaxLevel);
    tab->TxtMaxLvBefore = HudLook::Label("TxtMaxLvBefore", info, {{-60, 36}, {120, 50}}, 34, HudLook::Ink);
    HudLook::Label("CapArrow", info, {{20, 36}, {60, 50}}, 34, HudLook::Gold, TextAnchor::MiddleCenter, ">");
    tab->TxtMaxLvAfter = HudLook::Label("TxtMaxLvAfter", info, {{100, 36}, {120, 50}}, 34, HudLook::Gold);
    tab->TxtEquipDesc = HudLook::Label("TxtEquipDesc", info, {{0, -30}, {960, 64}}, 26, HudLook::Ink);
    tab->GoCraftInfo = info->gameObject();

    // Both looks of the merge button are made once and kept by the tab, so changing the state is a
    // matter of swapping the sprite. The button itself starts in the grey look.
    tab->SprCraftBtn = HudLook::FrameSprite({0.9f, 0.55f, 0.1f, 1.0f}, {1.0f, 0.85f, 0.4f, 1.0f});
    tab->SprCraftBtnDim = HudLook::FrameSprite(LobbyLook::Grey, HudLook::Edge);
    // Built before the button so that it lies behind it. Being 410 by 116 against 380 by 100, it
    // shows 15 at the sides and 8 above and below.
    engine::Image* glow = HudLook::Panel("GoCraftBtnEff_Glow", frame, {{0, 70}, {410, 116}}, {1.0f, 0.8f, 0.3f, 0.3f});
    tab->GoCraftBtnEff_Glow = glow->gameObject();
    engine::Image* button = LobbyLook::TextButton("BtnCraft", frame, {{0, 70}, {380, 100}}, LobbyLook::Grey, kTxtMerge, 44,
                                                  "UISubPanel_Equipment.OnClickCraft", [tab] { tab->OnClickCraft(); });
    tab->ImgCraftBtn = button;
    // The raise mark is a child of the button and so grows and shrinks with the pulse.
    tab->GoCraftBtnEff_Raise = HudLook::Label("GoCraftBtnEff_Raise", button->transform(), {{160, 30}, {60, 60}}, 44, HudLook::Gold,
                                              TextAnchor::MiddleCenter, "^")->gameObject();
    auto* pulse = button->gameObject()->AddComponent<OstraTweenScale>();
    pulse->StartScale = glm::vec3(1.0f);
    // At 1.06 the button measures about 403 by 106, still smaller than the glow behind it, so a
    // rim of glow remains at the peak.
    pulse->EndScale = glm::vec3(1.06f);
    pulse->Duration = 0.5f;
    pulse->Loop = -1;
    pulse->LoopType = engine::LoopType::Yoyo;
    tab->OtwScaleCraftBtn = pulse;
}

// These buttons hang on the tab's root and not in a frame. When one frame is swapped for the other
// they stay on screen, so there is a way back from either mode.
void ModeButtons(UISubPanel_Equipment* tab, engine::Transform* root) {
    LobbyLook::TextButton("BtnEquipMode", root, {{-260, -40}, {400, 100}}, {0.14f, 0.3f, 0.55f, 1.0f}, kTxtEquip, 40,
                          "UISubPanel_Equipment.OnClickEquipMode", [tab] { tab->OnClickEquipMode(); });
    engine::Image* craft = LobbyLook::TextButton("BtnCraftMode", root, {{260, -40}, {400, 100}}, {0.55f, 0.35f, 0.12f, 1.0f}, kTxtMerge, 40,
                                                 "UISubPanel_Equipment.OnClickCraftMode", [tab] { tab->OnClickCraftMode(); });
    // Near the button's upper right corner, which lies at (200, 50) from its centre.
    tab->GoCraftBtnRedDot = LobbyLook::RedDot(craft->transform(), {186, 36});
}

// Builds the six filter buttons. The array of pointers lets one loop fill the separately named
// fields; its order has to agree with the values of EquipPartType and with the caption indices,
// because the loop index is used for all three.
void Filters(UISubPanel_Equipment* tab, engine::Transform* root) {
    UISubPanel_Equipment::FilterItem* items[] = {&tab->CurrFilter.FilterAll,   &tab->CurrFilter.FilterHead,  &tab->CurrFilter.FilterArmor,
                                                 &tab->CurrFilter.FilterPants, &tab->CurrFilter.FilterGlove, &tab->CurrFilter.FilterShoes};
    for (int i = 0; i < 6; ++i) {
        // Six buttons 176 apart run from -440 to 440; at a width of 168 they leave 8 between them
        // and end at 524, inside the 1080 wide screen area.
        const float x = -440.0f + 176.0f * static_cast<float>(i);
        // The index is captured by value: the handler runs long after the loop variable is gone.
        engine::Image* button = LobbyLook::TextButton(engine::Format::String("BtnFilter_{0}", i), root, {{x, -150}, {168, 80}}, HudLook::Card,
                                                      kTxtFilterAll + i, 28, "UISubPanel_Equipment.OnClickFilter",
                                                      [tab, i] { tab->OnClickFilter(i); });
        engine::Image* mark = HudLook::Panel("GoSelect", button->transform(), {{0, 0}, {168, 80}}, {1.0f, 0.84f, 0.25f, 0.2f}, HudLook::Gold);
        // The loop index becomes the part type directly, so 0 has to be the value for "all" and 1
        // to 5 the parts in the order of the array.
        items[i]->Filter = static_cast<EquipPartType>(i);
        items[i]->GoSelect = mark->gameObject();
    }
}

// Builds the scrolling list without any squares in it and gives the tab what it needs to fill it:
// the scroll component, the content rectangle, the text for an empty list and the MakeSlot
// function.
void Grid(UISubPanel_Equipment* tab, engine::Transform* root) {
    engine::Image* view = HudLook::Panel("ScrRect", root, {{0, -500}, {1080, 600}}, {0.03f, 0.04f, 0.07f, 0.7f});
    view->SetRaycastTarget(true);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // The content hangs from the view's top centre, so a later change of its height moves the
    // lower end and leaves the first row in place. Unlike the view, it gets no height for a number
    // of rows here.
    engine::RectTransform* content = HudLook::Rect("RTransScrContents", view->transform(), {{0, 0}, {1080, 13}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    scroll->SetContent(content);
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(view->transform()));
    tab->ScrRect = scroll;
    tab->RTransScrContents = content;
    // A child of the view and not of the content, so it stays centred whatever the content's
    // height or scroll position is.
    tab->GoEmptySlotListDesc = HudLook::StaticLabel("GoEmptySlotListDesc", view->transform(), {{0, 0}, {900, 100}}, 34, HudLook::SoftInk,
                                                    kTxtEmptyList)->gameObject();
    // Creates the square for a grid index and returns it. A call builds a new object and does not
    // look for an existing one, so the caller has to keep the result. The content pointer is
    // copied into the function, which must not be called once the content is gone.
    tab->MakeSlot = [content](int index) {
        const int column = index % UISubPanel_Equipment::GridColumns;
        const int row = index / UISubPanel_Equipment::GridColumns;
        // Subtracting 2 centres five columns: column 0 stands at -420 and column 4 at 420. The
        // value fits GridColumns only while that is five.
        const float x = (static_cast<float>(column) - 2.0f) * kColumnStep;
        // Margin and row height come from the tab's own constants, so the squares follow when
        // those change; the column step is kept here.
        const float y = -UISubPanel_Equipment::GridMargin - static_cast<float>(row) * UISubPanel_Equipment::GridRowHeight;
        UIListItem_EquipSlot* slot = Square(engine::Format::String("EquipSlot_{0}", index), content, {{x, y}, {kSquare, kSquare}, {0.5f, 1.0f}, {0.5f, 1.0f}});
        // Handed over hidden, so an empty square never flashes up; the caller switches it on once
        // it has something to show.
        slot->gameObject()->SetActive(false);
        return slot;
    };
}

// --- popups ---

UIPopup_EInfo::UICtrl_BaseStat BaseStat(engine::Transform* box, const char* name, float y) {
    engine::Image* back = HudLook::Panel(name, box, {{0, y}, {820, 70}}, HudLook::Card);
    // A plain bundle of pointers returned by value. The widgets belong to the object tree, so
    // copying the bundle into the popup copies no widget.
    UIPopup_EInfo::UICtrl_BaseStat ctrl;
    ctrl.ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{-370, 0}, {56, 56}});
    ctrl.TxtTitle = HudLook::Label("TxtTitle", back->transform(), {{-120, 0}, {420, 60}}, 32, HudLook::SoftInk, TextAnchor::MiddleLeft);
    ctrl.TxtValue = HudLook::Label("TxtValue", back->transform(), {{250, 0}, {280, 60}}, 34, HudLook::Ink, TextAnchor::MiddleRight);
    return ctrl;
}

// Builds one line of the set effects. Dot and lock share the same spot at the left, so they are
// two states of one mark, and the text beside them is the same for both.
UIPopup_EInfo::UICtrl_SpcStat SpcStat(engine::Transform* box, const char* name, float y) {
    engine::RectTransform* line = HudLook::Rect(name, box, {{0, y}, {820, 64}});
    UIPopup_EInfo::UICtrl_SpcStat ctrl;
    ctrl.ImgDot = HudLook::Picture("ImgDot", line, {{-390, 0}, {28, 28}}, HudLook::DiscSprite(engine::Colors::White));
    ctrl.ImgLock = HudLook::Panel("ImgLock", line, {{-390, 0}, {26, 30}}, engine::Colors::White);
    ctrl.TxtStat = HudLook::Label("TxtStat", line, {{30, 0}, {780, 64}}, 26, HudLook::Ink, TextAnchor::MiddleLeft);
    return ctrl;
}

// Builds the popup for a single piece: picture, name and level on top, base stats and set effects
// in the middle, the equip and level-up buttons at the bottom.
UIPopup_EInfo* InfoPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    // The call returns the popup's root and writes the inner box into the pointer. The component
    // goes on the root, so switching off its object hides everything, while the widgets go into
    // the box.
    engine::RectTransform* rect = LobbyLook::Popup("PopupEquipmentInfo", root, {920, 1340}, &box);
    auto* popup = rect->gameObject()->AddComponent<UIPopup_EInfo>();
    LobbyLook::MarkButton("BtnClose", box, {{400, 610}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_EInfo.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    popup->ImgIconBg = HudLook::Panel("ImgIconBg", box, {{-300, 470}, {220, 220}}, HudLook::Card, HudLook::Edge);
    popup->ImgIcon = HudLook::Picture("ImgIcon", popup->ImgIconBg->transform(), {{0, 0}, {150, 150}});
    popup->ImgGrade = HudLook::Picture("ImgGrade", box, {{-300, 330}, {120, 50}});
    popup->TxtName = HudLook::Label("TxtName", box, {{120, 540}, {560, 80}}, 44, HudLook::Gold, TextAnchor::MiddleLeft);
    popup->TxtDesc = HudLook::Label("TxtDesc", box, {{120, 440}, {560, 110}}, 28, HudLook::SoftInk, TextAnchor::UpperLeft);
    popup->TxtLevel.push_back(HudLook::Label("TxtLevel", box, {{120, 350}, {560, 60}}, 36, HudLook::Ink, TextAnchor::MiddleLeft));
    HudLook::StaticLabel("StatsCaption", box, {{0, 250}, {820, 50}}, 30, HudLook::Gold, kTxtStats);
    popup->CtrlBaseStat_1 = BaseStat(box, "CtrlBaseStat_1", 180);
    popup->CtrlBaseStat_2 = BaseStat(box, "CtrlBaseStat_2", 100);
    HudLook::StaticLabel("SetCaption", box, {{0, 20}, {820, 50}}, 30, HudLook::Gold, kTxtSetEffect);
    // The four set effect lines are 70 apart and 64 high, so they end at about -292, clear of the
    // buttons that begin at -460.
    popup->CtrlSpcStat_A = SpcStat(box, "CtrlSpcStat_A", -50);
    popup->CtrlSpcStat_S = SpcStat(box, "CtrlSpcStat_S", -120);
    popup->CtrlSpcStat_SS = SpcStat(box, "CtrlSpcStat_SS", -190);
    popup->CtrlSpcStat_Apex = SpcStat(box, "CtrlSpcStat_Apex", -260);
    // Equip and take off occupy the same place; the popup holds both objects so that it can show
    // the one that fits the piece.
    popup->GoEquipBtn = LobbyLook::TextButton("GoEquipBtn", box, {{-220, -520}, {380, 120}}, LobbyLook::Green, kTxtEquip, 42,
                                              "UIPopup_EInfo.OnClickEquip", [popup] { popup->OnClickEquip(); })
                            ->gameObject();
    popup->GoUnEquipBtn = LobbyLook::TextButton("GoUnEquipBtn", box, {{-220, -520}, {380, 120}}, LobbyLook::Red, kTxtUnequip, 42,
                                                "UIPopup_EInfo.OnClickUnEquip", [popup] { popup->OnClickUnEquip(); })
                              ->gameObject();
    // No built-in caption: the button needs two lines, so the label is moved up by 22 and the
    // price goes below it.
    engine::Image* level = LobbyLook::TextButton("BtnLevelUp", box, {{220, -520}, {380, 120}}, LobbyLook::Blue, -1, 0,
                                                 "UIPopup_EInfo.OnClickLevelUp", [popup] { popup->OnClickLevelUp(); });
    HudLook::StaticLabel("Label", level->transform(), {{0, 22}, {360, 56}}, 36, HudLook::Ink, kTxtLevelUp);
    // The price is gold: its icon goes with it, and hides with it at the cap.
    popup->TxtLevelUpPrice =
        HudLook::Label("TxtLevelUpPrice", level->transform(), {{30, -28}, {190, 46}}, 32, HudLook::Ink, TextAnchor::MiddleLeft);
    // The icon is a child of the price text, which is what ties their visibility together. Its
    // right edge is at -114 and the price box starts at -95, which leaves 19 between them.
    HudLook::GoodsIcon(GoodsType::Gold, popup->TxtLevelUpPrice->transform(), {{-134, 0}, {40, 40}});
    // The cover comes after the label and the price and so lies over them.
    popup->GoLevelUpBtnDim = LobbyLook::DimCover(level->transform(), {380, 120});
    // The text for the level cap stands where the price stands, as its alternative. It is added
    // after the dim cover, so it is still readable when the button is dimmed.
    popup->GoLevelUpComplete = HudLook::StaticLabel("GoLevelUpComplete", level->transform(), {{0, -28}, {360, 46}}, 30, HudLook::Gold,
                                                    kTxtMaxLevel)->gameObject();
    return popup;
}

// Builds the popup shown after a successful merge: the new piece with its grade, the level cap
// before and after, and the set effect it opens.
UIPopup_EGradeUpSucc* GradeUpPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* rect = LobbyLook::Popup("PopupEGradeUpSucc", root, {860, 980}, &box);
    auto* popup = rect->gameObject()->AddComponent<UIPopup_EGradeUpSucc>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 400}, {780, 100}}, 60, HudLook::Gold, kTxtGradeUp);
    engine::Image* iconBack = HudLook::Panel("IconBack", box, {{0, 200}, {240, 240}}, HudLook::Card, HudLook::Gold);
    popup->ImgIcon = HudLook::Picture("ImgIcon", iconBack->transform(), {{0, 0}, {170, 170}});
    popup->ImgGrade = HudLook::Picture("ImgGrade", box, {{0, 50}, {140, 56}});
    HudLook::StaticLabel("CapCaption", box, {{0, -40}, {700, 50}}, 30, HudLook::SoftInk, kTxtLevelCap);
    popup->TxtLvLimitPrev = HudLook::Label("TxtLvLimitPrev", box, {{-120, -110}, {160, 70}}, 48, HudLook::Ink);
    HudLook::Label("Arrow", box, {{0, -110}, {80, 70}}, 48, HudLook::Gold, TextAnchor::MiddleCenter, ">");
    popup->TxtLvLimitNext = HudLook::Label("TxtLvLimitNext", box, {{120, -110}, {160, 70}}, 48, HudLook::Gold);
    // Caption and description share a parent, so the whole block can be left out when a merge
    // opens no new effect.
    engine::RectTransform* unlock = HudLook::Rect("GoUnlockSkill", box, {{0, -240}, {800, 140}});
    HudLook::StaticLabel("Caption", unlock, {{0, 40}, {780, 50}}, 30, HudLook::Gold, kTxtNewSetEffect);
    popup->TxtUnlockSkillDesc = HudLook::Label("TxtUnlockSkillDesc", unlock, {{0, -24}, {780, 80}}, 28, HudLook::Ink);
    popup->GoUnlockSkill = unlock->gameObject();
    popup->GoCloseBtn = LobbyLook::TextButton("GoCloseBtn", box, {{0, -400}, {380, 110}}, LobbyLook::Blue, kTxtClose, 40,
                                              "UIPopup_EGradeUpSucc.OnClickClose", [popup] { popup->OnClickClose(); })
                            ->gameObject();
    return popup;
}

// Builds the list of the player's ten stats. A table drives the loop, so a further stat needs one
// more entry and room in the box.
UIPopup_PStat* StatPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* rect = LobbyLook::Popup("PopupPlayerStat", root, {860, 1060}, &box);
    auto* popup = rect->gameObject()->AddComponent<UIPopup_PStat>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 450}, {700, 90}}, 52, HudLook::Gold, kTxtStats);
    LobbyLook::MarkButton("BtnClose", box, {{370, 470}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_PStat.OnClickClose",
                          [popup] { popup->OnClickClose(); });
    // Text holds the address of the popup's field and not its value, since the label does not
    // exist yet; the loop writes the new label through it. Name labels the object and NameIndex
    // picks the caption.
    const struct {
        engine::Text** Text;
        const char* Name;
        int NameIndex;
    } lines[] = {{&popup->TxtHp, "TxtHp", 1059},           {&popup->TxtAtk, "TxtAtk", 1073},
                 {&popup->TxtRecovery, "TxtRecovery", 1063}, {&popup->TxtSpeed, "TxtSpeed", 1060},
                 {&popup->TxtCriRate, "TxtCriRate", 1062},   {&popup->TxtCriDam, "TxtCriDam", 1061},
                 {&popup->TxtMeleeBonus, "TxtMeleeBonus", 1064}, {&popup->TxtRangeBonus, "TxtRangeBonus", 1065},
                 {&popup->TxtSeEff, "TxtSeEff", 1074},       {&popup->TxtSeResist, "TxtSeResist", 1075}};
    // The lines go down by 84 from 340. The tenth stands at -416 and ends at -453, above the box's
    // lower edge at -530.
    float y = 340.0f;
    for (const auto& line : lines) {
        engine::Image* back = HudLook::Panel(std::string(line.Name) + "Line", box, {{0, y}, {780, 74}}, HudLook::Card);
        HudLook::StaticLabel("Name", back->transform(), {{-170, 0}, {420, 64}}, 30, HudLook::SoftInk, line.NameIndex, TextAnchor::MiddleLeft);
        *line.Text = HudLook::Label(line.Name, back->transform(), {{230, 0}, {280, 64}}, 34, HudLook::Ink, TextAnchor::MiddleRight);
        y -= 84.0f;
    }
    return popup;
}

}  // namespace

// Builds the tab and returns its component, which is created first because the helpers fill its
// fields and capture it in their click handlers.
UISubPanel_Equipment* EquipmentTabScene::Build(engine::Transform* tabs) {
    engine::RectTransform* rect = HudLook::Fill("PnEquipment", tabs);
    auto* tab = rect->gameObject()->AddComponent<UISubPanel_Equipment>();
    // Switched off before it has children, so the tab stays out of sight while it is built and
    // until it is opened.
    rect->gameObject()->SetActive(false);
    engine::RectTransform* equip = HudLook::Fill("GoEquipFrame", rect);
    tab->GoEquipFrame = equip->gameObject();
    PowerBox(tab, equip);
    WornSlots(tab, equip);
    engine::RectTransform* craft = HudLook::Fill("GoCraftFrame", rect);
    tab->GoCraftFrame = craft->gameObject();
    CraftFrame(tab, craft);
    // Both frames fill the tab and overlap, so just one may show; the tab starts in the mode for
    // wearing.
    tab->GoCraftFrame->SetActive(false);
    // The parts from here on hang on the tab itself and are shared by both modes. They come after
    // the frames and so lie over them.
    ModeButtons(tab, rect);
    Filters(tab, rect);
    Grid(tab, rect);
    return tab;
}

// Fills the lobby's three popup pointers, which stay as they were until this runs. The popups
// become children of root in the order of the calls, with the merge result last.
void EquipmentTabScene::BuildPopups(UIPanel_Lobby& lobby, engine::Transform* root) {
    lobby.PopupEquipmentInfo = InfoPopup(root);
    lobby.PopupPlayerStat = StatPopup(root);
    lobby.PopupEGradeUpSucc = GradeUpPopup(root);
}
