/*
 * Builds the attendance, mission, mail and reward popups under the lobby's root and stores them in
 * the lobby panel. Small builders make the repeated parts (mission cards, point reward slots, day
 * slots, the mail cell) with their behaviour components, and the popup builders place them and
 * collect them into the lists the popups work on. Objects that stand for a state, such as glow,
 * selection or completion, are made here and switched off, ready for the components to show. The
 * mail popup makes only one template cell, which LoopScrollMailItem copies on demand.
 */
#include "ui/lobby/MissionPopupsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/LoopScrollMailItem.h"
#include "ui/lobby/UICtrl_AttendanceSlot.h"
#include "ui/lobby/UICtrl_MissionPointRewardSlot.h"
#include "ui/lobby/UIListItem_Mail.h"
#include "ui/lobby/UIListItem_Mission.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/shop/UIPopup_Attendance.h"
#include "ui/shop/UIPopup_Mail.h"
#include "ui/shop/UIPopup_Mission.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "widgets/tween/OstraTweenScale.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Text ids for the labels. kTxtClaim is shared by the buttons of the mission cards, the attendance
// popup and the mail cells, so a change of that id shows in all three.
constexpr int kTxtMissions = 40010;
constexpr int kTxtAttendance = 40011;
constexpr int kTxtDaily = 40012;
constexpr int kTxtWeekly = 40013;
constexpr int kTxtMail = 40014;
constexpr int kTxtClaim = 40026;
constexpr int kTxtClaimed = 40027;
constexpr int kTxtRewards = 40043;
constexpr int kTxtClose = 40044;
constexpr int kTxtMissionPoints = 40066;
constexpr int kTxtNoMail = 31101;

constexpr engine::Color kPointDisc{0.95f, 0.65f, 0.15f, 1.0f};
constexpr engine::Color kTabOn{0.2f, 0.42f, 0.8f, 1.0f};
constexpr engine::Color kTabOff{0.16f, 0.18f, 0.24f, 1.0f};
// Slightly see-through, so the slot's icon and count still show faintly under the completion
// cover.
constexpr engine::Color kDone{0.08f, 0.36f, 0.18f, 0.88f};

// The close button shared by the three list popups, 90 by 90 at the given spot. The handler string
// names the method that onClick calls.
engine::GameObject* CloseMark(engine::Transform* box, glm::vec2 at, const std::string& handler, std::function<void()> onClick) {
    return LobbyLook::MarkButton("BtnClose", box, {at, {90, 90}}, LobbyLook::Grey, "X", handler, std::move(onClick))->gameObject();
}

// --- reward popup

UIPopup_RewardComplete* RewardPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupRewardComplete", root, {760, 820}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_RewardComplete>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 330}, {700, 90}}, 56, HudLook::Gold, kTxtRewards);
    HudLook::Picture("Glow", box, {{0, 60}, {420, 420}}, HudLook::DiscSprite({1.0f, 0.85f, 0.35f, 0.18f}, 420));
    // The grade frame has the same centre as the icon and is larger, 330 against 280, so it shows
    // 25 units around it. It starts hidden and without a sprite.
    engine::Image* grade = HudLook::Picture("ImgGrade", box, {{0, 60}, {330, 330}});
    grade->gameObject()->SetActive(false);
    popup->ImgGrade = grade;
    engine::Image* icon = HudLook::Picture("ImgIcon", box, {{0, 60}, {280, 280}});
    // Grows the icon from a fifth of its size to full size in 0.35 s. OutBack overshoots full size
    // for a moment before settling. Time scale is ignored so that the icon still grows while the
    // game is paused.
    auto* grow = icon->gameObject()->AddComponent<OstraTweenScale>();
    grow->StartScale = glm::vec3(0.2f);
    grow->EndScale = glm::vec3(1.0f);
    grow->Duration = 0.35f;
    grow->EaseType = engine::Ease::OutBack;
    grow->IgnoreTimeScale = true;
    popup->ImgIcon = icon;
    popup->OtwIcon = grow;
    popup->TxtCount = HudLook::Label("TxtCount", box, {{0, -160}, {700, 100}}, 72, HudLook::Ink);
    popup->TxtCount->gameObject()->SetActive(false);
    engine::Image* close = LobbyLook::TextButton("GoCloseBtn", box, {{0, -320}, {380, 110}}, LobbyLook::Blue, kTxtClose, 40,
                                                 "UIPopup_RewardComplete.OnClickClose", [popup] { popup->OnClickClose(); });
    popup->GoCloseBtn = close->gameObject();
    // The button and the count start hidden, and the popup holds both so it can bring them up.
    popup->GoCloseBtn->SetActive(false);
    return popup;
}

