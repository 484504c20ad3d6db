#pragma once
// The result screen. This part holds what the UI manager reaches: Init with the stage's figures, the
// lobby button (back to the lobby behind the black curtain) and whether it may be pressed yet.
#include <vector>

#include "engine/core/Component.h"
#include "playerdata/StageRewardEntry.h"

namespace engine {
class GameObject;
}
namespace Ostra79 {
struct TableWeapon;
}

class UIPanel_Result : public engine::Component {
public:
    engine::GameObject* GoLobbyBtn = nullptr;

    void Init(bool cleared, bool hard, int stageIndex, float playTime, int killCount,
              const std::vector<StageRewardEntry>& rewards, const Ostra79::TableWeapon* unlockedWeapon);
    // The lobby button (and the back key once the button shows).
    void OnClickLobby();
    bool CanGoLobby() const;

    bool Cleared = false;
    int StageIndex = 0;
    int KillCount = 0;
};
