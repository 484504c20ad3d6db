/*
 * Turns enemy table rows into command-buffer records: a row's prefab name picks a template from a
 * list copied at start, and CreateOne records the instance with its components. CreateEnemies and
 * CreateBoss both pass MayCreate first and end in CreateOne, so groups and bosses get the same
 * record and placement. The template list lives from OnStartRunning to OnStopRunning, and a lookup
 * outside that span finds nothing. ResMng holds the request tickets and is fetched again while it
 * is not ready. OnUpdate counts the enemies and runs the clock that triggers the removal of far
 * ones.
 */
#include "enemies/EnemySpawnSystemBase.h"

#include <string_view>

#include "enemies/ZeroedValue.h"
#include "engine/ecs/LocalTransform.h"
#include "framework/CellNumberParser.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/PlayerDataScenePort.h"
#include "tables/TableEnemy.h"
#include "world/BossEnemyTag.h"
#include "world/EliteEnemyTag.h"
#include "world/EnemyAttackPatternCompData.h"
#include "world/EnemyTag.h"
#include "world/EnemyUnitCompData.h"
#include "world/PlayerCompData.h"
#include "world/ReqEliteOrBossSpawningBuffer.h"
#include "world/ResourceTag.h"

namespace {

// Without a data manager the result is a default-constructed row, so a spawn still goes through
// with that row's values.
Ostra79::TableConfig ConfigRow() {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? data->ConfigRow : Ostra79::TableConfig{};
}

// The difficulty the main manager holds for the stage; Normal without one.
bool IsHardStage() {
    int stage = 0;
    int difficulty = 0;
    if (!PortSlot<PlayerDataScenePort>::Get().GetStageChoice(stage, difficulty)) return false;
    // Difficulty 2 gives true; another number, such as 1, leaves the speed and attack multipliers
    // at 1.
    return difficulty == EnemySpawnSystemBase::HardDifficulty;
}

bool IsBlank(std::string_view text) {
    return CellNumberParser::Trim(text).empty();
}

// The empty check comes first because front() on an empty std::queue is undefined. A row must call
// this exactly once, or the counts of the later rows shift.
int TakeCount(std::queue<int>& counts) {
    if (counts.empty()) return 0;
    const int n = counts.front();
    counts.pop();
    return n;
}

// The record as the spawner writes it: the row, the configuration and the difficulty; every
// other field 0, false, None or zero.
EnemyUnitCompData MakeRecord(const Ostra79::TableEnemy& row, const Ostra79::TableConfig& config, bool hard,
                             engine::Entity self, const engine::float3& spawnPos) {
    auto e = ZeroedValue<EnemyUnitCompData>();
    e.EnemyIndex = row.ENEMY_INDEX;
    // Removal and death code reach the enemy through this field, so it must name the new instance
    // and not the template.
    e.EnemyEntity = self;
    e.AttackType = static_cast<EnemyAttackType>(row.ATTACK_TYPE);
    e.Grade = static_cast<EnemyGrade>(row.GRADE);
    e.ExpType = static_cast<DropExpSize>(row.EXP_TYPE);
    e.EnemySize = row.ENEMY_SIZE;
    e.RewardIdx = row.REWARD_IDX;
    e.Atk = row.ATK;
    e.MaxHp = row.HP;
    e.MoveSpeed = row.MOVE_SPEED;
    e.AtkRange = row.ATK_RANGE;
    e.AtkDelay = row.ATK_DELAY;
    e.MulAtkBullet = row.MUL_ATK_BULLET;
    e.BulletSpeed = row.BULLET_SPEED;
    e.BulletType = static_cast<EnemyBulletType>(row.BULLET_TYPE);
    e.BulletScale = row.BULLET_SCALE;
    e.BulletHitboxRadius = row.BULLET_HITBOX_RADIUS;
    e.BulletSeTime = row.BULLET_SE_TIME;
    e.BulletSeValue = row.BULLET_SE_VALUE;
    e.MulAtkRush = row.MUL_ATK_RUSH;
    e.RushDist = row.RUSH_DIST;
    e.RushSpeed = row.RUSH_SPEED;
    e.RushDelay = row.RUSH_DELAY;
    e.MulAtkBomb = row.MUL_ATK_BOMB;
    e.BombCntdown = row.BOMB_CNTDOWN;
    e.BombRange = row.BOMB_RANGE;
    e.ElecDownMoveSpeed = config.ELEC_DOWN_MOVE_SPEED;
    e.FlameDownAtkDamage = config.FLAME_DOWN_ATK_DAMAGE;
    e.MulFrozenBossDamage = config.MUL_FROZEN_BOSS_DAMAGE;
    e.DotDamageInterval = config.DOT_DAMAGE_INTERVAL;
    // The hard factors apply to speed and attack, not to HP. If MUL_HARD_ATK were 1.5, a hard
    // enemy would get MulAtk 1.5 and one of another difficulty 1.
    e.MulSpeed = hard ? config.MUL_HARD_SPEED : 1.0f;
    e.MulAtk = hard ? config.MUL_HARD_ATK : 1.0f;
    e.State = EnemyState::None;
    // Keeps the y of the spawn point, while CreateOne puts the transform at height 0;
    // EnemyStateJob later overwrites it with the transform's position.
    e.Position = spawnPos;
    e.Hp = row.HP;
    return e;
}

}  // namespace

