/*
 * Builds the whole lobby panel in code and registers the figures it displays. Build first
 * registers the model templates, then creates the panel object and adds its layers from back to
 * front: background, model holders, drag area, tabs, bars, popups. The helpers write widgets into
 * public fields of UIPanel_Lobby and UISubPanel_Battle, and click handlers call back into those
 * same objects. The order matters, because later objects lie over earlier ones and the tab bar
 * reads the tab pointers set before it. The finished panel is handed back hidden.
 */
#include "ui/lobby/LobbyPanelScene.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "ui/lobby/CharacterTabScene.h"
#include "ui/lobby/EquipmentTabScene.h"
#include "ui/lobby/LobbyLook.h"
#include "ui/lobby/LobbyPopupsScene.h"
#include "ui/lobby/UICtrl_LobbyRewardSlot.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/lobby/SkillBookScene.h"
#include "ui/lobby/WeaponPopupsScene.h"
#include "ui/lobby/WeaponTabScene.h"
#include "ui/shop/ShopPopupsScene.h"
#include "ui/shop/ShopTabScene.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "units/LobbyPlayerUnit.h"
#include "widgets/controls/OstraTransRotator.h"
#include "widgets/tween/OstraTweenNumberText.h"

namespace {

using engine::TextAnchor;
using Place = HudLook::Place;

// Indices passed as `textIndex` to TextButton and StaticLabel. TextButton takes a negative index
// as no label, so these have to stay at zero or above.
constexpr int kTxtShop = 40001;
constexpr int kTxtWeapons = 40002;
constexpr int kTxtBattle = 40003;
constexpr int kTxtCharacters = 40004;
constexpr int kTxtEquipment = 40005;
constexpr int kTxtStart = 40007;
constexpr int kTxtNormal = 40008;
constexpr int kTxtHard = 40009;
constexpr int kTxtMissions = 40010;
constexpr int kTxtAttendance = 40011;
constexpr int kTxtMail = 40014;
constexpr int kTxtStageClear = 40016;
constexpr int kTxtClaim = 40026;
constexpr int kTxtClaimed = 40027;
constexpr int kTxtSkillBook = 40038;
constexpr int kTxtNotice = 40046;
constexpr int kTxtRemoveAds = 40065;

// Falls back to a null sprite when there is no ResourceManager, so the layout is still built. The
// object name matters: CurrencyBar looks up the gem icon as `ImgIcon`.
engine::Image* Icon(GoodsType goods, engine::Transform* parent, const Place& place) {
    ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
    return HudLook::Picture("ImgIcon", parent, place, resources != nullptr ? resources->ResSpriteBundle.GetItemIcon(goods) : nullptr);
}

// Makes one currency box: icon on the left, number in the middle, add button on the right. The
// handler comes as a member pointer, so the three currencies share this code; the lambda calls it
// on the raw `lobby` pointer, which has to be valid whenever the button can be clicked.
OstraTweenNumberText* Counter(UIPanel_Lobby* lobby, engine::Transform* bar, const char* name, GoodsType goods, float x,
                              const char* addHandler, void (UIPanel_Lobby::*onAdd)()) {
    engine::Image* back = HudLook::Panel(name, bar, {{x, 0}, {300, 84}}, {0.05f, 0.06f, 0.1f, 0.9f}, HudLook::Edge);
    Icon(goods, back->transform(), {{-112, 0}, {64, 64}});
    engine::Text* value = HudLook::Label("TxtValue", back->transform(), {{-4, 0}, {150, 70}}, 40, HudLook::Ink, TextAnchor::MiddleCenter, "0");
    auto* counter = back->gameObject()->AddComponent<OstraTweenNumberText>();
    counter->TxtValue = value;
    LobbyLook::MarkButton("BtnAdd", back->transform(), {{112, 0}, {64, 64}}, LobbyLook::Green, "+", addHandler,
                          [lobby, onAdd] { (lobby->*onAdd)(); });
    return counter;
}

// The boxes are 300 wide and 310 apart, which leaves gaps of 10. The gem box ends at 245 + 150 =
// 395 and the settings button starts at 470 - 48 = 422, so a wider box or another currency needs
// the row laid out again.
void CurrencyBar(UIPanel_Lobby* lobby, engine::Transform* root) {
    engine::RectTransform* bar = HudLook::Rect("CurrencyBar", root, {{0, 880}, {1080, 110}});
    HudLook::Panel("Back", bar, {{0, 0}, {1080, 110}}, {0.0f, 0.0f, 0.0f, 0.45f});
    lobby->OtwTxtCurrChip = Counter(lobby, bar, "Chip", GoodsType::Chip, -375, "UIPanel_Lobby.OnClickAddChip", &UIPanel_Lobby::OnClickAddChip);
    lobby->OtwTxtCurrGold = Counter(lobby, bar, "Gold", GoodsType::Gold, -65, "UIPanel_Lobby.OnClickAddGold", &UIPanel_Lobby::OnClickAddGold);
    lobby->OtwTxtCurrGem = Counter(lobby, bar, "Gem", GoodsType::Gem, 245, "UIPanel_Lobby.OnClickAddGem", &UIPanel_Lobby::OnClickAddGem);
    // The gem icon is a button of its own: it closes the gem tooltip.
    engine::GameObject* gemIcon = lobby->OtwTxtCurrGem->gameObject()->transform()->Find("ImgIcon")->gameObject();
    HudLook::Button(*gemIcon, "UIPanel_Lobby.OnClickGemIcon", [lobby] { lobby->OnClickGemIcon(); });
    LobbyLook::MarkButton("BtnSettings", bar, {{470, 0}, {96, 84}}, LobbyLook::Grey, "=", "GameUIManager.OnClickPause", [] {
        // The manager is looked up at click time, so the bar can be built before the manager
        // exists; without one the click does nothing.
        if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) ui->OnClickPause();
    });
}

