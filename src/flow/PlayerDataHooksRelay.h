#pragma once
// The player-data system's scene hooks as the game runs them: the UI manager's in-game panel, the
// main and stage managers and their player object. Installed at start-up (ScenePorts).
#include "world/PlayerDataSceneHooks.h"

class PlayerDataHooksRelay : public PlayerDataSceneHooks {
public:
    void SetPlayerHp(float ratio, bool animate) override;
    void SetPlayerExp(int level, float ratio, bool withLevelUp, bool immediate) override;
    bool HasPlayerUnit() override;
    void SetAtkRangeFx(float range) override;
    void PlayHealFx() override;
    void OnStageEnd(bool success, const PlayerCompData& player) override;
    int CurrStage() override;
    const Ostra79::TableStage* CurrStageData() override;
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) override;
};
