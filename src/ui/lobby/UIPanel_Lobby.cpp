/*
 * Runs the lobby screen: tab switching, the goods counters, the red dots, the character and pet
 * models, and the notice fetch. A tab press passes through OnClickLobbyMode to ChangeLobbyState,
 * which stores the new LobbyState before the refreshes, because model placement and one of the
 * dots read it. The store's and the notice's answers arrive later, and each first asks IsInLobby
 * whether it still matters. Models are created on first use, then kept and hidden when another is
 * chosen.
 */
#include "ui/lobby/UIPanel_Lobby.h"

#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Utf8.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/lobby/UIPopup_Notice.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "ui/lobby/UISubPanel_Character.h"
#include "ui/lobby/UISubPanel_Equipment.h"
#include "ui/lobby/UISubPanel_Weapon.h"
#include "ui/lobby/UIToolTip_CashGem.h"
#include "ui/shop/UISubPanel_Shop.h"
#include "widgets/tween/OstraTweenNumberText.h"

namespace {

engine::GameObject* ObjectOf(const engine::Component* tab) { return tab != nullptr ? tab->gameObject() : nullptr; }

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

struct Placement {
    glm::vec3 Position;
    glm::vec3 Rotation;
    float Scale;
};

// Where the holders stand per tab; other tabs leave them where they are and hide them.
const Placement* CharacterPlacement(LobbyStateType state) {
    // Static, so the pointer handed back stays valid after the call.
    static const Placement battle{{0, -690, -1000}, {0, 180, 0}, 640};
    static const Placement character{{-280, -16, -1000}, {0, 180, 0}, 520};
    static const Placement equipment{{0, 26, -1000}, {0, 180, 0}, 500};
    switch (state) {
        case LobbyStateType::Battle: return &battle;
        case LobbyStateType::Character: return &character;
        case LobbyStateType::Equipment: return &equipment;
        default: return nullptr;
    }
}

const Placement* PetPlacement(LobbyStateType state) {
    static const Placement battle{{-222, 300, -1200}, {-12, 158, 0}, 128};
    static const Placement character{{-414, 750, -1200}, {-12, 158, 0}, 104};
    static const Placement equipment{{-180, 720, -1200}, {-12, 160, 0}, 105};
    switch (state) {
        case LobbyStateType::Battle: return &battle;
        case LobbyStateType::Character: return &character;
        case LobbyStateType::Equipment: return &equipment;
        default: return nullptr;
    }
}

// On the equipment tab the models show only in Equip mode; a missing equipment panel counts as
// that mode. Tabs outside the three listed here hide them.
bool HolderVisible(LobbyStateType state, const UISubPanel_Equipment* equipment) {
    if (state == LobbyStateType::Battle || state == LobbyStateType::Character) return true;
    if (state != LobbyStateType::Equipment) return false;
    return equipment == nullptr || equipment->CurrMode == UISubPanel_Equipment::EquipMode::Equip;
}

void PlaceHolder(engine::RectTransform& holder, const Placement* placement, bool reposition) {
    if (!reposition || placement == nullptr) return;
    holder.SetAnchoredPosition3D(placement->Position);
    holder.SetLocalEulerAngles(placement->Rotation);
    holder.SetLocalScale(glm::vec3(placement->Scale));
}

void ResetModel(engine::GameObject* model) {
    engine::Transform* t = model->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalEulerAngles(glm::vec3(0.0f));
    t->SetLocalScale(glm::vec3(1.0f));
}

// Shows the model of `number` (1-based) under the holder, making it from its template on first use;
// every other model is hidden. A number outside the slots shows none.
template <std::size_t N>
void ShowModel(engine::RectTransform& holder, std::array<engine::GameObject*, N>& instances,
               std::array<const engine::PrefabAsset*, N>& templates, int number, const char* pathFormat) {
    // A number such as 0 or -1 gives an index that no loop step matches, so every model is hidden
    // and the range check after the loop returns before the array is read.
    const int chosen = number - 1;
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (i != chosen) {
            if (instances[i] != nullptr) instances[i]->SetActive(false);
            continue;
        }
        if (instances[i] == nullptr) {
            // The path takes the 1-based number, so slot 0 loads number 1. A template that was
            // found is kept for later; one that was not is looked up again on the next call.
            if (templates[i] == nullptr) templates[i] = engine::Resources::Load(engine::Format::String(pathFormat, number));
            if (templates[i] != nullptr) {
                instances[i] = engine::Scene::Instantiate(templates[i], holder.transform());
                if (instances[i] != nullptr) ResetModel(instances[i]);
            }
        }
    }
    if (chosen < 0 || chosen >= static_cast<int>(N) || instances[chosen] == nullptr) return;
    // Reset on every showing, not just after creation, so that a position, turn or scale changed
    // since the last showing does not carry over.
    ResetModel(instances[chosen]);
    instances[chosen]->SetActive(true);
}

}  // namespace

