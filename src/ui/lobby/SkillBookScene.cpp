/*
 * Lays out the skill book, a scrolling page of active skills above weapon skills, and the separate
 * popup with the details of one skill. No layout component is used: positions are computed from
 * shared heights and counted downwards from the top, so y values are negative. The slot helpers
 * create the cards, attach their components and return them, and the builders store them in the
 * popup's lists in display order. BuildBook hands its result over through the lobby, while
 * BuildInfo returns it to the caller.
 */
#include "ui/lobby/SkillBookScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UICtrl_ASkillBookSlot.h"
#include "ui/lobby/UICtrl_WSkillBookItem.h"
#include "ui/lobby/UICtrl_WSkillBookSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UIPopup_SkillBook.h"
#include "ui/lobby/UIPopup_SkillInfo.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

constexpr int kTxtSkillBook = 40038;
constexpr int kTxtClose = 40044;
constexpr int kTxtActiveSkill = 40078;
constexpr int kTxtWeaponSkill = 40080;
// These heights set both the position of the cards and the total scroll height. The cards are
// slightly lower than their rows, 204 in 220 and 176 in 190, which makes the gaps between them.
constexpr float kActiveRowHeight = 220.0f;
constexpr float kWeaponItemHeight = 190.0f;
constexpr float kSectionHeight = 80.0f;

UICtrl_ASkillBookSlot* ActiveSlot(engine::Transform* content, int i) {
    // Four to a row, 230 apart. Slot 5 is in column 1 of row 1: x is -345 + 230 = -115, and y is
    // -80 - 110 - 220 = -410, the middle of the card.
    const float x = -345.0f + static_cast<float>(i % 4) * 230.0f;
    const float y = -kSectionHeight - kActiveRowHeight * 0.5f - static_cast<float>(i / 4) * kActiveRowHeight;
    engine::Image* back = HudLook::Panel("ASkillSlot_" + std::to_string(i + 1), content, {{x, y}, {214, 204}, {0.5f, 1.0f}}, HudLook::Card,
                                         HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_ASkillBookSlot>();
    HudLook::Button(*back->gameObject(), "UICtrl_ASkillBookSlot.OnClick_OpenDetail", [slot] { slot->OnClick_OpenDetail(); });
    slot->Img_Icon = HudLook::Picture("Img_Icon", back->transform(), {{0, 24}, {120, 120}});
    slot->Txt_Name = HudLook::Label("Txt_Name", back->transform(), {{0, -70}, {206, 50}}, 22, HudLook::Ink);
    return slot;
}

// Makes one tier's icon slot. The tier only goes into the object's name here; later code tells the
// tiers apart by their place in SkillIconList.
UICtrl_WSkillBookSlot* TierSlot(engine::Transform* item, int tier, float x) {
    engine::Image* bg = HudLook::FramedPicture("WSkillSlot_" + std::to_string(tier), item, {{x, 0}, {140, 140}});
    auto* slot = bg->gameObject()->AddComponent<UICtrl_WSkillBookSlot>();
    slot->ImgBg = bg;
    HudLook::Button(*bg->gameObject(), "UICtrl_WSkillBookSlot.OnClick_OpenDetail", [slot] { slot->OnClick_OpenDetail(); });
    slot->ImgIcon = HudLook::Picture("ImgIcon", bg->transform(), {{0, 0}, {118, 118}});
    // Added after the icon so that it covers it. The lock mark is a child of the dimmer, so
    // switching GoDim shows or hides both together.
    engine::Image* dim = HudLook::Panel("GoDim", bg->transform(), {{0, 0}, {140, 140}}, {0.02f, 0.02f, 0.04f, 0.72f});
    HudLook::Picture("LockMark", dim->transform(), {{0, 0}, {48, 48}}, HudLook::DiscSprite({0.6f, 0.62f, 0.68f, 1.0f}));
    slot->GoDim = dim->gameObject();
    return slot;
}

engine::Image* Arrow(engine::Transform* item, const char* name, float x) {
    engine::Image* arrow = HudLook::Panel(name, item, {{x, 0}, {44, 20}}, engine::Colors::White);
    return arrow;
}

// Makes one weapon's card: the weapon and its name on the left, three tier slots with arrows
// between them on the right. The top argument is the upper edge of the weapon list; with -600,
// item 2 is centred at -600 - 95 - 380 = -1075.
UICtrl_WSkillBookItem* WeaponItem(engine::Transform* content, int i, float top) {
    const float y = top - kWeaponItemHeight * 0.5f - static_cast<float>(i) * kWeaponItemHeight;
    engine::Image* back = HudLook::Panel("WSkillBookItem_" + std::to_string(i + 1), content, {{0, y}, {920, 176}, {0.5f, 1.0f}}, HudLook::Card,
                                         HudLook::Edge);
    auto* item = back->gameObject()->AddComponent<UICtrl_WSkillBookItem>();
    engine::Transform* t = back->transform();
    item->Img_WBg = HudLook::FramedPicture("Img_WBg", t, {{-370, 0}, {150, 150}});
    item->Img_Icon = HudLook::Picture("Img_Icon", item->Img_WBg->transform(), {{0, 0}, {130, 130}});
    // Lies over the weapon's icon and frame but not over the tier slots, which have dimmers of
    // their own.
    item->GoWBgDim = HudLook::Panel("GoWBgDim", item->Img_WBg->transform(), {{0, 0}, {150, 150}}, {0.02f, 0.02f, 0.04f, 0.65f})->gameObject();
    item->Txt_Name = HudLook::Label("Txt_Name", t, {{-195, 0}, {190, 150}}, 28, HudLook::Ink);
    item->Txt_Name->SetWrap(true);
    const float xs[] = {0.0f, 170.0f, 340.0f};
    // Tiers count from 1 but the list from 0, so tier 1 is at index 0. The arrows below stand
    // halfway between neighbours: 85 between 0 and 170, 255 between 170 and 340.
    for (int tier = 1; tier <= 3; ++tier) item->SkillIconList.push_back(TierSlot(t, tier, xs[tier - 1]));
    item->ImgArrow_1 = Arrow(t, "ImgArrow_1", 85.0f);
    item->ImgArrow_2 = Arrow(t, "ImgArrow_2", 255.0f);
    return item;
}

}  // namespace