// --- missions popup

UIListItem_Mission* MissionItem(engine::Transform* content, int n) {
    // The card's own position is left at zero because the grid on the content places it. The index
    // n only makes the object name unique.
    engine::Image* card = HudLook::Panel("MissionItem_" + std::to_string(n), content, {{0, 0}, {940, 170}}, HudLook::Card, HudLook::Edge);
    auto* item = card->gameObject()->AddComponent<UIListItem_Mission>();
    engine::Image* disc = HudLook::Picture("PointDisc", card->transform(), {{-400, 0}, {110, 110}}, HudLook::DiscSprite(kPointDisc));
    item->TxtPoint = HudLook::Label("TxtPoint", disc->transform(), {{0, 0}, {110, 110}}, 42, HudLook::Ink);
    item->TxtDesc = HudLook::Label("TxtDesc", card->transform(), {{-90, 36}, {500, 70}}, 32, HudLook::Ink, TextAnchor::MiddleLeft);
    item->ImgProgress = HudLook::Bar("ImgProgress", card->transform(), {{-90, -38}, {500, 38}}, {0.3f, 0.75f, 0.4f, 1.0f}, {0.06f, 0.07f, 0.1f, 1.0f});
    // Same place and size as the bar, so the progress figures are written across it.
    item->TxtProgress = HudLook::Label("TxtProgress", card->transform(), {{-90, -38}, {500, 38}}, 26, HudLook::Ink);
    item->ImgRewardIcon = HudLook::Picture("ImgRewardIcon", card->transform(), {{235, 22}, {72, 72}});
    item->TxtRewardCnt = HudLook::Label("TxtRewardCnt", card->transform(), {{235, -44}, {150, 44}}, 28, HudLook::Ink);
    engine::Image* claim = LobbyLook::TextButton("BtnClaim", card->transform(), {{385, 0}, {150, 110}}, LobbyLook::Green, kTxtClaim, 32,
                                                 "UIListItem_Mission.OnClickClaim", [item] { item->OnClickClaim(); });
    item->GoClaimBtnDim = LobbyLook::DimCover(claim->transform(), {150, 110});
    // A child of the claim button with the same size, added after the dim cover, so for a claimed
    // mission the plate hides both the button and its dimming.
    engine::Image* done = HudLook::Panel("GoComplete", claim->transform(), {{0, 0}, {150, 110}}, {0.2f, 0.22f, 0.27f, 1.0f}, HudLook::Edge);
    done->SetRaycastTarget(true);
    HudLook::StaticLabel("Label", done->transform(), {{0, 0}, {146, 100}}, 28, HudLook::SoftInk, kTxtClaimed);
    item->GoComplete = done->gameObject();
    item->GoComplete->SetActive(false);
    return item;
}

