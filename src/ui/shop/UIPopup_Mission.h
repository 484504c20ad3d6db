#pragma once
// The missions popup: the daily and weekly missions in two tabs, the claim of completed missions, the
// period's mission points as a bar with five reward tiers, and the countdown to the next reset. The
// missions, their progress and the points belong to the player data's mission book; the popup reads
// and claims through it and hands out the rewards, all of them before the popups that show them.
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "playerdata/MissionEnums.h"

namespace Ostra79 {
struct TableMissionPointReward;
}
namespace engine {
class GameObject;
class GridLayoutGroup;
class ScrollRect;
class Text;
}  // namespace engine
class SlicedFilledImage;
class UICtrl_MissionPointRewardSlot;
class UIListItem_Mission;

enum class MissionTabType : int { None = 0, Daily = 1, Weekly = 2 };

class UIPopup_Mission : public engine::Component {
public:
    static constexpr int DailyRefreshTextIndex = 1119;
    static constexpr int WeeklyRefreshTextIndex = 1120;
    static constexpr float BarSeconds = 1.5f;

    // One tab: its list of missions, its five tiers, its texts and its reward queues.
    class MissionCompBundle {
    public:
        bool IsInitialized = false;
        MissionPeriodType PeriodType = MissionPeriodType::Daily;
        engine::Text* TxtPoint = nullptr;
        engine::Text* TxtRefresh = nullptr;
        SlicedFilledImage* ImgPointRewardProgress = nullptr;
        std::vector<UICtrl_MissionPointRewardSlot*> PointRewardSlotList;
        std::vector<UIListItem_Mission*> MissionItemList;
        engine::ScrollRect* ScrRect = nullptr;
        engine::GridLayoutGroup* GridMissionItem = nullptr;
        engine::GameObject* GoPointRewards = nullptr;
        engine::GameObject* GoTabEnabled = nullptr;
        engine::GameObject* GoTabDisabled = nullptr;
        engine::GameObject* GoTabRedDot = nullptr;
        engine::GameObject* GoListFrame = nullptr;
        std::deque<std::pair<GoodsType, int>> MissionRewardActionQ;
        std::deque<std::pair<RewardType, MissionPointStep>> PointRewardActionQ;

        void Refresh(bool selected, bool resetScroll);
        void UpdateRefreshText();
        void RefreshPointSlots();
        void ResetScroll();
        // Every Complete mission of the list claimed, its reward granted; then one reward popup per
        // mission in list order.
        void ClaimAllMissions();
        // Every reached tier claimed (as far as the equipment bag has room), its reward granted; then
        // one popup or chest opening per tier in slot order.
        void ClaimAllPointRewards();

        void GrantNextPointReward();

    private:
        void GrantNextMissionReward();
        void AfterLastReward();
    };

    // One tier's box while its opening runs: when the chest has opened, the chain goes on with the
    // bundle's next tier. The box was received at the claim.
    struct MissionPointRewardGrant {
        RewardType rtype = RewardType::None;
        bool isPremium = false;
        int rewardValue = 0;
        const Ostra79::TableMissionPointReward* tData = nullptr;
        MissionCompBundle* Bundle = nullptr;
        void operator()() const;
    };

    MissionCompBundle DailyBundle;
    MissionCompBundle WeeklyBundle;

    void OnEnable() override;
    void Update() override;

    void Show(MissionTabType tab, bool resetScroll);
    void OnClickTab(bool isDaily);
    void OnClickClose();
    // Hidden without a sound (the battle tab, the back key).
    void Close();
    void ResetScroll();
    bool IsOpen() const;

    // The seconds left in the period at `now`: to 23:59:59.999 of the day, and for the week on to
    // the end of Sunday.
    static int SecondsLeft(MissionPeriodType period, engine::DateTime now);
    // The countdown text of the period at `now` in the player's language.
    static std::string RefreshText(MissionPeriodType period, engine::DateTime now);

    int ScrollResets = 0;

private:
    bool showing_ = false;
};
