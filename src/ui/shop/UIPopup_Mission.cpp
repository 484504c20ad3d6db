/*
 * Shows the daily and weekly missions on two tabs, pays out what is claimed and leads through the
 * reward popups. Show refreshes both tab bundles from the shared progress book. Claiming has two
 * stages: the ClaimAll methods mark and grant everything inside one save group and fill a queue,
 * then the GrantNext methods take the entries one by one, with each popup's callback calling them
 * again. The queues therefore hold only what is left to show, and the board is refreshed as the
 * last entry comes up.
 */
#include "ui/shop/UIPopup_Mission.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/MissionProgressBook.h"
#include "tables/TableMissionPointReward.h"
#include "ui/lobby/LobbyRewardGrant.h"
#include "ui/lobby/UICtrl_MissionPointRewardSlot.h"
#include "ui/lobby/UIListItem_Mission.h"
#include "ui/lobby/UIPanel_Lobby.h"
#include "ui/shop/UIPopup_RewardComplete.h"
#include "ui/lobby/UISubPanel_Battle.h"
#include "widgets/graphics/SlicedFilledImage.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr const char* kInvalidGradeLine = "Invalid Grade ChanceData!!!, Check TableMissionPointReward's Chance Data, TableIndex : ";

void SetVisible(engine::GameObject* object, bool visible) {
    if (object != nullptr) object->SetActive(visible);
}

void Click() { GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f); }

GameDataManager* Data() { return GameDataManager::Instance(); }
MissionProgressBook* Book() {
    GameDataManager* data = Data();
    return data != nullptr ? data->MissionBook.get() : nullptr;
}
GameUIManager* UI() { return GameUIManager::HasInstance() ? GameUIManager::Instance() : nullptr; }

UIPopup_Mission* LobbyPopup() {
    GameUIManager* ui = UI();
    return ui != nullptr && ui->PnLobby != nullptr ? ui->PnLobby->PopupMission : nullptr;
}

// The reward popup opens only inside the lobby; without it the chain goes on at once.
bool HasRewardPopup() {
    GameUIManager* ui = UI();
    return ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PopupRewardComplete != nullptr;
}

// Sort rank for the list: claimable missions first, then those in progress, then the ones already
// rewarded, with other states last.
int Order(MissionState state) {
    switch (state) {
        case MissionState::Complete: return 0;
        case MissionState::Ing: return 1;
        case MissionState::Rewarded: return 2;
        default: return 3;
    }
}

}  // namespace

// --- the popup

void UIPopup_Mission::OnEnable() {
    // The flag is set only while Show itself activates the object. Activated from anywhere else,
    // the popup picks its tab here and starts with its scroll reset.
    if (!showing_) Show(MissionTabType::None, true);
}

void UIPopup_Mission::Update() {
    DailyBundle.UpdateRefreshText();
    WeeklyBundle.UpdateRefreshText();
}

void UIPopup_Mission::Show(MissionTabType tab, bool resetScroll) {
    // None asks for a choice: weekly is opened only when it has something to claim and daily has
    // not. If both or neither have, daily is shown.
    if (tab == MissionTabType::None) {
        const MissionProgressBook* book = Book();
        const bool weeklyOnly = book != nullptr && !book->HasClaimableDaily(true) && book->HasClaimableWeekly(true);
        tab = weeklyOnly ? MissionTabType::Weekly : MissionTabType::Daily;
    }
    // Both bundles are refreshed on every call, because the one not selected has to hide its list
    // and update its red dot.
    DailyBundle.Refresh(tab == MissionTabType::Daily, resetScroll);
    WeeklyBundle.Refresh(tab == MissionTabType::Weekly, resetScroll);
    // Made visible last, without the enabling refresh overriding the tab just shown.
    showing_ = true;
    gameObject()->SetActive(true);
    showing_ = false;
}

void UIPopup_Mission::OnClickTab(bool isDaily) {
    Click();
    Show(isDaily ? MissionTabType::Daily : MissionTabType::Weekly, false);
}

void UIPopup_Mission::OnClickClose() {
    Click();
    Close();
}

void UIPopup_Mission::Close() { gameObject()->SetActive(false); }

bool UIPopup_Mission::IsOpen() const { return gameObject()->activeInHierarchy(); }

void UIPopup_Mission::ResetScroll() {
    ++ScrollResets;
    DailyBundle.ResetScroll();
    WeeklyBundle.ResetScroll();
}