// One reward step on the point bar. The same slot class serves both tabs, so period and step are
// stored on it to tell the ten slots apart. The tier is cast straight to MissionPointStep, so the
// numbers the caller passes have to match the values of that enum.
UICtrl_MissionPointRewardSlot* TierSlot(engine::Transform* parent, MissionPeriodType period, int tier, float x) {
    engine::Image* back = HudLook::Panel("PointRewardSlot_" + std::to_string(tier), parent, {{x, -92}, {124, 124}}, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_MissionPointRewardSlot>();
    slot->PeriodType = period;
    slot->PointType = static_cast<MissionPointStep>(tier);
    // Six units larger than the slot on each side, so it shows as a rim around it.
    engine::Image* glow = HudLook::Panel("GoGlow", back->transform(), {{0, 0}, {136, 136}}, {1.0f, 0.84f, 0.25f, 0.25f}, HudLook::Gold);
    glow->gameObject()->SetActive(false);
    slot->GoGlow = glow->gameObject();
    slot->ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{0, 12}, {80, 80}});
    slot->TxtCnt = HudLook::Label("TxtCnt", back->transform(), {{0, -40}, {120, 36}}, 26, HudLook::Ink);
    engine::Image* done = HudLook::Panel("GoComplete", back->transform(), {{0, 0}, {124, 124}}, kDone);
    HudLook::Label("Check", done->transform(), {{0, 0}, {124, 124}}, 72, HudLook::Ink, TextAnchor::MiddleCenter, "V");
    done->gameObject()->SetActive(false);
    slot->GoComplete = done->gameObject();
    HudLook::Button(*back->gameObject(), "UICtrl_MissionPointRewardSlot.OnClickSlot", [slot] { slot->OnClickSlot(); });
    // Hangs on the row and not on the slot, so hiding a slot would leave its percentage standing.
    // Tier 3 gives "60%".
    HudLook::Label("Percent", parent, {{x, -172}, {124, 34}}, 24, HudLook::SoftInk, TextAnchor::MiddleCenter, std::to_string(tier * 20) + "%");
    return slot;
}

