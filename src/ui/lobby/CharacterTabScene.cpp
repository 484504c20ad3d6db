/*
 * Builds the character and pet tab in code and wires its widgets into one UISubPanel_Character.
 * Build creates the component first and passes it to the helpers, which add a part of the tree,
 * store the pointers the component needs and bind clicks back to it. The two scrolling lists come
 * last, with lengths taken from the player data through RowCount. Several parts share one place on
 * the screen, such as the two lists and the two detail panels, so Build hides the pet side and the
 * tab starts on the characters.
 */
#include "ui/lobby/CharacterTabScene.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/ResourceManager.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/UICtrl_PetSkillSlot.h"
#include "ui/lobby/UIListItem_PetSlot.h"
#include "ui/lobby/UIListItem_PlayerSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Character.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Caption indices for the buttons and static labels; the texts themselves are looked up by index
// and are not written here.
constexpr int kTxtCharacters = 40004;
constexpr int kTxtPets = 40006;
constexpr int kTxtSelect = 40022;
constexpr int kTxtSelected = 40023;
constexpr int kTxtUnlock = 40024;
constexpr int kTxtCombatPower = 40053;
constexpr int kTxtSkills = 40311;
constexpr int kTxtComparedWithFirst = 40312;
// Side of a square list item. ListItem derives its steps from it and ListView the content height,
// so both follow when it changes.
constexpr float kItem = 150.0f;
// Items per row. The 2.5 in ListItem is the middle of six columns (0 to 5), so a different count
// needs a different centre there.
constexpr int kColumns = 6;

// Body colours of the character items, used in turn: the seventh item takes the first colour
// again. Build wraps with 6, which has to stay equal to the number of entries.
const engine::Color kBodies[] = {{0.25f, 0.6f, 1.0f, 1}, {0.95f, 0.35f, 0.4f, 1}, {0.3f, 0.8f, 0.45f, 1},
                                 {0.95f, 0.7f, 0.2f, 1}, {0.6f, 0.45f, 0.95f, 1}, {0.2f, 0.8f, 0.8f, 1}};
// The same for the pets, wrapped with 4 in Build.
const engine::Color kPets[] = {{0.95f, 0.95f, 0.85f, 1}, {0.45f, 0.75f, 1.0f, 1}, {1.0f, 0.5f, 0.2f, 1}, {0.7f, 0.45f, 1.0f, 1}};

// Before the tables are read the lists take the lobby's model counts.
int RowCount(bool pets) {
    // Player row 1 stands for "the tables are read" for both lists. With no data manager, or
    // without that row, the fixed model counts apply, so the scene can be built without table
    // data.
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr || data->GetPlayerRow(1) == nullptr) return pets ? UIPanel_Lobby::PetModelCount : UIPanel_Lobby::CharacterModelCount;
    // Rows are counted from id 1 up to the first missing one: ids 1, 2, 3 and 5 give 3. The ids
    // therefore have to run without a gap for the list to cover the whole table.
    int n = 0;
    while (pets ? data->GetPetRow(n + 1) != nullptr : data->GetPlayerRow(n + 1) != nullptr) ++n;
    return n;
}

// Makes an empty vertical list: a clipped view, a scroll component on it and a content rectangle
// tall enough for count items. The scroll component is returned and the content goes out through
// contentOut, because the caller fills it with ListItem.
engine::ScrollRect* ListView(engine::Transform* root, const char* name, int count, engine::RectTransform** contentOut) {
    engine::Image* view = HudLook::Panel(name, root, {{0, -470}, {1060, 640}}, {0.03f, 0.04f, 0.07f, 0.7f});
    // The view takes touches itself, so a drag that starts in a gap between items still lands on
    // the list.
    view->SetRaycastTarget(true);
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // Rounds up so that a part-filled last row counts: 13 items give (13 + 5) / 6 = 3 rows, and 0
    // items give 0.
    const int rows = (count + kColumns - 1) / kColumns;
    // 20 units of top margin plus 170 for each row: three rows need 530 and fit the 640 view, four
    // need 700 and scroll. The content hangs from the top centre of the view, so extra height goes
    // downward.
    engine::RectTransform* content =
        HudLook::Rect("Content", view->transform(), {{0, 0}, {1060, 20.0f + static_cast<float>(rows) * (kItem + 20.0f)}, {0.5f, 1.0f}, {0.5f, 1.0f}});
    scroll->SetContent(content);
    scroll->SetViewport(dynamic_cast<engine::RectTransform*>(view->transform()));
    *contentOut = content;
    return scroll;
}