// Counts whole seconds to the last millisecond of the day, so the result runs from 86399 at
// midnight down to 0 and never reaches a full day. The week ends on Sunday night: Sunday adds
// nothing, Saturday one day and Monday six, which makes 604799 at the start of Monday.
int UIPopup_Mission::SecondsLeft(MissionPeriodType period, engine::DateTime now) {
    const long long msOfDay = ((now.Hour() * 60LL + now.Minute()) * 60LL + now.Second()) * 1000LL + now.Millisecond();
    long long seconds = (kSecondsPerDay * 1000LL - 1 - msOfDay) / 1000LL;
    const int dayOfWeek = static_cast<int>(now.GetDayOfWeek());  // Sunday 0 … Saturday 6
    if (period == MissionPeriodType::Weekly && dayOfWeek != 0) seconds += static_cast<long long>(7 - dayOfWeek) * kSecondsPerDay;
    return static_cast<int>(seconds);
}

// Weekly text takes days and hours, daily text hours and minutes, each rounded down. On a
// Wednesday at 18:00:00 the weekly count is 21599 + 4 * 86400 = 367199 seconds, giving 4 and 5;
// the daily count is 21599, giving 5 and 59.
std::string UIPopup_Mission::RefreshText(MissionPeriodType period, engine::DateTime now) {
    const GameDataManager* data = Data();
    if (data == nullptr) return std::string();
    const int s = SecondsLeft(period, now);
    if (period == MissionPeriodType::Weekly) return data->GetText(WeeklyRefreshTextIndex, {s / kSecondsPerDay, s % kSecondsPerDay / 3600});
    return data->GetText(DailyRefreshTextIndex, {s % kSecondsPerDay / 3600, s % 3600 / 60});
}

// --- one tab

void UIPopup_Mission::MissionCompBundle::ResetScroll() {
    if (ScrRect != nullptr) ScrRect->SetVerticalNormalizedPosition(1.0f);
}

void UIPopup_Mission::MissionCompBundle::UpdateRefreshText() {
    if (TxtRefresh != nullptr) TxtRefresh->SetText(RefreshText(PeriodType, engine::Clock::LocalNow()));
}

