#pragma once
// The whole game state of one enemy or boss: the copy of its table row that the spawner makes, the
// configuration values that act on it, its state, position, HP, status-effect slots, boss-pattern
// fields and the decoy target. The operations are pure reads used many times per frame in jobs.
#include "engine/ecs/Entity.h"
#include "engine/math/MathTypes.h"
#include "tables/TableEnums.h"
#include "world/EnemyState.h"
#include "world/StatusEffectType.h"

struct EnemyUnitCompData {
    int EnemyIndex = 0;
    engine::Entity EnemyEntity;
    EnemyAttackType AttackType = EnemyAttackType::None;
    EnemyGrade Grade = EnemyGrade::None;
    DropExpSize ExpType = DropExpSize::None;
    float EnemySize = 0.0f;
    int RewardIdx = 0;
    float Atk = 0.0f;
    float MaxHp = 0.0f;
    float MoveSpeed = 0.0f;
    float AtkRange = 0.0f;
    float AtkDelay = 0.0f;
    float MulAtkBullet = 0.0f;
    float BulletSpeed = 0.0f;
    EnemyBulletType BulletType = EnemyBulletType::None;
    float BulletScale = 0.0f;
    float BulletHitboxRadius = 0.0f;
    float BulletSeTime = 0.0f;
    float BulletSeValue = 0.0f;
    float MulAtkRush = 0.0f;
    float RushDist = 0.0f;
    float RushSpeed = 0.0f;
    float RushDelay = 0.0f;
    float MulAtkBomb = 0.0f;
    float BombCntdown = 0.0f;
    float BombRange = 0.0f;
    float ElecDownMoveSpeed = 0.0f;    // share of speed lost while Electric
    float FlameDownAtkDamage = 0.0f;   // share of attack lost while Burning
    float MulFrozenBossDamage = 0.0f;  // damage taken by a frozen elite or boss
    float DotDamageInterval = 0.0f;
    float MulSpeed = 0.0f;  // difficulty
    float MulAtk = 0.0f;    // difficulty
    float Height = 0.0f;    // ground point to the top of the model; 0 until the first update
    EnemyState State = EnemyState::None;
    engine::float3 Position{0.0f};
    float Hp = 0.0f;
    float StateTimer = 0.0f;
    engine::float3 RushTargetPos{0.0f};
    EnemyAttackType CurrAtkPattern = EnemyAttackType::None;
    EnemyAttackType NextAtkPattern = EnemyAttackType::None;
    bool IsAtkPatternDone = false;
    engine::float3 AggroTargetPos{0.0f};
    bool IsAggro = false;
    StatusEffectType StatusEffect1 = StatusEffectType::None;
    StatusEffectType StatusEffect2 = StatusEffectType::None;
    float RemainSeTime1 = 0.0f;
    float RemainSeTime2 = 0.0f;
    float DotDamageTimer = 0.0f;

    // Position x and z; y = (Position.y when useY, else 0) + Height * ratio.
    engine::float3 GetPosAtHeight(float ratio, bool useY) const;
    float GetYAtHeight(float ratio, bool useY) const;
    engine::float3 GetCenterPos() const;
    engine::float3 GetHeadPos() const;
    // Difficulty multiplier first, then the status reduction; never below 0.
    float GetMoveSpeed() const;
    float GetAtkDamage() const;
    float GetTakenDamage(float damage) const;
    // 0 when MaxHp is 0, so a bar never shows a ratio that is not a number.
    float GetHpRatio() const;
    // For None: both slots empty.
    bool HasStatusEffect(StatusEffectType kind) const;
    bool IsDead() const;
};