template <class Tab>
Tab* TabPanel(engine::Transform* tabs, const char* name) {
    engine::RectTransform* rect = HudLook::Fill(name, tabs);
    auto* tab = rect->gameObject()->AddComponent<Tab>();
    rect->gameObject()->SetActive(false);
    return tab;
}

// The tab buttons along the bottom, in the order shop, weapons, battle, characters, equipment.
void TabBar(UIPanel_Lobby* lobby, engine::Transform* root) {
    engine::RectTransform* bar = HudLook::Rect("TabBar", root, {{0, -880}, {1080, 160}});
    HudLook::Panel("Back", bar, {{0, 0}, {1080, 160}}, {0.05f, 0.06f, 0.1f, 0.96f}, HudLook::Edge);
    // RedDot is the address of a field in the panel, so the loop can store the new dot straight
    // into the lobby; null marks a tab without a dot.
    struct Entry {
        UISubPanel_Base* Tab;
        const char* Name;
        int TextIndex;
        engine::GameObject** RedDot;
    };
    // The five tab pointers must already be set, because the loop calls gameObject() on them
    // without a null check.
    const Entry entries[] = {{lobby->PnShop, "BtnShop", kTxtShop, &lobby->GoRedDot_Shop},
                             {lobby->PnWeapon, "BtnWeapon", kTxtWeapons, &lobby->GoRedDot_Weapon},
                             {lobby->PnBattle, "BtnBattle", kTxtBattle, nullptr},
                             {lobby->PnCharacter, "BtnCharacter", kTxtCharacters, nullptr},
                             {lobby->PnEquipment, "BtnEquipment", kTxtEquipment, &lobby->GoRedDot_Equipment}};
    // Buttons 208 wide at a step of 216 leave gaps of 8: the centres are -432, -216, 0, 216 and
    // 432, and the outer edges at 536 stay within the half width of 540.
    float x = -432.0f;
    for (const Entry& e : entries) {
        engine::GameObject* tabObject = e.Tab->gameObject();
        // The lambda copies `tabObject`, as the loop's variables are gone by the time of a click.
        // The object itself tells OnClickLobbyMode which tab was chosen.
        engine::Image* button = LobbyLook::TextButton(e.Name, bar, {{x, 0}, {208, 140}}, {0.12f, 0.15f, 0.22f, 1.0f}, e.TextIndex, 30,
                                                      "UIPanel_Lobby.OnClickLobbyMode",
                                                      [lobby, tabObject] { lobby->OnClickLobbyMode(tabObject); });
        engine::Image* cursor = HudLook::Panel("GoCursor", button->transform(), {{0, 0}, {208, 140}}, {1.0f, 0.84f, 0.25f, 0.18f}, HudLook::Gold);
        cursor->gameObject()->SetActive(false);
        e.Tab->GoCursor = cursor->gameObject();
        if (e.RedDot != nullptr) *e.RedDot = LobbyLook::RedDot(button->transform(), {88, 52});
        x += 216.0f;
    }
    // This dot hangs on the bar, not on the shop button. The shop button's own dot is at x = -432
    // + 88 = -344 and y = 52, so the two almost coincide and look like one when both are on.
    lobby->GoRedDot_NewShopPack = LobbyLook::RedDot(bar, {-340, 62});
}

