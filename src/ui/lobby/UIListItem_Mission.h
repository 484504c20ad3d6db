#pragma once
// One mission in the missions popup's list: its points, description, progress, reward and claim
// button. It keeps a copy of the record it shows, so a reset of the period while the popup is open
// never leaves it pointing at a record that is gone.
#include <optional>

#include "engine/core/Component.h"
#include "playerdata/MissionRecord.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class SlicedFilledImage;

class UIListItem_Mission : public engine::Component {
public:
    // The progress and the goal, as the item shows them.
    static constexpr const char* ProgressFormat = "{0}/{1}";

    engine::Text* TxtPoint = nullptr;
    engine::Text* TxtDesc = nullptr;
    engine::Text* TxtProgress = nullptr;
    engine::Text* TxtRewardCnt = nullptr;
    engine::Image* ImgRewardIcon = nullptr;
    SlicedFilledImage* ImgProgress = nullptr;
    engine::GameObject* GoClaimBtnDim = nullptr;
    engine::GameObject* GoComplete = nullptr;

    // The record shown, or none (the item is hidden then).
    const std::optional<MissionRecord>& Data() const { return data_; }

    void Init(const MissionRecord* record);
    // Claims every claimable mission of the item's period, when this one is claimable.
    void OnClickClaim();

private:
    std::optional<MissionRecord> data_;
};
