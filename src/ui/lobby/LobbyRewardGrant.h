#pragma once
// What the missions and attendance popups hand out: goods, and the contents of weapon-chip and
// equipment boxes. Everything is put into the player data (and saved) when it is granted; the fade,
// the chest animation and the popups that follow only show what was already received, so a popup
// closed early or hidden with the lobby loses nothing.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/TableEnums.h"

class LobbyRewardGrant {
public:
    // What a box held, as granted.
    struct BoxContents {
        int ChipCount = 0;
        std::vector<int> ItemIds;       // weapon-chip box: the rolled items
        std::vector<int> EquipmentIds;  // equipment box: the pieces added
        std::vector<int> EquipmentGrades;
    };

    // The goods form of a reward type (Gem, Gold, WChip → Chip); None for boxes and other kinds.
    static GoodsType GoodsOf(int rewardType);
    static bool IsBox(int rewardType);
    // Adds the goods to the player data; false for goods that are not gold, gems or chips.
    static bool GrantGoods(GoodsType goods, int count);
    // The items of the reward rolled, their chips added.
    static BoxContents GrantChipBox(int rewardId);
    // The equipment of the reward rolled, each piece with its own grade drawn over the weight list,
    // and added. A weight list that does not read logs `invalidGradeLine` and grants nothing.
    static BoxContents GrantEquipBox(int rewardId, std::string_view gradeWeights, const std::string& invalidGradeLine);
    // Whether the weight list of an equipment box reads (six weights).
    static bool HasValidGradeWeights(std::string_view gradeWeights);
    // The pieces an equipment box needs room for (0 for any other reward).
    static int EquipRoomNeeded(int rewardType, int rewardId);
    // The box's opening as the player sees it: the chest sound, a white fade out over 0.8 s, then a
    // fade in over 0.5 s with the chest animation of the kind; onOpened runs when the animation ends.
    static void ShowBoxOpening(int rewardType, bool premium, std::function<void()> onOpened);
};