// Builds one tab with its button, point rewards and mission list, and records the parts in the
// bundle. Both tabs go through here with the same coordinates for rewards and list, so the two
// sets lie on top of each other and only one is meant to be visible; neither is hidden here. The
// bundle is filled in place and is expected to arrive with empty lists, since slots and cards are
// appended.
void MissionTab(UIPopup_Mission* popup, UIPopup_Mission::MissionCompBundle& bundle, engine::Transform* box, MissionPeriodType period) {
    const bool daily = period == MissionPeriodType::Daily;
    bundle.PeriodType = period;
    // With buttons 470 wide, the daily tab spans -480 to -10 and the weekly one 10 to 480, which
    // leaves a gap of 20 in the middle.
    const float tabX = daily ? -245.0f : 245.0f;
    engine::Image* tab = LobbyLook::TextButton(daily ? "BtnTabDaily" : "BtnTabWeekly", box, {{tabX, 590}, {470, 100}}, kTabOff, -1, 0,
                                               "UIPopup_Mission.OnClickTab", [popup, daily] { popup->OnClickTab(daily); });
    // The selected and the plain face both cover the whole button and carry the same caption, so
    // switching a tab means showing one and hiding the other.
    engine::Image* on = HudLook::Panel("GoTabEnabled", tab->transform(), {{0, 0}, {470, 100}}, kTabOn, HudLook::Gold);
    HudLook::StaticLabel("Label", on->transform(), {{0, 0}, {460, 90}}, 40, HudLook::Ink, daily ? kTxtDaily : kTxtWeekly);
    engine::Image* off = HudLook::Panel("GoTabDisabled", tab->transform(), {{0, 0}, {470, 100}}, kTabOff, HudLook::Edge);
    HudLook::StaticLabel("Label", off->transform(), {{0, 0}, {460, 90}}, 40, HudLook::SoftInk, daily ? kTxtDaily : kTxtWeekly);
    bundle.GoTabEnabled = on->gameObject();
    bundle.GoTabDisabled = off->gameObject();
    // Added after both faces, so it stays on top of whichever is shown.
    bundle.GoTabRedDot = LobbyLook::RedDot(tab->transform(), {205, 32});

    // The slots and percentages hang below this rect: the lowest label ends 189 under its centre,
    // at y 181 in the box, still clear of the list frame, which starts at 120.
    engine::RectTransform* points = HudLook::Rect(daily ? "DailyPointRewards" : "WeeklyPointRewards", box, {{0, 370}, {1000, 300}});
    bundle.GoPointRewards = points->gameObject();
    bundle.TxtRefresh = HudLook::Label("TxtRefresh", points, {{200, 105}, {560, 50}}, 30, HudLook::SoftInk, TextAnchor::MiddleRight);
    HudLook::StaticLabel("PointsLabel", points, {{-250, 105}, {440, 50}}, 30, HudLook::Gold, kTxtMissionPoints, TextAnchor::MiddleLeft);
    engine::Image* disc = HudLook::Picture("PointTotal", points, {{-405, 20}, {120, 120}}, HudLook::DiscSprite(kPointDisc));
    bundle.TxtPoint = HudLook::Label("TxtPoint", disc->transform(), {{0, 0}, {120, 120}}, 44, HudLook::Ink);
    bundle.ImgPointRewardProgress =
        HudLook::Bar("ImgPointRewardProgress", points, {{40, 20}, {730, 40}}, {1.0f, 0.7f, 0.2f, 1.0f}, {0.05f, 0.06f, 0.09f, 1.0f});
    // Starts empty, so no progress is shown before the popup has set real points.
    bundle.ImgPointRewardProgress->SetFillAmount(0.0f);
    for (int tier = 1; tier <= 5; ++tier) {
        // Puts each slot under its own fifth of the bar. The bar is 730 wide around x 40, so it
        // runs from -325 to 405 and a fifth is 146: tier 1 lands at -179, tier 5 at 405, the right
        // end. Moving or resizing the bar means changing both numbers here.
        bundle.PointRewardSlotList.push_back(TierSlot(points, period, tier, -325.0f + 146.0f * static_cast<float>(tier)));
    }

    engine::Image* frame = HudLook::Panel(daily ? "DailyListFrame" : "WeeklyListFrame", box, {{0, -320}, {970, 880}},
                                          {0.05f, 0.06f, 0.09f, 0.9f}, HudLook::Edge);
    bundle.GoListFrame = frame->gameObject();
    engine::RectTransform* viewport = HudLook::Rect("Viewport", frame->transform(), {{0, 0}, {950, 860}});
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // An invisible image that takes pointer hits, so a drag that starts in a gap between cards
    // still reaches the scroll rect on this object.
    engine::Image* catcher = viewport->gameObject()->AddComponent<engine::Image>();
    catcher->SetColor(engine::Colors::Clear);
    catcher->SetRaycastTarget(true);
    // Tied to the top centre of the viewport, so a change of height extends the list downwards and
    // the first card stays at the top.
    engine::RectTransform* content = HudLook::Rect("Content", viewport, {{0, 0}, {940, 860}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    // One column of cards as large as MissionItem makes them. Ten cards need 6 + 10 * 170 + 9 * 12
    // = 1814 units of height, against the 860 of the viewport.
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {940, 170};
    grid->spacing = {0, 12};
    grid->padding.top = 6;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    bundle.GridMissionItem = grid;
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    // Clamped stops the list at its ends without a bounce.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    bundle.ScrRect = scroll;
    // The cards are made once and hidden, so the popup can fill and show them without creating
    // objects. Ten is the number available per tab.
    for (int n = 0; n < 10; ++n) {
        UIListItem_Mission* item = MissionItem(content, n);
        item->gameObject()->SetActive(false);
        bundle.MissionItemList.push_back(item);
    }
}

// The bundles are members of the popup and are passed by reference, so MissionTab writes directly
// into the popup. The component must exist before the tabs are built.
UIPopup_Mission* MissionPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupMission", root, {1010, 1580}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Mission>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 710}, {760, 100}}, 60, HudLook::Gold, kTxtMissions);
    CloseMark(box, {445, 715}, "UIPopup_Mission.OnClickClose", [popup] { popup->OnClickClose(); });
    MissionTab(popup, popup->DailyBundle, box, MissionPeriodType::Daily);
    MissionTab(popup, popup->WeeklyBundle, box, MissionPeriodType::Weekly);
    return popup;
}

// --- attendance popup

UICtrl_AttendanceSlot* DaySlot(engine::Transform* box, int n, glm::vec2 at) {
    // The index counts from 0 and only goes into the object name; the day text is left to the slot
    // component.
    engine::Image* back = HudLook::Panel("AttendanceSlot_" + std::to_string(n), box, {at, {220, 270}}, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_AttendanceSlot>();
    slot->TxtDay = HudLook::Label("TxtDay", back->transform(), {{0, 102}, {210, 50}}, 32, HudLook::Gold);
    slot->ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{0, 6}, {120, 120}});
    slot->TxtCnt = HudLook::Label("TxtCnt", back->transform(), {{0, -90}, {210, 50}}, 34, HudLook::Ink);
    // Larger than the slot by 6 units on each side, which leaves its golden edge visible around
    // the card.
    engine::Image* select = HudLook::Panel("GoSelect", back->transform(), {{0, 0}, {232, 282}}, {1.0f, 0.84f, 0.25f, 0.14f}, HudLook::Gold);
    select->gameObject()->SetActive(false);
    slot->GoSelect = select->gameObject();
    engine::Image* done = HudLook::Panel("GoComplete", back->transform(), {{0, 0}, {220, 270}}, kDone);
    HudLook::Label("Check", done->transform(), {{0, 0}, {220, 270}}, 110, HudLook::Ink, TextAnchor::MiddleCenter, "V");
    done->gameObject()->SetActive(false);
    slot->GoComplete = done->gameObject();
    // The whole card is the button, so a click on the icon or on the count belongs to it as well.
    HudLook::Button(*back->gameObject(), "UICtrl_AttendanceSlot.OnClickSlot", [slot] { slot->OnClickSlot(); });
    return slot;
}

