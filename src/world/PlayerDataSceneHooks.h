#pragma once
// What the player-data system asks of the scene side: the HUD's HP and experience bars, the player
// object's heal effect and attack-range ring, the stage manager's running stage and free points on
// the map, and the main manager's end of a stage. These defaults do nothing and report no stage and
// no player object; the front layer installs the managers' side (PortSlot) for the systems made
// after start-up, and tests set a recording one on their system.
#include "engine/math/MathTypes.h"
#include "framework/GameTuningConstants.h"
#include "tables/TableStage.h"

struct PlayerCompData;

class PlayerDataSceneHooks {
public:
    virtual ~PlayerDataSceneHooks() = default;

    // The in-game panel's player HP bar; nothing without the UI manager, the panel or its control.
    virtual void SetPlayerHp(float /*ratio*/, bool /*animate*/) {}
    // The in-game panel's level and experience bar; withLevelUp opens the level-up choice.
    virtual void SetPlayerExp(int /*level*/, float /*ratio*/, bool /*withLevelUp*/, bool /*immediate*/) {}
    // The stage manager's current player object exists.
    virtual bool HasPlayerUnit() { return false; }
    // The player object's attack-range ring.
    virtual void SetAtkRangeFx(float /*range*/) {}
    // The heal effect of the main manager's current player object.
    virtual void PlayHealFx() {}
    // Starts the end-of-stage sequence with a copy of the player component.
    virtual void OnStageEnd(bool /*success*/, const PlayerCompData& /*player*/) {}
    // The main manager's stage (its STAGE_INDEX), and the row the stage manager runs.
    virtual int CurrStage() { return 0; }
    virtual const Ostra79::TableStage* CurrStageData() { return nullptr; }
    // A walkable point between minimum and maximum from the centre on the ground plane; the
    // invalid-position sentinel when none is found or no stage runs.
    virtual engine::float3 GetRandomNavPointInRing(const engine::float3& /*centre*/, float /*minimum*/,
                                                   float /*maximum*/) {
        return GameTuningConstants::GetInvalidFloat3();
    }
};
