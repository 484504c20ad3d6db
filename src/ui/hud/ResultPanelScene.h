#pragma once
// The result screen as it stands in the scene: banners, stage name, record, kill counter, reward
// slots and the lobby button (bound to UIPanel_Result.OnClickLobby). Built inactive; Init shows it.
namespace engine {
class Transform;
}
class UIPanel_Result;

class ResultPanelScene {
public:
    static constexpr int RewardSlotCount = 8;
    static constexpr int SlotsPerRow = 4;

    static UIPanel_Result* Build(engine::Transform* canvas);
};