void EnemySpawnSystemBase::OnCreate() {
    enemies_ = GetEntityQuery(engine::QueryDesc().With<EnemyUnitCompData>());
    templateHolder_ = GetEntityQuery(engine::QueryDesc().With<engine::BufferOf<ResEnemyEntityBuffer>, ResourceTag>());
    // Nothing spawns until a stage asks for it.
    Enabled = false;
}

void EnemySpawnSystemBase::OnStartRunning() {
    // An existing copy is kept. If CopyTemplates finds no holder, the optional stays empty and the
    // next start tries again.
    if (!ResEnemyEntityArr) CopyTemplates();
    if (!ResMng.IsReady()) RefreshResMng();
    SpawnedEnemyCnt = 0;
    // Arms the clock, which is -1 from construction and would otherwise keep OnUpdate from ever
    // checking for far enemies.
    RemainFarEnemyDestroyTime = GameTuningConstants::FarEnemyCheckInterval;
}

void EnemySpawnSystemBase::OnUpdate() {
    // Counted before the removal below, whose changes are only recorded, so enemies removed in
    // this frame are still included.
    SpawnedEnemyCnt = enemies_.CalculateEntityCount();
    if (RemainFarEnemyDestroyTime < 0.0f) return;
    RemainFarEnemyDestroyTime -= DeltaTime();
    // With 0.010 s left and a frame of 0.016 s the clock reaches -0.006: the check runs and the
    // clock restarts at the full interval, without carrying the 0.006 over.
    if (RemainFarEnemyDestroyTime < 0.0f) {
        DestroyAllEnemiesOutOfRangeDist(GameTuningConstants::FarEnemyDistance);
        RemainFarEnemyDestroyTime = GameTuningConstants::FarEnemyCheckInterval;
    }
}

void EnemySpawnSystemBase::OnStopRunning() {
    DestroyAllEnemies();
    // Forces a new copy at the next start, so templates from an earlier run are not used again.
    ResEnemyEntityArr.reset();
}

void EnemySpawnSystemBase::OnDestroy() {
    ResEnemyEntityArr.reset();
}

void EnemySpawnSystemBase::CopyTemplates() {
    engine::EntityManager& em = GetEntityManager();
    // Only the first holder is read. A holder with an empty buffer still gives an empty list,
    // which counts as loaded.
    const std::vector<engine::Entity> holders = templateHolder_.ToEntityArray();
    if (holders.empty()) return;
    auto buffer = em.GetBuffer<ResEnemyEntityBuffer>(holders.front());
    std::vector<ResEnemyEntityBuffer> copy;
    copy.reserve(static_cast<size_t>(buffer.Length()));
    for (int i = 0; i < buffer.Length(); ++i) copy.push_back(buffer[i]);
    ResEnemyEntityArr = std::move(copy);
}

void EnemySpawnSystemBase::RefreshResMng() {
    // Read into a local first, so a failed lookup leaves the ResMng already held untouched.
    ResourceCompData fresh;
    if (GetEntityManager().TryGetSingleton(fresh)) ResMng = fresh;
}

engine::Entity EnemySpawnSystemBase::GetEnemyResEntity(const engine::FixedString64Bytes& name) const {
    if (!ResEnemyEntityArr) return engine::Entity::Null;
    for (const ResEnemyEntityBuffer& element : *ResEnemyEntityArr) {
        if (element.PrefabName == name) return element.EntPrefab;
    }
    return engine::Entity::Null;
}

bool EnemySpawnSystemBase::MayCreate() {
    if (!Enabled) return false;
    // Started before the dispatcher made the tickets: the appearance requests need them.
    if (!ResMng.IsReady()) RefreshResMng();
    PlayerCompData player;
    // Nothing new appears once the player is dead or the stage end has made the player invincible.
    // Without a player entity, creation goes ahead.
    if (GetEntityManager().TryGetSingleton(player) && (player.IsStageEndInvincible || player.IsDead())) return false;
    return true;
}

