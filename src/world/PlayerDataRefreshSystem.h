#pragma once
// The player and weapon refreshes of PlayerDataManageSystemBase wait here for the next frame and
// are written at its begin-simulation point (the begin group, before the fixed steps and the
// crowd), as if played back from the command buffer: every system of the next frame sees the new
// stats, the rest of this frame the old ones. Only the fields a refresh recomputes are written, so
// what other systems change in between (HP, experience, kills, gains, ammunition, shot timers) is
// kept. A later refresh of the same component replaces a waiting one.
#include <optional>

#include "engine/ecs/Entity.h"
#include "engine/ecs/SystemBase.h"
#include "world/PlayerCompData.h"
#include "world/WeaponCompData.h"

class PlayerDataRefreshSystem : public engine::SystemBase {
public:
    void DeferWeapon(engine::Entity target, const WeaponCompData& value);
    void DeferPlayer(engine::Entity target, const PlayerCompData& value);
    // Drops what waits (a stage that starts or ends).
    void Discard();
    bool HasPending() const { return weapon_.has_value() || player_.has_value(); }

protected:
    void OnUpdate() override;

private:
    template <class T>
    struct Pending {
        engine::Entity Target;
        T Value;
    };
    void ApplyWeapon(const Pending<WeaponCompData>& refresh);
    void ApplyPlayer(const Pending<PlayerCompData>& refresh);

    std::optional<Pending<WeaponCompData>> weapon_;
    std::optional<Pending<PlayerCompData>> player_;
};