// The counter takes the final value at once, even without a text, while an animated text is still
// counting towards it. Updates rises on each call, including one that repeats the same value.
void UIPanel_Lobby::Show(OstraTweenNumberText* text, Counter& counter, int value, bool animate) {
    counter.Value = value;
    counter.Animated = animate;
    ++counter.Updates;
    if (text == nullptr) return;
    if (animate) {
        // Counting starts from the text's current value, so a change during a running count goes
        // on from there and does not start over from zero.
        text->CountTo(text->GetValue(), value, GameTuningConstants::LobbyGoodsCountDuration, 0.0f, nullptr, nullptr);
    } else {
        text->SetValue(value);
    }
}

void UIPanel_Lobby::SetLobbyGold(int value, bool animate) { Show(OtwTxtCurrGold, gold_, value, animate); }
void UIPanel_Lobby::SetLobbyGem(int value, bool animate) { Show(OtwTxtCurrGem, gem_, value, animate); }
void UIPanel_Lobby::SetLobbyChip(int value, bool animate) { Show(OtwTxtCurrChip, chip_, value, animate); }

engine::GameObject* UIPanel_Lobby::GetShopTabObject() const { return ObjectOf(PnShop); }
engine::GameObject* UIPanel_Lobby::GetWeaponTabObject() const { return ObjectOf(PnWeapon); }
engine::GameObject* UIPanel_Lobby::GetBattleTabObject() const { return ObjectOf(PnBattle); }
engine::GameObject* UIPanel_Lobby::GetCharacterTabObject() const { return ObjectOf(PnCharacter); }
engine::GameObject* UIPanel_Lobby::GetEquipmentTabObject() const { return ObjectOf(PnEquipment); }

void UIPanel_Lobby::ChangeLobbyState(LobbyStateType state) {
    // Taken before LobbyState is overwritten; the model step below needs both the old and the new
    // tab.
    const LobbyStateType previous = LobbyState;
    LobbyState = state;
    const struct {
        UISubPanel_Base* Tab;
        LobbyStateType State;
    } tabs[] = {{PnShop, LobbyStateType::Shop},
                {PnWeapon, LobbyStateType::Weapon},
                {PnBattle, LobbyStateType::Battle},
                {PnCharacter, LobbyStateType::Character},
                {PnEquipment, LobbyStateType::Equipment}};
    for (const auto& t : tabs) {
        if (t.Tab != nullptr) t.Tab->SetTabActive(t.State == state);
    }
    if (state == LobbyStateType::Battle) {
        if (GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr) {
            ui->RefreshAdFreeButton();
            ui->RefreshBattlePackageButtons();
        }
    }
    // Only arriving at the battle or equipment tab from a different tab moves the models here.
    // Pressing the tab that is already open leaves them as they are.
    const bool movesModels = (state == LobbyStateType::Battle && previous != LobbyStateType::Battle) ||
                             (state == LobbyStateType::Equipment && previous != LobbyStateType::Equipment);
    if (movesModels) {
        RefreshCharacterModel(true);
        RefreshPetModel(true);
    }
    if (ToolTipCashGem != nullptr) ToolTipCashGem->Hide();
    // Must follow the change of LobbyState, because the new-pack dot is lit on the battle tab
    // alone.
    RefreshRedDots();
}

void UIPanel_Lobby::OpenTab(LobbyStateType state) {
    ChangeLobbyState(state);
    Click();
}

