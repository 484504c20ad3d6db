// The steps before targeting: the Leather set's buff, recovery ticks and status effects on the player.
#include <algorithm>
#include <cmath>

#include "framework/GameTuningConstants.h"
#include "player/PlayerStateSystem.h"
#include "world/ReqOnStatusEffectBuffer.h"

void PlayerStateSystem::RunLeatherEquipCriRateBuff(PlayerCompData& p, float dt) {
    // Ends just below 0 and rests there until the next survived hit sets it again.
    if (!p.IsDead() && p.RemainLeatherBuffTime >= 0.0f) p.RemainLeatherBuffTime -= dt;
}

void PlayerStateSystem::RunRecovery(engine::EntityCommandBuffer& ecb, PlayerCompData& p, float dt) {
    if (p.IsDead() || p.RemainRecoveryTime < 0.0f) return;
    p.RemainRecoveryTime -= dt;
    if (p.RemainRecoveryTime >= 0.0f) return;
    const float healed = std::min(p.Hp + p.GetRecoveryAmount(), p.MaxHp);
    const bool passive = p.PassiveRecoveryRate > 0.0f;
    // With the Recovery passive every tick is shown, also at full HP.
    if (passive || healed > p.Hp) {
        p.Hp = healed;
        OnDamagePlayer(ecb, 0.0f, p.GetHpRatio(), false, false, false, passive);
    }
    p.RemainRecoveryTime = GameTuningConstants::RecoveryInterval;
}

void PlayerStateSystem::RunStatusEffect(engine::EntityCommandBuffer& ecb, PlayerCompData& p, float dt) {
    if (p.StatusEffect == StatusEffectType::None || p.RemainStatusEffectTime < 0.0f) return;
    p.RemainStatusEffectTime -= dt;
    if (p.RemainStatusEffectTime < 0.0f) {
        p.StatusEffect = StatusEffectType::None;
        p.StatusEffectDamage = 0.0f;
        p.StatusEffectSlowRate = 0.0f;
        ReqOnStatusEffectBuffer req = ReqOnStatusEffectBuffer();
        req.SeType = StatusEffectType::None;
        req.SeValue = 0.0f;
        Request(ecb, MonoRequestType::OnStatusEffect, req);
        return;
    }
    if (p.StatusEffect != StatusEffectType::Burning || p.RemainDotTime < 0.0f) return;
    p.RemainDotTime -= dt;
    if (p.RemainDotTime >= 0.0f) return;
    float damage = p.StatusEffectDamage;
    // Burning never kills: it leaves the least HP at most.
    if (damage >= p.Hp) damage = p.Hp - GameTuningConstants::StatusEffectMinHp;
    // Nor does it heal: a negative tick (or one left below the least HP already) does nothing.
    if (!(damage > 0.0f)) damage = 0.0f;
    p.Hp -= damage;
    OnDamagePlayer(ecb, damage, p.GetHpRatio(), false, true, false, false);
    p.RemainDotTime = p.DotDamageInterval;
}
