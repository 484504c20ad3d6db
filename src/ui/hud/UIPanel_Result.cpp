#include "ui/hud/UIPanel_Result.h"

#include "engine/core/GameObject.h"
#include "flow/GameSoundManager.h"
#include "flow/GameUIManager.h"

void UIPanel_Result::Init(bool cleared, bool hard, int stageIndex, float playTime, int killCount,
                          const std::vector<StageRewardEntry>& rewards, const Ostra79::TableWeapon* unlockedWeapon) {
    (void)hard;
    (void)playTime;
    (void)rewards;
    (void)unlockedWeapon;
    Cleared = cleared;
    StageIndex = stageIndex;
    KillCount = killCount;
    gameObject()->SetActive(true);
}

bool UIPanel_Result::CanGoLobby() const { return GoLobbyBtn != nullptr && GoLobbyBtn->activeInHierarchy(); }

void UIPanel_Result::OnClickLobby() {
    GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ChangeUIState(UIStateType::Lobby, true, nullptr);
}