// Only the selected tab rebuilds its list, points and bar; the visibility and red dot steps at the
// end run for both tabs.
void UIPopup_Mission::MissionCompBundle::Refresh(bool selected, bool resetScroll) {
    MissionProgressBook* book = Book();
    if (selected) {
        if (resetScroll) ResetScroll();
        if (!MissionItemList.empty() && book != nullptr) {
            std::vector<MissionRecord>* missions = book->GetMissions(PeriodType, true);
            std::vector<MissionRecord> none;
            // Without a mission list the empty one takes its place, so the rows below are still
            // reset with null.
            std::vector<MissionRecord>& list = missions != nullptr ? *missions : none;
            // This reorders the book's own list, not a copy. The mission index settles equal
            // states, so the order does not depend on how the list was left by an earlier sort.
            std::stable_sort(list.begin(), list.end(), [](const MissionRecord& a, const MissionRecord& b) {
                if (Order(a.State) != Order(b.State)) return Order(a.State) < Order(b.State);
                return a.MissionIndex < b.MissionIndex;
            });
            for (std::size_t i = 0; i < MissionItemList.size(); ++i) {
                // Rows beyond the end of the list get null. Missions beyond the number of rows are
                // not shown.
                if (MissionItemList[i] != nullptr) MissionItemList[i]->Init(i < list.size() ? &list[i] : nullptr);
            }
            if (GridMissionItem != nullptr && ScrRect != nullptr && ScrRect->content() != nullptr) {
                engine::RectTransform* content = ScrRect->content();
                // Each mission takes one full line of the grid. With a top padding of 10, cells of
                // 100, spacing of 8 and 5 missions, the height is 10 + 108 * 5 = 550.
                const float height = static_cast<float>(GridMissionItem->padding.top) +
                                     (GridMissionItem->cellSize.y + GridMissionItem->spacing.y) * static_cast<float>(list.size());
                content->SetSizeDelta({content->sizeDelta().x, height});
            }
        }
        UpdateRefreshText();
        if (TxtPoint != nullptr) TxtPoint->SetText(std::to_string(book != nullptr ? book->GetPointTotal(PeriodType) : 0));
        const float target = book != nullptr ? book->GetPointRatio(PeriodType) : 0.0f;
        if (ImgPointRewardProgress != nullptr) {
            SlicedFilledImage* bar = ImgPointRewardProgress;
            const std::string id = std::to_string(bar->instanceId());
            // A fill still running from an earlier refresh is stopped first, or it would go on
            // writing to the bar against the new value.
            engine::TweenManager::Main().Kill(id);
            // The bar moves gradually only on a tab that has been shown before, without a scroll
            // reset and with a changed value. The point slots then wait for the bar to arrive; in
            // the other cases bar and slots are set at once.
            if (IsInitialized && !resetScroll && target != bar->fillAmount()) {
                MissionCompBundle* self = this;
                engine::TweenManager::Main()
                    .To<float>([bar] { return bar->fillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, target, BarSeconds)
                    .SetId(id)
                    .SetEase(engine::Ease::OutQuad)
                    .OnComplete([self] { self->RefreshPointSlots(); });
            } else {
                bar->SetFillAmount(std::clamp(target, 0.0f, 1.0f));
                RefreshPointSlots();
            }
        } else {
            RefreshPointSlots();
        }
        IsInitialized = true;
    }
    SetVisible(GoPointRewards, selected);
    SetVisible(GoTabEnabled, selected);
    SetVisible(GoListFrame, selected);
    SetVisible(GoTabDisabled, !selected);
    const bool claimable = book != nullptr && (PeriodType == MissionPeriodType::Daily ? book->HasClaimableDaily(false)
                                                                                       : book->HasClaimableWeekly(false));
    // The dot points to the other tab, so the selected one does not show it.
    SetVisible(GoTabRedDot, !selected && claimable);
}

void UIPopup_Mission::MissionCompBundle::RefreshPointSlots() {
    for (UICtrl_MissionPointRewardSlot* slot : PointRewardSlotList) {
        if (slot != nullptr) slot->Refresh();
    }
}

void UIPopup_Mission::MissionCompBundle::ClaimAllMissions() {
    MissionProgressBook* book = Book();
    GameDataManager* data = Data();
    if (book == nullptr || data == nullptr) return;
    // Entries left from an earlier round can be dropped: their rewards were granted when they were
    // claimed, and only their popups are lost.
    MissionRewardActionQ.clear();
    {
        // The claimed marks and what they pay are one save.
        auto saved = data->GroupSaves();
        for (UIListItem_Mission* item : MissionItemList) {
            if (item == nullptr || !item->Data() || data->GetMissionRow(item->Data()->MissionIndex) == nullptr) continue;
            // A mission the book refuses to claim is passed over, so it neither pays nor gets a
            // popup.
            if (!book->ClaimMission(PeriodType, item->Data()->MissionIndex)) continue;
            const MissionRecord& claimed = *item->Data();
            MissionRewardActionQ.emplace_back(claimed.RewardGoods, claimed.RewardCount);
        }
        // Everything claimed is received at once; the popups that follow only show it.
        for (const auto& [goods, count] : MissionRewardActionQ) LobbyRewardGrant::GrantGoods(goods, count);
    }
    // With nothing claimed there is no click sound, no popup and no refresh.
    if (MissionRewardActionQ.empty()) return;
    Click();
    GrantNextMissionReward();
}

// Shows one reward per call and returns; the popup's callback calls it again for the next. Goods
// without a popup, or a missing popup, make the loop go on to the next entry instead of stopping
// the chain.
void UIPopup_Mission::MissionCompBundle::GrantNextMissionReward() {
    while (!MissionRewardActionQ.empty()) {
        // Copied by value, because the pop on the next line destroys the queue's entry.
        const auto [goods, count] = MissionRewardActionQ.front();
        MissionRewardActionQ.pop_front();
        // Runs before the last popup is shown, so the board behind it is already up to date. With
        // three rewards the refresh comes between the second popup and the third.
        if (MissionRewardActionQ.empty()) AfterLastReward();
        const bool shown = goods == GoodsType::Gold || goods == GoodsType::Gem || goods == GoodsType::Chip;
        if (shown && HasRewardPopup()) {
            MissionCompBundle* self = this;
            UI()->ShowRewardComplete(goods, count, [self] { self->GrantNextMissionReward(); });
            return;
        }
    }
}

void UIPopup_Mission::MissionCompBundle::ClaimAllPointRewards() {
    MissionProgressBook* book = Book();
    GameDataManager* data = Data();
    if (book == nullptr || data == nullptr) return;
    PointRewardActionQ.clear();
    // This group stays open until the method returns, so it also covers the start of the first
    // popup below.
    auto saved = data->GroupSaves();  // the claimed tiers and what they pay
    for (UICtrl_MissionPointRewardSlot* slot : PointRewardSlotList) {
        if (slot == nullptr || slot->State() != MissionState::Complete) continue;
        const MissionPointStep tier = slot->PointType;
        const Ostra79::TableMissionPointReward* row =
            data->GetMissionPointRewardRow(static_cast<int>(PeriodType), static_cast<int>(tier));
        if (row == nullptr) continue;
        // Each tier is received before the next is claimed, so the room an equipment box takes is
        // counted against the next one: only what fits is claimed.
        if (!book->ClaimPointReward(PeriodType, tier)) continue;
        const int amount = book->GetPointRewardAmount(PeriodType, tier);
        // Stays null for plain goods. For a box it keeps what was drawn, so the result popup can
        // show exactly what was granted without drawing again.
        std::shared_ptr<const LobbyRewardGrant::BoxContents> box;
        switch (static_cast<RewardType>(row->REWARD_TYPE)) {
            case RewardType::WChipBox:
                box = std::make_shared<const LobbyRewardGrant::BoxContents>(LobbyRewardGrant::GrantChipBox(amount));
                break;
            case RewardType::EquipBox:
                box = std::make_shared<const LobbyRewardGrant::BoxContents>(LobbyRewardGrant::GrantEquipBox(
                    amount, row->EQ_GRADE_CHANCE, kInvalidGradeLine + std::to_string(row->MISSION_PT_REWARD_INDEX)));
                break;
            default: LobbyRewardGrant::GrantGoods(LobbyRewardGrant::GoodsOf(row->REWARD_TYPE), amount); break;
        }
        PointRewardActionQ.push_back({static_cast<RewardType>(row->REWARD_TYPE), tier, std::move(box)});
    }
    if (PointRewardActionQ.empty()) return;
    Click();
    GrantNextPointReward();
}

// The counterpart of GrantNextMissionReward for point tiers. Nothing is granted here: boxes go
// through the opening and then their result popup, goods through the reward popup, and both come
// back to this method. An entry without its table row, or goods that cannot be shown, are skipped.
void UIPopup_Mission::MissionCompBundle::GrantNextPointReward() {
    MissionProgressBook* book = Book();
    GameDataManager* data = Data();
    MissionCompBundle* self = this;
    while (!PointRewardActionQ.empty()) {
        const PointRewardAction action = PointRewardActionQ.front();
        PointRewardActionQ.pop_front();
        const RewardType type = action.Type;
        const MissionPointStep tier = action.Tier;
        if (PointRewardActionQ.empty()) AfterLastReward();
        const Ostra79::TableMissionPointReward* row =
            data != nullptr ? data->GetMissionPointRewardRow(static_cast<int>(PeriodType), static_cast<int>(tier)) : nullptr;
        if (row == nullptr || book == nullptr) continue;
        if (LobbyRewardGrant::IsBox(static_cast<int>(type))) {
            // The grant is itself the callback of the opening. It carries the bundle and the drawn
            // contents, because the queue entry is already gone by then.
            const MissionPointRewardGrant grant{type, row->IS_PREMIUM_BOX == 1, book->GetPointRewardAmount(PeriodType, tier), row, self,
                                                action.Box};
            LobbyRewardGrant::ShowBoxOpening(static_cast<int>(type), grant.isPremium, grant);
            return;
        }
        const GoodsType goods = LobbyRewardGrant::GoodsOf(static_cast<int>(type));
        if (goods != GoodsType::None && HasRewardPopup()) {
            UI()->ShowRewardComplete(goods, book->GetPointRewardAmount(PeriodType, tier),
                                     [self] { self->GrantNextPointReward(); });
            return;
        }
    }
}

// The chest has opened: its result popup shows what the box gave, and closing it goes on with the
// next tier.
void UIPopup_Mission::MissionPointRewardGrant::operator()() const {
    MissionCompBundle* bundle = Bundle;
    auto next = [bundle] {
        if (bundle != nullptr) bundle->GrantNextPointReward();
    };
    // With no contents to show, the chain goes on at once so the remaining tiers still get their
    // popups.
    if (Box == nullptr) {
        next();
        return;
    }
    LobbyRewardGrant::ShowBoxResult(*Box, next);
}

void UIPopup_Mission::MissionCompBundle::AfterLastReward() {
    // Show is called without a scroll reset, which keeps the list where the player left it and
    // lets the point bar move to its new value.
    if (UIPopup_Mission* popup = LobbyPopup()) {
        popup->Show(PeriodType == MissionPeriodType::Daily ? MissionTabType::Daily : MissionTabType::Weekly, false);
    }
    GameUIManager* ui = UI();
    // Claiming can use up the last thing the battle tab's red dots stood for, so they are
    // refreshed as well.
    if (ui != nullptr && ui->PnLobby != nullptr && ui->PnLobby->PnBattle != nullptr) ui->PnLobby->PnBattle->RefreshRedDots();
}