// TextButton gets -1 because its label would be centred; here the icon sits above the middle and
// the text goes below it as a separate label. The x position is fixed at -440, so callers choose
// just the height.
engine::GameObject* SideButton(engine::Transform* parent, const char* name, float y, const engine::Color& mark, int textIndex,
                               const char* handler, std::function<void()> onClick) {
    engine::Image* button = LobbyLook::TextButton(name, parent, {{-440, y}, {170, 150}}, {0.1f, 0.13f, 0.2f, 0.95f}, -1, 0, handler,
                                                  std::move(onClick));
    HudLook::Picture("Icon", button->transform(), {{0, 22}, {64, 64}}, HudLook::DiscSprite(mark));
    HudLook::StaticLabel("Label", button->transform(), {{0, -46}, {152, 50}}, 24, HudLook::Ink, textIndex);
    return button->gameObject();
}

// Builds one reward card at the right edge and fills in its UICtrl_LobbyRewardSlot. ImgIcon,
// TxtCnt and ImgDots are lists that get a single entry here, so a card has room for one reward,
// with gold as its first icon.
UICtrl_LobbyRewardSlot* RewardSlot(UISubPanel_Battle* battle, engine::Transform* parent, const char* name, float y) {
    engine::Image* back = HudLook::Panel(name, parent, {{400, y}, {220, 200}}, HudLook::Card, HudLook::Edge);
    auto* slot = back->gameObject()->AddComponent<UICtrl_LobbyRewardSlot>();
    slot->TxtMinute = HudLook::Label("TxtMinute", back->transform(), {{0, 76}, {200, 40}}, 24, HudLook::SoftInk);
    slot->ImgIcon.push_back(Icon(GoodsType::Gold, back->transform(), {{-52, 8}, {76, 76}}));
    slot->TxtCnt.push_back(HudLook::Label("TxtCnt", back->transform(), {{44, 8}, {116, 60}}, 34, HudLook::Ink));
    slot->ImgDots.push_back(HudLook::Panel("ImgDot", back->transform(), {{0, -46}, {180, 10}}, engine::Colors::White));
    engine::Image* check = HudLook::Panel("ImgRecvCheck", back->transform(), {{0, 0}, {212, 192}}, {0.2f, 0.75f, 0.35f, 0.35f});
    check->SetType(engine::Image::Type::Filled);
    check->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // A horizontal fill of 0 draws nothing, so the green cover stays invisible until the amount is
    // raised towards 1.
    check->SetFillAmount(0.0f);
    slot->ImgRecvCheck = check;
    // The handler takes no slot, so the claim buttons of the three cards all make the same call on
    // the battle tab.
    engine::Image* receive = LobbyLook::TextButton("GoReceiveBtn", back->transform(), {{0, -76}, {200, 44}}, LobbyLook::Green, kTxtClaim, 24,
                                                   "UISubPanel_Battle.OnClickReceiveClearReward",
                                                   [battle] { battle->OnClickReceiveClearReward(); });
    slot->GoReceiveBtn = receive->gameObject();
    // The claim button and the claimed bar take the same rectangle, so showing both would stack
    // them; both start hidden.
    slot->GoReceiveBtn->SetActive(false);
    engine::Image* done = HudLook::Panel("GoComplete", back->transform(), {{0, -76}, {200, 44}}, LobbyLook::Grey);
    HudLook::StaticLabel("Label", done->transform(), {{0, 0}, {196, 40}}, 24, HudLook::Ink, kTxtClaimed);
    slot->GoComplete = done->gameObject();
    slot->GoComplete->SetActive(false);
    return slot;
}