void SkillBookScene::BuildBook(UIPanel_Lobby& lobby, engine::Transform* root) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupSkillBook", root, {1000, 1700}, &box);
    auto* book = popupRect->gameObject()->AddComponent<UIPopup_SkillBook>();
    HudLook::StaticLabel("TxtTitle", box, {{0, 790}, {700, 90}}, 54, HudLook::Gold, kTxtSkillBook);
    LobbyLook::MarkButton("BtnClose", box, {{440, 800}, {90, 90}}, LobbyLook::Grey, "X", "UIPopup_SkillBook.OnClick_Close",
                          [book] { book->OnClick_Close(); });

    engine::Image* viewport = HudLook::Panel("ScrRect", box, {{0, -40}, {960, 1560}}, {0.0f, 0.0f, 0.0f, 0.0f});
    // The panel is fully transparent but still takes touches, so a drag that starts in a gap
    // between cards can scroll too.
    viewport->SetRaycastTarget(true);
    viewport->gameObject()->AddComponent<engine::RectMask2D>();
    // Room for two rows of active skills, 80 + 440 = 520, hence eight slots at most. A ninth would
    // be centred at -630 and run into the weapon title, so raising ActiveSkillCount past eight
    // means changing the factor here.
    const float activeHeight = kSectionHeight + kActiveRowHeight * 2.0f;
    // The content's height is fixed here, before its children exist, and must cover them all or
    // the last weapons cannot be scrolled into view. Ten weapons would give 520 + 80 + 1900 + 20 =
    // 2520.
    const float height = activeHeight + kSectionHeight + kWeaponItemHeight * WeaponCount + 20.0f;
    engine::RectTransform* content = HudLook::Rect("Content", viewport->transform(), {{0, 0}, {940, height}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(viewport->transform()));
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    book->ScrRect = scroll;

    HudLook::StaticLabel("ActiveTitle", content, {{0, -kSectionHeight * 0.5f}, {900, 60}, {0.5f, 1.0f}}, 36, HudLook::SoftInk, kTxtActiveSkill,
                         TextAnchor::MiddleLeft);
    for (int i = 0; i < ActiveSkillCount; ++i) book->ASkillBookSlotList.push_back(ActiveSlot(content, i));
    HudLook::StaticLabel("WeaponTitle", content, {{0, -activeHeight - kSectionHeight * 0.5f}, {900, 60}, {0.5f, 1.0f}}, 36, HudLook::SoftInk,
                         kTxtWeaponSkill, TextAnchor::MiddleLeft);
    // The list starts below the active section and the weapon title, at -520 - 80 = -600.
    for (int i = 0; i < WeaponCount; ++i) book->WSkillBookSlotList.push_back(WeaponItem(content, i, -activeHeight - kSectionHeight));
    lobby.PopupSkillBook = book;
}