// The pressed tab is recognised by object identity against the panels' own objects. An object that
// belongs to none of them does nothing, without even a sound.
void UIPanel_Lobby::OnClickLobbyMode(engine::GameObject* tab) {
    if (tab == nullptr) return;
    const struct {
        engine::GameObject* Tab;
        LobbyStateType State;
    } tabs[] = {{GetShopTabObject(), LobbyStateType::Shop},
                {GetWeaponTabObject(), LobbyStateType::Weapon},
                {GetBattleTabObject(), LobbyStateType::Battle},
                {GetCharacterTabObject(), LobbyStateType::Character},
                {GetEquipmentTabObject(), LobbyStateType::Equipment}};
    for (const auto& t : tabs) {
        if (t.Tab == nullptr || t.Tab != tab) continue;
        // The shop alone depends on the store; the other tabs open at once.
        if (t.State != LobbyStateType::Shop) {
            OpenTab(t.State);
            return;
        }
        engine::StoreSdk& store = engine::Sdk::Store();
        if (store.IsReady()) {
            ChangeLobbyState(LobbyStateType::Shop);
        } else {
            // The current tab stays open while the store starts, and the click sounds now, not
            // when the answer comes. OpenShopWhenStoreReady then either opens the shop or shows an
            // alert.
            store.Initialize([this](bool ready) { OpenShopWhenStoreReady(ready); });
        }
        Click();
        return;
    }
}

bool UIPanel_Lobby::IsInLobby() const {
    const GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    // Three things must hold: the UI is in its lobby state, this panel is the manager's present
    // lobby, and its object is active together with its parents.
    return ui != nullptr && ui->UIState == UIStateType::Lobby && ui->PnLobby == this && gameObject()->activeInHierarchy();
}

// The store answers later; once the lobby has been left the answer changes nothing.
void UIPanel_Lobby::OpenShopWhenStoreReady(bool ready) {
    (void)ready;
    if (!IsInLobby()) return;
    // The store is asked again at this point; the flag passed in plays no part in the choice.
    if (engine::Sdk::Store().IsReady()) {
        ChangeLobbyState(LobbyStateType::Shop);
        return;
    }
    const GameDataManager* data = GameDataManager::Instance();
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->ShowAlert(data != nullptr ? data->GetText(StoreNotReadyTextIndex) : std::string(), OkTextIndex, -1, nullptr, nullptr);
    }
}

void UIPanel_Lobby::OnClickAddGold() {
    // The scroll is requested before the tab is opened, so it has already been made when the shop
    // opens late, after the store's answer.
    if (PnShop != nullptr) PnShop->ScrollToGoldGem();
    OnClickLobbyMode(GetShopTabObject());
}

void UIPanel_Lobby::OnClickAddGem() {
    if (PnShop != nullptr) PnShop->ScrollToGoldGem();
    OnClickLobbyMode(GetShopTabObject());
}

void UIPanel_Lobby::OnClickAddChip() {
    if (PnShop != nullptr) PnShop->ResetScroll();
    OnClickLobbyMode(GetShopTabObject());
}

void UIPanel_Lobby::OnClickGemIcon() {
    if (ToolTipCashGem != nullptr) ToolTipCashGem->Hide();
}

void UIPanel_Lobby::RefreshRedDots() {
    const GameDataManager* data = GameDataManager::Instance();
    // Without player data these dots keep their last state, while the battle tab is still told to
    // refresh its own.
    if (data != nullptr) {
        if (GoRedDot_Shop != nullptr) GoRedDot_Shop->SetActive(data->HasAnyFreeProduct());
        if (GoRedDot_Weapon != nullptr) GoRedDot_Weapon->SetActive(data->HasAnyWeaponGradeUp() || data->HasAnyWeaponNewlyUnlocked());
        if (GoRedDot_Equipment != nullptr) GoRedDot_Equipment->SetActive(data->HasCraftableEquipSet());
        if (GoRedDot_NewShopPack != nullptr) {
            GoRedDot_NewShopPack->SetActive(LobbyState == LobbyStateType::Battle && data->HasAnyWeaponPackRedDot());
        }
    }
    if (PnBattle != nullptr) PnBattle->RefreshRedDots();
}