// Builds one square of either list and returns its component. Item has to offer GoEquipped,
// GoSelected and OnClickSlot; the rest of the difference between characters and pets comes in
// through the pet flag. The index starts at 0, while names and the printed number start at 1 like
// the table rows.
template <class Item>
Item* ListItem(engine::Transform* content, int index, const engine::Color& colour, bool pet, const char* handler) {
    // Centres six columns 172 apart around zero: column 0 stands at -430 and column 5 at 430,
    // which with 150 wide items stays inside the 1060 wide view.
    const float x = (static_cast<float>(index % kColumns) - 2.5f) * (kItem + 22.0f);
    // Rows go down from the content's top edge, so y is negative. Index 7 is column 1 of row 1: x
    // = -258, y = -20 - 170 = -190.
    const float y = -20.0f - static_cast<float>(index / kColumns) * (kItem + 20.0f);
    engine::Image* back = HudLook::Panel(engine::Format::String(pet ? "PetSlot_{0}" : "PlayerSlot_{0}", index + 1), content,
                                         {{x, y}, {kItem, kItem}, {0.5f, 1.0f}, {0.5f, 1.0f}}, HudLook::Card, HudLook::Edge);
    auto* item = back->gameObject()->AddComponent<Item>();
    // A pet is one coloured disc; a character is a head in a fixed skin tone over a body in the
    // given colour.
    if (pet) {
        HudLook::Picture("Face", back->transform(), {{0, 8}, {96, 96}}, HudLook::DiscSprite(colour));
    } else {
        HudLook::Picture("Head", back->transform(), {{0, 30}, {54, 54}}, HudLook::DiscSprite({0.98f, 0.84f, 0.7f, 1}));
        HudLook::Panel("Body", back->transform(), {{0, -24}, {70, 56}}, colour);
    }
    HudLook::Label("Number", back->transform(), {{-52, -54}, {40, 36}}, 24, HudLook::SoftInk, TextAnchor::MiddleCenter, std::to_string(index + 1));
    engine::Image* used = HudLook::Panel("GoEquipped", back->transform(), {{48, 50}, {40, 40}}, {0.2f, 0.75f, 0.35f, 1.0f});
    HudLook::Label("Mark", used->transform(), {{0, 0}, {40, 40}}, 28, HudLook::Ink, TextAnchor::MiddleCenter, "E");
    item->GoEquipped = used->gameObject();
    // A clear panel with a gold edge works as a frame: it is 8 units larger than the item, so 4
    // show on each side and the item stays visible through it.
    item->GoSelected = HudLook::Panel("GoSelected", back->transform(), {{0, 0}, {kItem + 8, kItem + 8}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
    item->GoSelected->SetActive(false);
    // The handler keeps a raw pointer to a component on the same object as the button, so the two
    // go away together.
    HudLook::Button(*back->gameObject(), handler, [item] { item->OnClickSlot(); });
    return item;
}

// The two buttons that switch between the lists. Each carries its selection frame as a child, 12
// units larger than the button; the tab component receives the frames so that it can show which
// list is open.
void ListTabs(UISubPanel_Character* tab, engine::Transform* root) {
    engine::Image* chars = LobbyLook::TextButton("BtnCharList", root, {{-40, 770}, {360, 100}}, {0.14f, 0.3f, 0.55f, 1.0f}, kTxtCharacters, 38,
                                                 "UISubPanel_Character.OnClickCharListTab", [tab] { tab->OnClickCharListTab(); });
    tab->GoSelectCharTab = HudLook::Panel("GoSelectCharTab", chars->transform(), {{0, 0}, {372, 112}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
    engine::Image* pets = LobbyLook::TextButton("BtnPetList", root, {{340, 770}, {360, 100}}, {0.14f, 0.3f, 0.55f, 1.0f}, kTxtPets, 38,
                                                "UISubPanel_Character.OnClickPetListTab", [tab] { tab->OnClickPetListTab(); });
    tab->GoSelectPetTab = HudLook::Panel("GoSelectPetTab", pets->transform(), {{0, 0}, {372, 112}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
}

// The details of a character, in the same rectangle that PetInfo uses for a pet, so the two panels
// must not show together.
void PlayerInfo(UISubPanel_Character* tab, engine::Transform* root) {
    engine::Image* panel = HudLook::Panel("GoPlayerInfo", root, {{250, 330}, {560, 700}}, {0.05f, 0.06f, 0.1f, 0.85f}, HudLook::Edge);
    engine::Transform* p = panel->transform();
    tab->GoPlayerInfo = panel->gameObject();
    tab->TxtCharName = HudLook::Label("TxtCharName", p, {{0, 300}, {520, 70}}, 44, HudLook::Gold);
    tab->TxtCharDesc = HudLook::Label("TxtCharDesc", p, {{0, 210}, {520, 100}}, 26, HudLook::SoftInk);
    // Caption and value of the combat power share one parent, so switching GoCharPower off takes
    // both away.
    engine::RectTransform* power = HudLook::Rect("GoCharPower", p, {{0, 120}, {520, 70}});
    HudLook::StaticLabel("Caption", power, {{-110, 0}, {300, 60}}, 28, HudLook::SoftInk, kTxtCombatPower, TextAnchor::MiddleLeft);
    tab->TxtCharPower = HudLook::Label("TxtCharPower", power, {{160, 0}, {200, 60}}, 36, HudLook::Ink, TextAnchor::MiddleRight);
    tab->GoCharPower = power->gameObject();
    HudLook::StaticLabel("Compared", p, {{0, 68}, {520, 40}}, 22, HudLook::SoftInk, kTxtComparedWithFirst);
    // The stat lines close up in a column, so the ones without a difference leave no gap.
    engine::RectTransform* lines = HudLook::Rect("StatLines", p, {{0, -150}, {520, 400}});
    auto* column = lines->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 4.0f;
    column->childAlignment = TextAnchor::UpperCenter;
    // The two arrays are paired by position: types[0], Atk, is captioned by names[0], 1073. A new
    // stat needs an entry at the same place in both, and the loop bound of 10 has to follow.
    const StatType types[] = {StatType::Atk,    StatType::Hp,           StatType::MoveSpeed,     StatType::Critical,
                              StatType::CriticalRate, StatType::Recovery, StatType::MeleeAtkBonus, StatType::RangeAtkBonus,
                              StatType::SeEff,  StatType::SeResist};
    const int names[] = {1073, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1074, 1075};
    // Ten lines of 36 with nine gaps of 4 make 396, which just fits the 400 high column; an
    // eleventh would stick out.
    for (int i = 0; i < 10; ++i) {
        engine::Image* back = HudLook::Panel(engine::Format::String("Stat_{0}", i), lines, {{0, 0}, {500, 36}}, HudLook::Card);
        HudLook::StaticLabel("Name", back->transform(), {{-90, 0}, {300, 34}}, 24, HudLook::SoftInk, names[i], TextAnchor::MiddleLeft);
        UISubPanel_Character::StatChangeItem line;
        line.Type = types[i];
        line.TxtStat = HudLook::Label("TxtStat", back->transform(), {{170, 0}, {140, 34}}, 26, {0.45f, 0.95f, 0.55f, 1.0f}, TextAnchor::MiddleRight);
        line.GoItem = back->gameObject();
        // The line is copied into the array, so its three fields have to be set before this point.
        tab->StatArr.push_back(line);
    }
}

// Builds one square for a pet skill: icon, hidden selection frame and click. Only x differs
// between the squares, since they stand in one row; the icon gets no sprite here.
UICtrl_PetSkillSlot* SkillSlot(engine::Transform* parent, const char* name, float x) {
    engine::Image* back = HudLook::Panel(name, parent, {{x, 120}, {110, 110}}, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_PetSkillSlot>();
    slot->ImgIcon = HudLook::Picture("ImgIcon", back->transform(), {{0, 0}, {86, 86}});
    slot->GoSelect = HudLook::Panel("GoSelect", back->transform(), {{0, 0}, {120, 120}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
    slot->GoSelect->SetActive(false);
    HudLook::Button(*back->gameObject(), "UICtrl_PetSkillSlot.OnClickSkill", [slot] { slot->OnClickSkill(); });
    return slot;
}

// The details of a pet: name and description on top, then the row of skill squares with one shared
// name and description below it for the skill being shown, and the cooldown line at the bottom.
void PetInfo(UISubPanel_Character* tab, engine::Transform* root) {
    engine::Image* panel = HudLook::Panel("GoPetInfo", root, {{250, 330}, {560, 700}}, {0.05f, 0.06f, 0.1f, 0.85f}, HudLook::Edge);
    engine::Transform* p = panel->transform();
    tab->GoPetInfo = panel->gameObject();
    tab->TxtPetName = HudLook::Label("TxtPetName", p, {{0, 300}, {520, 70}}, 44, HudLook::Gold);
    tab->TxtPetDesc = HudLook::Label("TxtPetDesc", p, {{0, 215}, {520, 90}}, 26, HudLook::SoftInk);
    HudLook::StaticLabel("SkillsCaption", p, {{0, 165}, {520, 40}}, 28, HudLook::Gold, kTxtSkills);
    engine::RectTransform* skills = HudLook::Rect("Skills", p, {{0, -50}, {520, 300}});
    // Steps of 130 from -195 to 195 keep the row centred and leave 20 between the 110 wide
    // squares.
    tab->PetSkillSlot_BaseAtk = SkillSlot(skills, "PetSkillSlot_BaseAtk", -195);
    tab->PetSkillSlot_Magnet = SkillSlot(skills, "PetSkillSlot_Magnet", -65);
    tab->PetSkillSlot_Ultimate = SkillSlot(skills, "PetSkillSlot_Ultimate", 65);
    tab->PetSkillSlot_Revival = SkillSlot(skills, "PetSkillSlot_Revival", 195);
    tab->TxtPetSkillName = HudLook::Label("TxtPetSkillName", skills, {{0, 20}, {520, 56}}, 34, HudLook::Ink);
    tab->TxtPetSkillDesc = HudLook::Label("TxtPetSkillDesc", skills, {{0, -70}, {520, 120}}, 24, HudLook::SoftInk);
    // The cooldown has its own parent object, so the line can be hidden without touching the
    // skill's name and description.
    engine::RectTransform* cool = HudLook::Rect("GoPetSkillCool", p, {{0, -250}, {520, 50}});
    tab->TxtPetSkillCool = HudLook::Label("TxtPetSkillCool", cool, {{0, 0}, {520, 50}}, 28, HudLook::Gold);
    tab->GoPetSkillCool = cool->gameObject();
}

// Builds the unlock button, the select button and the selected mark. They cover one another
// completely, so the tab gets each as a separate object to switch on and off.
void ActionButtons(UISubPanel_Character* tab, engine::Transform* root) {
    // One place for all three states; the dim cover of the unlock button takes its size from here
    // too.
    const Place place{{250, -92}, {420, 110}};
    engine::Image* unlock = LobbyLook::TextButton("GoUnlockBtn", root, place, LobbyLook::Green, -1, 0, "UISubPanel_Character.OnClickUnlockBtn",
                                                  [tab] { tab->OnClickUnlockBtn(); });
    HudLook::StaticLabel("Label", unlock->transform(), {{-80, 0}, {220, 100}}, 38, HudLook::Ink, kTxtUnlock);
    tab->TxtGemPrice = HudLook::Label("TxtGemPrice", unlock->transform(), {{140, 0}, {110, 80}}, 34, HudLook::Ink, TextAnchor::MiddleLeft);
    // The gem icon belongs to the gem price: a price in another currency shows without it. It stands a
    // little apart from the digits, which start at the price box's left edge.
    engine::Image* gem = HudLook::Picture("GemIcon", tab->TxtGemPrice->transform(), {{-86, 0}, {48, 48}});
    // Without a resource manager the picture is left without a sprite and the rest of the tab is
    // still built.
    if (ResourceManager::HasInstance()) gem->SetSprite(ResourceManager::Instance()->ResSpriteBundle.GetItemIcon(GoodsType::Gem));
    // The cash price spans x 20 to 200 and the gem price 85 to 195 on the same button. They
    // overlap, so they are alternatives and not meant to be filled together.
    tab->TxtCashPrice = HudLook::Label("TxtCashPrice", unlock->transform(), {{110, 0}, {180, 80}}, 34, HudLook::Ink);
    // Added after the label and the prices, so it lies over them when it is shown.
    tab->GoUnlockBtnDim = LobbyLook::DimCover(unlock->transform(), place.Size);
    tab->GoUnlockBtn = unlock->gameObject();
    tab->GoSelectBtn = LobbyLook::TextButton("GoSelectBtn", root, place, LobbyLook::Blue, kTxtSelect, 42, "UISubPanel_Character.OnClickSelectBtn",
                                             [tab] { tab->OnClickSelectBtn(); })
                           ->gameObject();
    engine::Image* selected = HudLook::Panel("GoSelected", root, place, LobbyLook::Grey, HudLook::Gold);
    HudLook::StaticLabel("Label", selected->transform(), {{0, 0}, {400, 100}}, 42, HudLook::Gold, kTxtSelected);
    tab->GoSelected = selected->gameObject();
}

}  // namespace

// The component has to exist before the helpers run, since they write into its fields and their
// click handlers capture it. The returned pointer belongs to the new object under tabs.
UISubPanel_Character* CharacterTabScene::Build(engine::Transform* tabs) {
    engine::RectTransform* rect = HudLook::Fill("PnCharacter", tabs);
    auto* tab = rect->gameObject()->AddComponent<UISubPanel_Character>();
    // Switched off before the children are added, so they are built under an inactive parent and
    // nothing shows until the tab is opened.
    rect->gameObject()->SetActive(false);
    ListTabs(tab, rect);
    PlayerInfo(tab, rect);
    PetInfo(tab, rect);
    // Both detail panels fill the same rectangle; the character one stays on to match the list
    // shown first.
    tab->GoPetInfo->SetActive(false);
    ActionButtons(tab, rect);
    // One item per table row: the lists are as long as the tables.
    engine::RectTransform* content = nullptr;
    const int characters = RowCount(false);
    tab->ScrRectChar = ListView(rect, "ScrRectChar", characters, &content);
    for (int i = 0; i < characters; ++i) {
        // The order of CharSlotArr is the table order: entry i belongs to row i + 1.
        tab->CharSlotArr.push_back(ListItem<UIListItem_PlayerSlot>(content, i, kBodies[i % 6], false, "UIListItem_PlayerSlot.OnClickSlot"));
    }
    // The next ListView call overwrites content, so the character items have to be complete by
    // now.
    const int pets = RowCount(true);
    tab->ScrRectPet = ListView(rect, "ScrRectPet", pets, &content);
    for (int i = 0; i < pets; ++i) {
        tab->PetSlotArr.push_back(ListItem<UIListItem_PetSlot>(content, i, kPets[i % 4], true, "UIListItem_PetSlot.OnClickSlot"));
    }
    // The pet list lies exactly over the character list and would cover it.
    tab->ScrRectPet->gameObject()->SetActive(false);
    return tab;
}