void StagePicker(UISubPanel_Battle* battle, engine::Transform* tab) {
    engine::RectTransform* stage = HudLook::Rect("StagePicker", tab, {{0, 700}, {1080, 260}});
    HudLook::Panel("TitleBack", stage, {{0, 60}, {560, 100}}, {0.05f, 0.06f, 0.1f, 0.85f}, HudLook::Edge);
    battle->TxtSelectStage = HudLook::Label("TxtSelectStage", stage, {{0, 60}, {540, 90}}, UISubPanel_Battle::StageTitleFontSize, HudLook::Ink);
    engine::Image* prev = LobbyLook::MarkButton("GoPrevStageBtn", stage, {{-340, 60}, {100, 100}}, LobbyLook::Blue, "<",
                                                "UISubPanel_Battle.OnClickPrevStage", [battle] { battle->OnClickPrevStage(); });
    battle->GoPrevStageBtn = prev->gameObject();
    // The dot is a child of its arrow, so hiding the arrow hides the dot as well.
    battle->GoPrevStageRedDot = LobbyLook::RedDot(prev->transform(), {42, 42});
    engine::Image* next = LobbyLook::MarkButton("GoNextStageBtn", stage, {{340, 60}, {100, 100}}, LobbyLook::Blue, ">",
                                                "UISubPanel_Battle.OnClickNextStage", [battle] { battle->OnClickNextStage(); });
    battle->GoNextStageBtn = next->gameObject();
    battle->GoNextStageRedDot = LobbyLook::RedDot(next->transform(), {42, 42});
    // The grey arrow has no handler and takes exactly the place of the next button. Both are left
    // active here, so what shows depends on the two fields being switched as a pair.
    engine::Image* locked = HudLook::Panel("GoNextStageBtn_Disable", stage, {{340, 60}, {100, 100}}, LobbyLook::Grey, HudLook::Edge);
    HudLook::Label("Mark", locked->transform(), {{0, 0}, {100, 100}}, 60, {0.6f, 0.62f, 0.66f, 1.0f}, TextAnchor::MiddleCenter, ">");
    battle->GoNextStageBtn_Disable = locked->gameObject();

    engine::Image* normal = LobbyLook::TextButton("BtnNormal", stage, {{-140, -60}, {250, 90}}, {0.14f, 0.3f, 0.55f, 1.0f}, kTxtNormal, 36,
                                                  "UISubPanel_Battle.OnClickNormalDifficulty",
                                                  [battle] { battle->OnClickNormalDifficulty(); });
    engine::Image* hard = LobbyLook::TextButton("BtnHard", stage, {{140, -60}, {250, 90}}, {0.55f, 0.16f, 0.16f, 1.0f}, kTxtHard, 36,
                                                "UISubPanel_Battle.OnClickHardDifficulty", [battle] { battle->OnClickHardDifficulty(); });
    // The cursors are 12 larger than the buttons both ways, so the gold edge stands 6 units out on
    // each side, and the clear fill keeps the label readable. Both are still active at this point.
    battle->GoDifficultyCursorNormal =
        HudLook::Panel("GoDifficultyCursorNormal", normal->transform(), {{0, 0}, {262, 102}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
    battle->GoDifficultyCursorHard =
        HudLook::Panel("GoDifficultyCursorHard", hard->transform(), {{0, 0}, {262, 102}}, engine::Colors::Clear, HudLook::Gold)->gameObject();
}

UISubPanel_Battle* BattleTab(engine::Transform* tabs) {
    auto* battle = TabPanel<UISubPanel_Battle>(tabs, "PnBattle");
    engine::Transform* tab = battle->transform();
    StagePicker(battle, tab);
    engine::GameObject* attendance = SideButton(tab, "BtnAttendance", 520, {0.3f, 0.8f, 0.45f, 1}, kTxtAttendance,
                                                "UISubPanel_Battle.OnClickAttendance", [battle] { battle->OnClickAttendance(); });
    battle->GoAttendanceRedDot = LobbyLook::RedDot(attendance->transform(), {70, 60});
    engine::GameObject* mission = SideButton(tab, "BtnMission", 360, {1.0f, 0.75f, 0.2f, 1}, kTxtMissions, "UISubPanel_Battle.OnClickMission",
                                             [battle] { battle->OnClickMission(); });
    battle->GoMissionRedDot = LobbyLook::RedDot(mission->transform(), {70, 60});
    battle->GoMailBtn = SideButton(tab, "GoMailBtn", 200, {0.6f, 0.7f, 1.0f, 1}, kTxtMail, "UISubPanel_Battle.OnClickMail",
                                   [battle] { battle->OnClickMail(); });
    battle->GoMailRedDot = LobbyLook::RedDot(battle->GoMailBtn->transform(), {70, 60});
    // Mail and notice share the height of 200, so with both visible the notice button, added
    // later, would lie over this one.
    battle->GoMailBtn->SetActive(false);
    SideButton(tab, "BtnNotice", 200, {0.5f, 0.85f, 1.0f, 1}, kTxtNotice, "UISubPanel_Battle.OnClickNotice", [battle] { battle->OnClickNotice(); });
    SideButton(tab, "BtnSkillBook", 40, {0.75f, 0.5f, 1.0f, 1}, kTxtSkillBook, "UISubPanel_Battle.OnClickSkillBook",
               [battle] { battle->OnClickSkillBook(); });
    battle->GoAdFreeBtn = SideButton(tab, "GoAdFreeBtn", -120, {1.0f, 0.4f, 0.4f, 1}, kTxtRemoveAds, "UISubPanel_Battle.OnClickAdFree",
                                     [battle] { battle->OnClickAdFree(); });

    ShopPopupsScene::BuildPackageButtons(*battle, tab);

    // The cards are 200 high at a step of 220, which leaves gaps of 20. They receive `battle`
    // because the claim handler belongs to the tab and not to the card.
    battle->RewardSlot_4m = RewardSlot(battle, tab, "RewardSlot_4m", 470);
    battle->RewardSlot_7m = RewardSlot(battle, tab, "RewardSlot_7m", 250);
    battle->RewardSlot_Clear = RewardSlot(battle, tab, "RewardSlot_Clear", 30);
    // The first-clear reward has no minute label: its card says what earns it.
    HudLook::StaticLabel("TxtClear", battle->RewardSlot_Clear->transform(), {{0, 76}, {200, 40}}, 24, HudLook::SoftInk, kTxtStageClear);

    engine::Image* start = LobbyLook::TextButton("BtnStart", tab, {{0, -700}, {560, 150}}, {0.85f, 0.45f, 0.08f, 1.0f}, kTxtStart, 64,
                                                 "GameUIManager.OnClickGameStart", [] {
                                                     if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
                                                         ui->OnClickGameStart();
                                                     }
                                                 });
    (void)start;
    return battle;
}

// The models are measured in units of about one, so at scale one a figure would be a speck on the
// 1080 by 1920 panel; a visible size has to come from a scale on the holder or the model.
engine::RectTransform* ModelHolder(engine::Transform* root, const char* name) {
    engine::RectTransform* holder = HudLook::Rect(name, root, {{0, 0}, {1, 1}});
    return holder;
}

// A standing figure on its feet at the holder's origin, one unit high at scale one.
engine::GameObject* CharacterModel(int number) {
    static constexpr engine::Color bodies[] = {{0.25f, 0.6f, 1.0f, 1}, {0.95f, 0.35f, 0.4f, 1}, {0.3f, 0.8f, 0.45f, 1}, {0.95f, 0.7f, 0.2f, 1},
                                               {0.6f, 0.45f, 0.95f, 1}, {0.2f, 0.8f, 0.8f, 1}};
    // `number` counts from 1 and must not be less: 0 would give index -1. Numbers past the palette
    // wrap around, so 7 gets the colour of 1.
    const engine::Color body = bodies[(number - 1) % 6];
    engine::GameObject* root = engine::Scene::CreateGameObject(engine::Format::String("LobbyPlayerUnit_{0}", number));
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({0.6f, 0.9f});
    root->AddComponent<LobbyPlayerUnit>();
    HudLook::Picture("Shadow", root->transform(), {{0, 0.02f}, {0.56f, 0.1f}}, HudLook::DiscSprite({0, 0, 0, 0.45f}));
    // The parts are stacked by centre and height: legs from 0.01 to 0.31, body from 0.27 to 0.61,
    // head from 0.61 to 0.87. The body is added after the legs and hides the small overlap.
    HudLook::Panel("Legs", root->transform(), {{0, 0.16f}, {0.24f, 0.3f}}, {0.15f, 0.17f, 0.22f, 1});
    HudLook::Panel("Body", root->transform(), {{0, 0.44f}, {0.38f, 0.34f}}, body);
    HudLook::Picture("Head", root->transform(), {{0, 0.74f}, {0.26f, 0.26f}}, HudLook::DiscSprite({0.98f, 0.84f, 0.7f, 1}));
    return root;
}

// Works like CharacterModel with four colours, so 5 would take the first again. The body disc is
// 0.8 across with its centre at 0.4, so it rests on the origin; the eyes are added after it to lie
// on top.
engine::GameObject* PetModel(int number) {
    static constexpr engine::Color colours[] = {{0.95f, 0.95f, 0.85f, 1}, {0.45f, 0.75f, 1.0f, 1}, {1.0f, 0.5f, 0.2f, 1}, {0.7f, 0.45f, 1.0f, 1}};
    engine::GameObject* root = engine::Scene::CreateGameObject(engine::Format::String("LobbyPetUnit_{0}", number));
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({0.8f, 0.8f});
    HudLook::Picture("Body", root->transform(), {{0, 0.4f}, {0.8f, 0.8f}}, HudLook::DiscSprite(colours[(number - 1) % 4]));
    HudLook::Picture("EyeL", root->transform(), {{-0.15f, 0.5f}, {0.12f, 0.12f}}, HudLook::DiscSprite({0.1f, 0.1f, 0.15f, 1}));
    HudLook::Picture("EyeR", root->transform(), {{0.15f, 0.5f}, {0.12f, 0.12f}}, HudLook::DiscSprite({0.1f, 0.1f, 0.15f, 1}));
    return root;
}

}  // namespace