void UIPanel_Lobby::RefreshCharacterModel(bool reposition) {
    if (RTransLobbyCharParent == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    // Falls back to the first character when there is no player data, so the holder is not left
    // empty.
    int number = data != nullptr ? data->SelectPlayer : 1;
    // The character tab previews the model under the cursor, not the one in use. The cursor counts
    // from 0 and models from 1: cursor 2 shows model 3.
    if (LobbyState == LobbyStateType::Character && PnCharacter != nullptr) number = PnCharacter->CharCursorSlotIdx + 1;
    PlaceHolder(*RTransLobbyCharParent, CharacterPlacement(LobbyState), reposition);
    RTransLobbyCharParent->gameObject()->SetActive(HolderVisible(LobbyState, PnEquipment));
    ShowModel(*RTransLobbyCharParent, CharModelInstances, CharModelTemplates, number, CharModelPathFormat);
}

void UIPanel_Lobby::RefreshPetModel(bool reposition) {
    if (RTransLobbyPetParent == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    // Unlike the character, the pet has no fallback: -1 matches no slot, so no pet is shown
    // without player data.
    int number = data != nullptr ? data->SelectPet : -1;
    if (LobbyState == LobbyStateType::Character && PnCharacter != nullptr) number = PnCharacter->PetCursorSlotIdx + 1;
    PlaceHolder(*RTransLobbyPetParent, PetPlacement(LobbyState), reposition);
    RTransLobbyPetParent->gameObject()->SetActive(HolderVisible(LobbyState, PnEquipment));
    ShowModel(*RTransLobbyPetParent, PetModelInstances, PetModelTemplates, number, PetModelPathFormat);
}

void UIPanel_Lobby::StartNoticeFetch() {
    if (IsNoticeFetchRunning()) return;
    GameUIManager* ui = GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr;
    if (ui == nullptr) return;
    // A token for the running fetch. It is moved into the routine's parameter, so it is released
    // at the routine's own reset, or with the routine's frame if that ends earlier.
    auto running = std::make_shared<const bool>(true);
    noticeFetch_ = running;
    ui->StartRoutine(DailyNoticeFetchRoutine(this, NoticeUrl, std::move(running)));
}

namespace {

// A fetch that ends early (its routine stopped) stops its transfer too.
struct NoticeRequestHold {
    std::shared_ptr<engine::WebRequest> request;
    ~NoticeRequestHold() {
        // The hold is a local of the coroutine, so destroying the suspended frame runs this
        // destructor. A transfer that is already done is left alone.
        if (request && !request->isDone()) request->Abort();
    }
};

}  // namespace

// The address and the token are taken by value, because the coroutine's frame outlives the call
// that started it and references to that call's locals would dangle.
engine::Routine UIPanel_Lobby::DailyNoticeFetchRoutine(UIPanel_Lobby* lobby, std::string url,
                                                       std::shared_ptr<const bool> running) {
    const GameDataManager* data = GameDataManager::Instance();
    // Tested before a request is made, so a missing popup or a notice already seen today costs no
    // transfer.
    if (lobby->PopupNotice == nullptr || data == nullptr || data->IsNoticeSeenToday() || url.empty()) co_return;
    NoticeRequestHold hold{engine::WebRequest::PostForm(url, {})};
    // The time limit and the size cap go in before Send, so they cover the whole transfer.
    hold.request->SetTimeout(lobby->NoticeTimeoutSeconds);
    hold.request->SetMaxBodyBytes(NoticeMaxBytes);
    hold.request->Send();
    // A named awaiter: GCC 12 can destroy a temporary inside a co_await expression twice, which
    // would release the request's shared count twice.
    const engine::WaitFor untilDone(hold.request);
    co_await untilDone;
    // Released before the reply is handled, so the token stands for the wait alone and not for the
    // work that follows.
    running.reset();
    lobby->FinishNoticeFetch(hold.request->result() == engine::WebResult::Success, hold.request->text());
}

void UIPanel_Lobby::FinishNoticeFetch(bool succeeded, const std::string& reply) {
    // A reply after the lobby was left changes nothing; the next lobby entry fetches again.
    if (!IsInLobby()) return;
    GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return;
    // The save keeps text only: a reply that is not UTF-8 counts as a failed fetch.
    if (succeeded && !engine::Utf8::IsValid(reply)) {
        engine::Log::Warning("UIPanel_Lobby", "the notice reply is not UTF-8 text; it was not kept");
        // Turning the flag off skips the saving and the popup below but still lets the last step
        // run.
        succeeded = false;
    }
    if (succeeded) {
        data->SetNoticeStr(reply);
        // The text is read back from the player data after saving, and an empty notice opens no
        // popup.
        if (!data->GetCurrentNoticeText().empty() && PopupNotice != nullptr) PopupNotice->Show();
    }
    // Reached after success and failure alike; only a reply that found the lobby left or no player
    // data skips it. The day is counted in UTC, not in the player's local time.
    data->SetLastNoticeRecv(engine::Clock::UtcNow().DayOfYear());
}