UIPopup_Attendance* AttendancePopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupAttendance", root, {1010, 1160}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Attendance>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 500}, {760, 100}}, 60, HudLook::Gold, kTxtAttendance);
    CloseMark(box, {445, 505}, "UIPopup_Attendance.OnClickClose", [popup] { popup->OnClickClose(); });
    // Seven slots in two rows, four above and three below. Slots are 220 wide and 240 apart, which
    // leaves gaps of 20; the lower row is shifted by half a step to stay centred. The order here
    // becomes the order in SlotArr, and the loop count has to match the number of places.
    const glm::vec2 places[] = {{-360, 250}, {-120, 250}, {120, 250}, {360, 250}, {-240, -50}, {0, -50}, {240, -50}};
    for (int n = 0; n < 7; ++n) popup->SlotArr.push_back(DaySlot(box, n, places[n]));
    engine::Image* receive = LobbyLook::TextButton("BtnReceive", box, {{0, -420}, {460, 130}}, LobbyLook::Green, kTxtClaim, 48,
                                                   "UIPopup_Attendance.OnClickReceive", [popup] { popup->OnClickReceive(); });
    popup->GoReceiveBtnDim = LobbyLook::DimCover(receive->transform(), {460, 130});
    return popup;
}

// --- mail popup

engine::GameObject* MailCellTemplate(engine::Transform* parent) {
    // Builds the one cell that LoopScrollMailItem copies.
    engine::Image* card = HudLook::Panel("MailItem", parent, {{0, 0}, {840, 200}}, HudLook::Card, HudLook::Edge);
    auto* cell = card->gameObject()->AddComponent<UIListItem_Mail>();
    // Frame and icon share a centre, 140 against 110, so the frame shows 15 units around the icon.
    // The count is written across the foot of the frame.
    cell->ImgGrade = HudLook::Picture("ImgGrade", card->transform(), {{-340, 0}, {140, 140}});
    cell->ImgIcon = HudLook::Picture("ImgIcon", card->transform(), {{-340, 0}, {110, 110}});
    cell->TxtCnt = HudLook::Label("TxtCnt", card->transform(), {{-340, -70}, {140, 40}}, 26, HudLook::Ink);
    cell->TxtTitle = HudLook::Label("TxtTitle", card->transform(), {{-20, 55}, {440, 50}}, 32, HudLook::Gold, TextAnchor::MiddleLeft);
    cell->TxtDesc = HudLook::Label("TxtDesc", card->transform(), {{-20, -5}, {440, 60}}, 26, HudLook::Ink, TextAnchor::UpperLeft);
    cell->TxtTime = HudLook::Label("TxtTime", card->transform(), {{-20, -70}, {440, 40}}, 24, HudLook::SoftInk, TextAnchor::MiddleLeft);
    engine::Image* receive = LobbyLook::TextButton("BtnReceive", card->transform(), {{320, 0}, {170, 110}}, LobbyLook::Green, kTxtClaim, 30,
                                                   "UIListItem_Mail.OnClickReceive", [cell] { cell->OnClickReceive(); });
    cell->GoBtnDim = LobbyLook::DimCover(receive->transform(), {170, 110});
    // Hidden so the template itself never appears as a mail; GetObject switches each copy on.
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

// The scroll rect, the mask and the list component sit together on the view object, and the
// content is its child. Cells go into the content while in use and return to the view when pooled.
UIPopup_Mail* MailPopup(engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupMail", root, {940, 1300}, &box);
    auto* popup = popupRect->gameObject()->AddComponent<UIPopup_Mail>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 570}, {700, 100}}, 60, HudLook::Gold, kTxtMail);
    CloseMark(box, {410, 575}, "UIPopup_Mail.OnClickClose", [popup] { popup->OnClickClose(); });
    engine::Image* frame = HudLook::Panel("ListFrame", box, {{0, -50}, {880, 1120}}, {0.05f, 0.06f, 0.09f, 0.9f}, HudLook::Edge);
    engine::RectTransform* view = HudLook::Rect("ScrollMail", frame->transform(), {{0, 0}, {860, 1100}});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = HudLook::Rect("Content", view, {{0, 0}, {860, 1100}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* loop = view->gameObject()->AddComponent<engine::LoopScrollRect>();
    loop->SetContent(content);
    loop->SetViewport(view);
    loop->spacing = 12.0f;
    engine::Text* empty = HudLook::StaticLabel("GoEmpty", frame->transform(), {{0, 0}, {800, 120}}, 40, HudLook::SoftInk, kTxtNoMail);
    // Added after the scroll rect on the same object, because LoopScrollMailItem::Awake looks
    // there for one when LoopScrRect is not set yet.
    auto* list = view->gameObject()->AddComponent<LoopScrollMailItem>();
    list->LoopScrRect = loop;
    list->GoEmpty = empty->gameObject();
    // The template hangs on the box and not on the scroll content, otherwise CollectCells, which
    // also finds hidden cells, would count it as a mail.
    list->item = MailCellTemplate(box);
    popup->ScrollMail = list;
    return popup;
}

}  // namespace

// The reward popup is built last and so comes after the other three among the siblings, which lets
// it lie over the popup a reward was claimed from.
void MissionPopupsScene::Build(UIPanel_Lobby& lobby, engine::Transform* root) {
    lobby.PopupAttendance = AttendancePopup(root);
    lobby.PopupMission = MissionPopup(root);
    lobby.PopupMail = MailPopup(root);
    lobby.PopupRewardComplete = RewardPopup(root);
}