UIPopup_SkillInfo* SkillBookScene::BuildInfo(engine::Transform* canvas) {
    engine::RectTransform* box = nullptr;
    engine::RectTransform* popupRect = LobbyLook::Popup("PopupSkillInfo", canvas, {900, 1100}, &box);
    auto* info = popupRect->gameObject()->AddComponent<UIPopup_SkillInfo>();
    // The name's place is counted from the box's top centre, left-aligned; the badge stands before it.
    info->Img_IconBg = HudLook::FramedPicture("Img_IconBg", box, {{-300, -220}, {200, 200}, {0.5f, 1.0f}});
    info->Img_Icon = HudLook::Picture("Img_Icon", info->Img_IconBg->transform(), {{0, 0}, {170, 170}});
    // The badge spans -122 to -62, and the name also starts at -122. The two share that place
    // until the name is moved aside for the badge.
    info->Img_Grade = HudLook::Picture("Img_Grade", box, {{-92, -202}, {60, 60}, {0.5f, 1.0f}});
    // Narrow enough to stay inside the box when the badge pushes it right (an Arabic name, aligned
    // right, ran past the box's edge).
    info->Txt_Name = HudLook::Label("Txt_Name", box, {{-122, -202}, {470, 64}, {0.5f, 1.0f}, {0.0f, 0.5f}}, 44, HudLook::Gold, TextAnchor::MiddleLeft);
    // Pivoted at its top left corner, so the text runs down from -250 and ends at -360, just above
    // the locked notice.
    info->Txt_Desc = HudLook::Label("Txt_Desc", box, {{-122, -250}, {540, 110}, {0.5f, 1.0f}, {0.0f, 1.0f}}, 28, HudLook::Ink, TextAnchor::UpperLeft);
    info->Txt_Desc->SetWrap(true);
    info->Txt_Locked = HudLook::Label("Txt_Locked", box, {{0, -400}, {820, 56}, {0.5f, 1.0f}}, 32, {1.0f, 0.45f, 0.4f, 1.0f});
    for (int i = 0; i < GameTuningConstants::MaxSkillLevel; ++i) {
        // Lines are 84 high and 92 apart. The fifth is centred at -848 and ends at -890; a sixth
        // would end at -982, beyond the close button's upper edge at -955, so a higher
        // MaxSkillLevel needs a new layout.
        const float y = -480.0f - static_cast<float>(i) * 92.0f;
        HudLook::Panel("Line_" + std::to_string(i + 1), box, {{0, y}, {840, 84}, {0.5f, 1.0f}}, HudLook::Card);
        // The level mark and the text are children of the box and not of the strip, so they repeat
        // its y and must come after it to be drawn on top.
        HudLook::Label("Level", box, {{-360, y}, {100, 80}, {0.5f, 1.0f}}, 30, HudLook::Gold, TextAnchor::MiddleCenter,
                       "Lv." + std::to_string(i + 1));
        engine::Text* line = HudLook::Label("Txt_Info_" + std::to_string(i + 1), box, {{60, y}, {700, 80}, {0.5f, 1.0f}}, 26, HudLook::Ink,
                                            TextAnchor::MiddleLeft);
        line->SetWrap(true);
        // Written by index and not appended, so Txt_InfoList must already have a place for every
        // level; level 1 is at index 0.
        info->Txt_InfoList[static_cast<std::size_t>(i)] = line;
    }
    LobbyLook::TextButton("BtnClose", box, {{0, -1010}, {380, 110}, {0.5f, 1.0f}}, LobbyLook::Blue, kTxtClose, 40, "UIPopup_SkillInfo.OnClick_Close",
                          [info] { info->OnClick_Close(); });
    return info;
}
