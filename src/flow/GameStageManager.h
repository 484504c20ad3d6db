#pragma once
// The stage loop's manager. This part holds what the entity world asks of it: the current player
// object, a random walkable point in a ring, and the report of a boss kill.
#include <functional>

#include "engine/math/MathTypes.h"
#include "framework/MonoSingleton.h"
#include "tables/TableStage.h"

class PlayerUnit;

class GameStageManager : public MonoSingleton<GameStageManager> {
public:
    static constexpr int NavPointAttempts = 50;
    static constexpr float NavPointTolerance = 0.01f;

    // The stage row being played (null outside a stage) and the seconds played in it.
    const Ostra79::TableStage* CurrStageData = nullptr;
    float ElapsedPlayTime = 0.0f;

    // The walkable navigation area: the nearest walkable point to a position and whether one
    // exists. Unset: every point is walkable.
    std::function<bool(const engine::float3& position, engine::float3& nearest)> SampleWalkable;

    // GameMainManager's current player object, or null outside a stage.
    PlayerUnit* GetCurrPlayer() const;
    // Up to 50 tries at a random heading and a uniform distance in [minimum, maximum] around the
    // centre on the ground plane, each accepted when the walkable area has a point within 0.01 of
    // it; the invalid-position sentinel after 50 failures.
    engine::float3 GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) const;
    // Ends the current boss period. Counted here; the period queue acts on it.
    void OnBossKilled();
    int BossKilledCount() const { return bossKilledCount_; }

private:
    int bossKilledCount_ = 0;
};