// The path formats and counts come from UIPanel_Lobby, so the panel and the templates agree on the
// names. What is registered is a factory, not a finished object.
void LobbyPanelScene::RegisterModelTemplates() {
    for (int i = 1; i <= UIPanel_Lobby::CharacterModelCount; ++i) {
        // `i` is captured by value; a reference would dangle once the loop is over, and the
        // factory can be called after that.
        engine::Resources::RegisterPrefab(engine::Format::String(UIPanel_Lobby::CharModelPathFormat, i), [i] { return CharacterModel(i); });
    }
    for (int i = 1; i <= UIPanel_Lobby::PetModelCount; ++i) {
        engine::Resources::RegisterPrefab(engine::Format::String(UIPanel_Lobby::PetModelPathFormat, i), [i] { return PetModel(i); });
    }
}

UIPanel_Lobby* LobbyPanelScene::Build(engine::Transform* canvas, const std::string& noticeUrl) {
    RegisterModelTemplates();
    engine::RectTransform* root = HudLook::Fill("PnLobby", canvas);
    // The component is added before the children, because the helpers fill its fields and their
    // click handlers capture its pointer.
    auto* lobby = root->gameObject()->AddComponent<UIPanel_Lobby>();
    lobby->NoticeUrl = noticeUrl;
    HudLook::Panel("Background", root, {{0, 0}, {1080, 1920}}, {0.11f, 0.14f, 0.2f, 1.0f})->SetRaycastTarget(true);
    HudLook::Panel("Ground", root, {{0, -560}, {1080, 800}}, {0.08f, 0.1f, 0.14f, 1.0f});
    // The models stand behind the tabs' controls.
    lobby->RTransLobbyCharParent = ModelHolder(root, "RTransLobbyCharParent");
    lobby->RTransLobbyPetParent = ModelHolder(root, "RTransLobbyPetParent");
    // Dragging anywhere the tabs' controls leave free turns the character.
    engine::Image* turn = HudLook::Panel("CharRotator", root, {{0, 0}, {1080, 1920}}, engine::Colors::Clear);
    // A clear colour does not stop the image from being a touch target. It is added after the
    // models and before the tabs, so a tab's control, lying above it, gets the touch first.
    turn->SetRaycastTarget(true);
    turn->gameObject()->AddComponent<OstraTransRotator>();
    engine::RectTransform* tabs = HudLook::Fill("Tabs", root);
    lobby->PnShop = ShopTabScene::Build(tabs);
    lobby->PnWeapon = WeaponTabScene::Build(tabs);
    lobby->PnBattle = BattleTab(tabs);
    lobby->PnCharacter = CharacterTabScene::Build(tabs);
    lobby->PnEquipment = EquipmentTabScene::Build(tabs);
    CurrencyBar(lobby, root);
    TabBar(lobby, root);
    // The popups come after the bars, so a dimmed background lies over the currency and tab bars
    // as well. They are given the root as parent, not a tab, so switching tabs does not hide them.
    LobbyPopupsScene::Build(*lobby, root);
    WeaponPopupsScene::Build(*lobby, root);
    SkillBookScene::BuildBook(*lobby, root);
    ShopPopupsScene::BuildLobbyPopups(*lobby, root);
    EquipmentTabScene::BuildPopups(*lobby, root);
    // Objects hidden in their own right stay hidden when the root is activated, so showing the
    // panel alone does not open the battle tab; that tab has to be activated too.
    root->gameObject()->SetActive(false);
    return lobby;
}