void EnemySpawnSystemBase::CreateEnemies(const std::vector<const Ostra79::TableEnemy*>& spawnList,
                                         std::queue<int>& spawnCntQ, std::queue<engine::float3>& spawnPosQ,
                                         const engine::float3& posPlayer) {
    if (!MayCreate()) return;
    // The loop below takes front() of the positions unchecked, so an empty queue must stop here.
    // This return and the one above leave both queues as they were.
    if (spawnList.empty() || spawnPosQ.empty()) return;
    engine::EntityCommandBuffer& ecb = CreateBeginSimulationCommandBuffer();
    for (const Ostra79::TableEnemy* row : spawnList) {
        // A row that cannot be made still uses up its count, so the next rows keep theirs.
        if (row == nullptr || row->PREFAB_NAME.empty()) {
            TakeCount(spawnCntQ);
            continue;
        }
        const engine::Entity t = GetEnemyResEntity(engine::FixedString64Bytes(row->PREFAB_NAME));
        if (t.IsNull()) {
            TakeCount(spawnCntQ);
            continue;
        }
        const bool hard = IsHardStage();
        const int count = TakeCount(spawnCntQ);
        for (int i = 0; i < count; ++i) {
            // The used position goes to the back, so the queue cannot run empty. With positions A
            // and B and a count of 3, the enemies stand at A, B and A, and the next row goes on
            // from B.
            const engine::float3 at = spawnPosQ.front();
            spawnPosQ.pop();
            spawnPosQ.push(at);
            CreateOne(ecb, t, *row, at, posPlayer, false, hard);
        }
    }
}

void EnemySpawnSystemBase::CreateBoss(const Ostra79::TableEnemy* tData, const engine::float3& spawnPos,
                                      const engine::float3& posPlayer) {
    if (!MayCreate()) return;
    // A name that is empty after trimming is refused before the template lookup.
    if (tData == nullptr || IsBlank(tData->PREFAB_NAME)) return;
    const bool hard = IsHardStage();
    const engine::Entity t = GetEnemyResEntity(engine::FixedString64Bytes(tData->PREFAB_NAME));
    if (t.IsNull()) return;
    CreateOne(CreateBeginSimulationCommandBuffer(), t, *tData, spawnPos, posPlayer, true, hard);
}

void EnemySpawnSystemBase::CreateOne(engine::EntityCommandBuffer& ecb, engine::Entity templateEntity,
                                     const Ostra79::TableEnemy& row, const engine::float3& spawnPos,
                                     const engine::float3& posPlayer, bool asBoss, bool hard) {
    // The instance exists only after playback, so everything below is recorded on this handle in
    // the same buffer.
    const engine::Entity e = ecb.Instantiate(templateEntity);
    EnemyUnitCompData record = MakeRecord(row, ConfigRow(), hard, e, spawnPos);
    // Must come before the tags and the request, which both read the grade from the record and not
    // from the row.
    if (asBoss) record.Grade = EnemyGrade::Boss;
    ecb.AddComponent(e, EnemyTag{});
    if (record.Grade == EnemyGrade::Boss) {
        ecb.AddComponent(e, BossEnemyTag{});
    } else if (record.Grade == EnemyGrade::Elite) {
        ecb.AddComponent(e, EliteEnemyTag{});
    }
    ecb.AddComponent(e, record);
    // Only pattern enemies carry this component; the removal code takes it off under the same
    // AttackType test.
    if (record.AttackType == EnemyAttackType::Pattern) {
        auto pattern = ZeroedValue<EnemyAttackPatternCompData>();
        pattern.AtkPatternStr = engine::FixedString32Bytes(row.BOSS_PATTERN);
        pattern.AtkPatternCoolStr = engine::FixedString64Bytes(row.BOSS_PATTERN_COOL);
        ecb.AddComponent(e, pattern);
    }
    // On the ground, facing the player, at the row's size.
    const engine::float3 ground(spawnPos.x, 0.0f, spawnPos.z);
    // With y at 0 the enemy turns only about the vertical axis and does not tilt towards a higher
    // or lower player. From (1, 0, 5) to a player at (3, 1, 5) the direction is (2, 0, 0).
    const engine::float3 facing(posPlayer.x - spawnPos.x, 0.0f, posPlayer.z - spawnPos.z);
    ecb.SetComponent(e, engine::LocalTransform::FromPositionRotationScale(
                            ground, engine::Math::LookRotationSafe(facing, engine::Math::Up()), row.ENEMY_SIZE));
    // Compares the numeric grades, so it depends on the order of the EnemyGrade values.
    if (static_cast<int>(record.Grade) >= static_cast<int>(EnemyGrade::Elite)) {
        auto request = ZeroedValue<ReqEliteOrBossSpawningBuffer>();
        request.EntEnemy = e;
        request.EnemyIdx = row.ENEMY_INDEX;
        request.Grade = record.Grade;
        ecb.AppendToBuffer(ResMng.GetReqTicket(MonoRequestType::Elite_or_Boss_Spawning), request);
    }
}
