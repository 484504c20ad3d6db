/*
 * Builds the entity side of a stage from the player's data when the system starts running.
 * StartStage sets up the skills, then the weapon, the player and the pet, passing one command
 * buffer through the steps, so what they record takes effect only when that buffer is played back.
 * Values a later step needs are therefore handed over directly. A valid battle record restores
 * level, experience, health and gains; without one they take their starting values. The readers at
 * the top give a default component or a Null entity when the singleton they look for is absent.
 */
#include "world/PlayerDataManageSystemBase.h"

#include "engine/ecs/LocalTransform.h"
#include "engine/ecs/World.h"
#include "framework/GameTuningConstants.h"
#include "framework/PortSlot.h"
#include "playerdata/GameDataManager.h"
#include "world/PetItemCollectorCompData.h"
#include "world/PetLinkTag.h"
#include "world/PlayerDataRefreshSystem.h"
#include "world/StageLeftoverSweepSystem.h"
#include "world/PlayerItemCollectorTag.h"
#include "world/skills/ActiveSkillComps.h"
#include "world/skills/PassiveSkillComps.h"
#include "world/skills/WeaponSkillTierCompData.h"

namespace {

// C must have an EntSelf field. The result of the lookup decides, not the contents of the copy, so
// an absent component gives Null.
template <class C>
engine::Entity SelfOf(engine::EntityManager& manager) {
    C c{};
    return manager.TryGetSingleton<C>(c) ? c.EntSelf : engine::Entity::Null;
}

// A record that exists but is not valid counts as none. The pointer is borrowed from
// data.BattleRecord, so it must not be kept beyond the record's life.
const StageRunRecord* ValidRecord(const GameDataManager& data) {
    return data.BattleRecord && data.BattleRecord->IsValid() ? data.BattleRecord.get() : nullptr;
}

}  // namespace

PlayerDataManageSystemBase::PlayerDataManageSystemBase() : SceneHooks(PortSlot<PlayerDataSceneHooks>::Shared()) {}

void PlayerDataManageSystemBase::OnCreate() {
    // Created switched off, so no stage is built until the system is enabled.
    Enabled = false;
    // Created here if it does not exist yet, which is why OnStartRunning uses the pointer without
    // a test.
    refresher_ = &GetWorld().GetOrCreateSystem<PlayerDataRefreshSystem>(engine::SystemSlot::BeginSimulation);
    RemainSaveTime = GameTuningConstants::BattleSaveInterval;
}

// Turns a missing manager into a null pointer, which the callers test before they read any data.
GameDataManager* PlayerDataManageSystemBase::Data() const {
    return GameDataManager::HasInstance() ? GameDataManager::Instance() : nullptr;
}

engine::EntityCommandBuffer& PlayerDataManageSystemBase::NewCommandBuffer() { return CreateBeginSimulationCommandBuffer(); }

void PlayerDataManageSystemBase::RefreshResMng() {
    // Once the copy is ready it is kept and the lookup is skipped. Until then each call tries
    // again, and a missing singleton leaves ResMng as it was.
    if (ResMng.IsReady()) return;
    ResourceCompData res{};
    if (GetEntityManager().TryGetSingleton<ResourceCompData>(res)) ResMng = res;
}

// --- singleton readers

PlayerCompData PlayerDataManageSystemBase::GetPlayerCompData() {
    // The caller gets a copy, so changing it does not reach the entity. Without a player the
    // defaults come back, and their Hp of 0 makes IsDead() true.
    PlayerCompData p{};
    GetEntityManager().TryGetSingleton<PlayerCompData>(p);
    return p;
}

WeaponCompData PlayerDataManageSystemBase::GetWeaponCompData() {
    WeaponCompData w{};
    GetEntityManager().TryGetSingleton<WeaponCompData>(w);
    return w;
}

engine::Entity PlayerDataManageSystemBase::GetActiveSkillEntity(ActiveSkillType kind) {
    engine::EntityManager& m = GetEntityManager();
    switch (kind) {
        case ActiveSkillType::BulletDrone: return SelfOf<ActiveSkill_BulletDrone>(m);
        case ActiveSkillType::MagneticShield: return SelfOf<ActiveSkill_MagneticShield>(m);
        case ActiveSkillType::IceDrone: return SelfOf<ActiveSkill_IceDrone>(m);
        case ActiveSkillType::Blade: return SelfOf<ActiveSkill_Blade>(m);
        // Kind and component are named differently here and for Rocket, so match them by this
        // table and not by name.
        case ActiveSkillType::ElectricMine: return SelfOf<ActiveSkill_ElectricTrap>(m);
        case ActiveSkillType::Rocket: return SelfOf<ActiveSkill_FireworksRocket>(m);
        case ActiveSkillType::AggroRobot: return SelfOf<ActiveSkill_AggroRobot>(m);
        case ActiveSkillType::LightningStorm: return SelfOf<ActiveSkill_LightningStorm>(m);
        default: return engine::Entity::Null;
    }
}

engine::Entity PlayerDataManageSystemBase::GetPassiveSkillEntity(PassiveSkillType kind) {
    engine::EntityManager& m = GetEntityManager();
    switch (kind) {
        case PassiveSkillType::Exp: return SelfOf<PassiveSkill_Exp>(m);
        case PassiveSkillType::Atk: return SelfOf<PassiveSkill_Atk>(m);
        case PassiveSkillType::ActSkillCool: return SelfOf<PassiveSkill_ActSkillCool>(m);
        case PassiveSkillType::ExpRange: return SelfOf<PassiveSkill_ExpRange>(m);
        case PassiveSkillType::Speed: return SelfOf<PassiveSkill_Speed>(m);
        case PassiveSkillType::Recovery: return SelfOf<PassiveSkill_Recovery>(m);
        case PassiveSkillType::Reload: return SelfOf<PassiveSkill_Reload>(m);
        default: return engine::Entity::Null;
    }
}

engine::Entity PlayerDataManageSystemBase::GetWeaponSkillTierEntity(int tier) {
    engine::EntityManager& m = GetEntityManager();
    // Each tier has a component type of its own, so the number has to select a type; a tier
    // outside 1 to 3 gives Null.
    switch (tier) {
        case 1: return SelfOf<WeaponSkillTier1CompData>(m);
        case 2: return SelfOf<WeaponSkillTier2CompData>(m);
        case 3: return SelfOf<WeaponSkillTier3CompData>(m);
        default: return engine::Entity::Null;
    }
}

bool PlayerDataManageSystemBase::GetPlayerUnit() { return SceneHooks->HasPlayerUnit(); }

// --- the start of a stage

void PlayerDataManageSystemBase::OnStartRunning() {
    // The sweep system may not exist, so it is tested, unlike the refresher. All resets come
    // before StartStage, so the build does not begin with the timer or finished flag of an earlier
    // run.
    if (auto* sweep = GetWorld().GetExistingSystem<StageLeftoverSweepSystem>()) sweep->Disarm();
    RemainSaveTime = GameTuningConstants::BattleSaveInterval;
    refresher_->Discard();
    stageFinished_ = false;
    StartStage();
}

void PlayerDataManageSystemBase::StartStage() {
    engine::EntityCommandBuffer& ecb = NewCommandBuffer();
    RefreshResMng();
    GameDataManager* data = Data();
    // Without player data nothing is built and the buffer stays empty.
    if (data == nullptr) return;

    const auto weaponType = static_cast<WeaponType>(data->EquippedWeapon);
    for (int tier = 1; tier <= 3; ++tier) {
        InitWeaponSkillComp(ecb, weaponType, tier, data->GetBattleWeaponSkillLevelAt(tier), true, false);
    }
    // The loop ends at LightningStorm's value, so a kind numbered above it would not be set up.
    // Kinds the player does not own are initialised too, with the ownership flag false.
    for (int kind = 1; kind <= static_cast<int>(ActiveSkillType::LightningStorm); ++kind) {
        const int id = data->FindBattleActiveSkillId(static_cast<ActiveSkillType>(kind));
        // An owned skill passes its own id; otherwise one is derived from the kind, so kind 3
        // gives 103001.
        InitActiveSkillComp(ecb, id > 0 ? id : kind * 1000 + 100001, id > 0, true);
    }
    for (int kind = 1; kind <= static_cast<int>(PassiveSkillType::Reload); ++kind) {
        const int id = data->FindBattlePassiveSkillId(static_cast<PassiveSkillType>(kind));
        // The same scheme with another base: passive kind 3 without an owned id gives 203001.
        InitPassiveSkillComp(ecb, id > 0 ? id : kind * 1000 + 200001, id > 0, true);
    }

    const StageRunRecord* record = ValidRecord(*data);
    const Ostra79::TablePet* pet = data->GetSelectedPetRow();
    if (pet != nullptr) {
        static constexpr PetSkillType kPetSkills[] = {
            PetSkillType::WindClaw, PetSkillType::Spark,    PetSkillType::FireBurst,
            PetSkillType::StarBomb, PetSkillType::Magnetic, PetSkillType::MagneticS,
            PetSkillType::FireWing, PetSkillType::Supernova, PetSkillType::Revival};
        // The list is walked instead of the row's four columns, so a skill named in two columns is
        // set up once and a number that is not in the list is ignored.
        for (PetSkillType skill : kPetSkills) {
            const int v = static_cast<int>(skill);
            if (v == pet->ATK_SKILL_IDX || v == pet->MAG_SKILL_IDX || v == pet->ULT_SKILL_IDX || v == pet->REVIVE_SKILL_IDX) {
                InitPetSkillComp(ecb, skill, record);
            }
        }
    }

    // The weapon must come first: the player's WeaponSkillAtkRate is taken from it, and its
    // component cannot be read back from the entity manager before the buffer is played.
    const WeaponCompData wData = CreateWeaponComp(ecb);
    CreatePlayerComp(ecb, wData);

    if (pet != nullptr) {
        const engine::float3 posPlayer = record ? record->PlayerPosition : engine::float3(0.0f);
        // Stands for no collector, since CreatePetComp makes one only for a range above 0. Magnet
        // skills other than Magnetic leave it so.
        float magRange = -1.0f;
        if (pet->MAG_SKILL_IDX == static_cast<int>(PetSkillType::Magnetic)) {
            // A magnet skill without its row has no range to read: no magnet.
            const Ostra79::TablePetSkill* mag = data->GetPetSkillRow(pet->MAG_SKILL_IDX);
            if (mag != nullptr && mag->ATK_RANGE > 0.0f) magRange = mag->ATK_RANGE;
        }
        CreatePetComp(ecb, posPlayer, magRange);
    }
}

WeaponCompData PlayerDataManageSystemBase::CreateWeaponComp(engine::EntityCommandBuffer& ecb) {
    GameDataManager* data = Data();
    const Ostra79::TableWeapon* row = data ? data->GetEquippedWeaponRow() : nullptr;
    // Without a weapon row no entity is created, and the player is then built from this default
    // component.
    if (row == nullptr) return WeaponCompData{};
    // The skill additions are stored in fields of their own beside the table values, not folded
    // into them, so a reader has to combine the two.
    const WeaponSkillModifiers rates = GetWeaponSkillModifiers(static_cast<WeaponType>(row->WEAPON_TYPE));
    const engine::Entity e = ecb.CreateEntity();
    WeaponCompData w;
    w.WeaponIndex = row->WEAPON_INDEX;
    w.EntWeapon = e;
    w.WeaponType = static_cast<WeaponType>(row->WEAPON_TYPE);
    w.IsTargeting = row->IS_TARGETING == 1;
    w.ConnType = static_cast<SkillLevelStep>(row->CONN_TYPE);
    w.Level = row->LEVEL;
    w.Atk = row->ATK;
    w.AtkRange = row->ATK_RANGE;
    w.AtkDist = row->ATK_DIST;
    w.AtkDelay = row->ATK_DELAY;
    w.BulletCapacity = row->BULLET_CAPACITY;
    w.ReloadTime = row->RELOAD_TIME;
    w.BulletSpeed = row->BULLET_SPEED;
    w.BulletScale = row->BULLET_SCALE;
    w.HitboxRadius = row->HITBOX_RADIUS;
    w.FireRange = row->FIRE_RANGE;
    w.IsChanged = false;
    w.AddAtk = rates.AddAtk;
    w.AddAtkRange = rates.AddAtkRange;
    w.AddAtkDist = rates.AddAtkDist;
    w.AddAtkDelay = rates.AddAtkDelay;
    w.AddFireRange = rates.AddFireRange;
    // The weapon starts with a full magazine even when a battle record is resumed, because no
    // ammunition is read from the record.
    w.BulletCount = row->BULLET_CAPACITY;
    w.RemainShotTime = 0.0f;
    w.RemainReloadTime = row->RELOAD_TIME;
    w.RemainSpearAtkTime = 0.0f;
    ecb.AddComponent(e, w);
    return w;
}

// Each sum starts again from the table row, so repeated calls do not pile up: ATK 100 with a bonus
// of 25 gives 125 every time. Hp, level, experience and gains are not touched, which means Hp does
// not follow a changed MaxHp.
void PlayerDataManageSystemBase::FillStats(PlayerCompData& p, const GameDataManager& data, const Ostra79::TablePlayer& row,
                                           const WeaponCompData& w) {
    const StatMap bonuses = data.GetEquippedStatBonuses();
    auto bonus = [&](StatType s) { return GameDataManager::GetStatBonus(bonuses, s); };
    p.PlayerIndex = row.PLAYER_INDEX;
    p.InvTime = row.INV_TIME;
    p.Atk = row.ATK + bonus(StatType::Atk);
    p.MaxHp = row.HP + bonus(StatType::Hp);
    p.Critical = row.CRI + bonus(StatType::Critical);
    p.CriticalRate = row.CRI_RATE + bonus(StatType::CriticalRate);
    p.Recovery = row.RECOVERY + bonus(StatType::Recovery);
    p.StatusEff = row.STATUS_EFF + bonus(StatType::SeEff);
    p.ResistStatusEff = row.RESIST_STATUS_EFF + bonus(StatType::SeResist);
    p.MeleeAtkBonus = row.MELEE_ATK_BONUS + bonus(StatType::MeleeAtkBonus);
    p.RangeAtkBonus = row.RANGE_ATK_BONUS + bonus(StatType::RangeAtkBonus);
    p.MoveSpeed = row.SPEED + bonus(StatType::MoveSpeed);
    // These rates are not applied to Atk or Recovery here. GetAtkBonusRate and GetRecoveryAmount
    // add them in when asked, so applying them here as well would count them twice.
    p.WeaponSkillAtkRate = w.AddAtk;
    p.PassiveAtkRate = data.GetPassiveSkillValue(PassiveSkillType::Atk);
    p.PassiveRecoveryRate = data.GetPassiveSkillValue(PassiveSkillType::Recovery);
}

void PlayerDataManageSystemBase::CreatePlayerComp(engine::EntityCommandBuffer& ecb, const WeaponCompData& wData) {
    GameDataManager* data = Data();
    ResourceCompData res{};
    // Player data, resources and the player row are all checked before anything is instantiated,
    // so a missing one leaves no half-built player. Missing stage rows do not stop the build, as
    // they have fallback values below.
    if (data == nullptr || !GetEntityManager().TryGetSingleton<ResourceCompData>(res)) return;
    const Ostra79::TablePlayer* row = data->GetSelectedPlayerRow();
    if (row == nullptr) return;
    const StageRunRecord* record = ValidRecord(*data);
    const Ostra79::TableStage* stageRow = data->GetStageRow(SceneHooks->CurrStage());
    const Ostra79::TableStage* runningStage = SceneHooks->CurrStageData();

    const engine::Entity e = ecb.Instantiate(res.EntResDotsPlayer);
    PlayerCompData p;
    p.EntPlayer = e;
    // The real place is known only on the scene side. This marker stands until
    // PlayerAgentSyncSystemBase writes the object's position, so early readers must not take it
    // for a location.
    p.Position = GameTuningConstants::GetInvalidFloat3();
    p.MuzzlePosition = GameTuningConstants::GetInvalidFloat3();
    p.Rotation = engine::Math::Identity();
    p.WeaponType = static_cast<WeaponType>(data->EquippedWeapon);
    // Has to run before Hp is set below, because a fresh stage starts with Hp equal to the MaxHp
    // computed here.
    FillStats(p, *data, *row, wData);
    // GoldVar comes from the row of the current stage, ExpS and ExpM from the running stage's
    // data. Either can be missing without the other; the fallback is 1 for GoldVar and 0 for the
    // experience values.
    p.GoldVar = stageRow ? stageRow->GOLD_VAR : 1.0f;
    p.ExpS = runningStage ? runningStage->EXP_S : 0.0f;
    p.ExpM = runningStage ? runningStage->EXP_M : 0.0f;
    p.DotDamageInterval = data->ConfigRow.DOT_DAMAGE_INTERVAL;
    p.ElecDotDamageRate = data->ConfigRow.ELEC_DOT_DAMAGE_RATE;
    p.FlameDotDamageRate = data->ConfigRow.FLAME_DOT_DAMAGE_RATE;
    p.EquipItemSkillVal_Leather = data->GetEquipClassStat(EquipSetType::Leather);
    p.EquipItemSkillVal_Metal = data->GetEquipClassStat(EquipSetType::Metal);
    p.EquipItemSkillVal_Bio = data->GetEquipClassStat(EquipSetType::Bio);
    p.EquipItemSkillVal_Army = data->GetEquipClassStat(EquipSetType::Army);
    p.EquipItemSkillVal_Sniper = data->GetEquipClassStat(EquipSetType::Sniper);
    p.Level = record ? record->PlayerLevel : 1;
    p.Exp = record ? record->PlayerExp : 0.0f;
    // Reads p.Level, so the level has to be set first.
    p.NextLevelExp = data->GetExpForLevelUp(p.Level);
    p.Hp = record ? record->PlayerHp : p.MaxHp;
    p.IsStageEndInvincible = false;
    p.RemainInvTime = 0.0f;
    p.RemainLeatherBuffTime = 0.0f;
    // Loaded with a whole interval, while the invincibility and leather timers start at 0, which
    // their readers take as not running.
    p.RemainRecoveryTime = GameTuningConstants::RecoveryInterval;
    // The first frame brings level and experience to the HUD.
    p.IsExpChanged = true;
    p.EntTargetEnemy = engine::Entity::Null;
    p.EntTargetDropBox = engine::Entity::Null;
    p.KillCnt = record ? record->KillCount : 0;
    p.GainGold = record ? record->GainGold : 0;
    p.GainGem = record ? record->GainGem : 0;
    p.GainChip = record ? record->GainChip : 0;
    ecb.AddComponent(e, p);

    // The scene gets a ratio, not points: 45 recorded of 60 gives 0.75. The zero test avoids a
    // division by zero, and a fresh stage sends 1.
    SceneHooks->SetPlayerHp(record ? (p.MaxHp == 0.0f ? 0.0f : record->PlayerHp / p.MaxHp) : 1.0f, false);

    // The passive value is a fraction added on top: a distance of 2 with 0.5 gives radius 3, and
    // so a transform scale of 6.
    const float radius = data->ConfigRow.DROP_COLLECT_DIST +
                         data->ConfigRow.DROP_COLLECT_DIST * data->GetPassiveSkillValue(PassiveSkillType::ExpRange);
    const engine::Entity c = ecb.Instantiate(res.EntResHitbox_Item_Collector);
    ecb.AddComponent(c, PlayerItemCollectorTag{c, radius});
    // The origin is only a starting place; PlayerAgentSyncSystemBase moves the collector onto the
    // player and takes its scale from the tag's radius.
    ecb.AddComponent(c, engine::LocalTransform::FromPositionRotationScale(engine::float3(0.0f), engine::Math::Identity(),
                                                                          2.0f * radius));
}

void PlayerDataManageSystemBase::CreatePetComp(engine::EntityCommandBuffer& ecb, const engine::float3& posPlayer,
                                               float magRange) {
    GameDataManager* data = Data();
    ResourceCompData res{};
    // Same order as for the player: all inputs are checked before the first entity is
    // instantiated.
    if (data == nullptr || !GetEntityManager().TryGetSingleton<ResourceCompData>(res)) return;
    const Ostra79::TablePet* row = data->GetSelectedPetRow();
    if (row == nullptr) return;

    const engine::Entity p = ecb.Instantiate(res.EntResDotsPhysics);
    PetCompData pet;
    pet.EntPet = p;
    pet.PetElement = static_cast<PetElementType>(row->PET_INDEX);
    pet.State = PetState::Idle;
    pet.NearDist = row->NEAR_DIST;
    pet.EntTarget = engine::Entity::Null;
    // A fixed offset in x and z with a height of its own; the player's y is ignored. A player at
    // (5, 2, 3) puts the pet at x 4.73 and z 4.83.
    pet.Position = {posPlayer.x - 0.27f, GameTuningConstants::PetHeight, posPlayer.z + 1.83f};
    pet.IsEnabled = false;
    ecb.AddComponent(p, pet);
    ecb.AddComponent(p, PetLinkTag{p});

    // The collector is a separate entity and needs no link back to the pet: it carries its own
    // handle and radius. A range of 1.2 gives a scale of 2.4.
    if (magRange > 0.0f) {
        const engine::Entity m = ecb.Instantiate(res.EntResHitbox_Item_Collector_Pet);
        ecb.AddComponent(m, PetItemCollectorCompData{m, magRange});
        ecb.AddComponent(m, engine::LocalTransform::FromPositionRotationScale(engine::float3(0.0f), engine::Math::Identity(),
                                                                              2.0f * magRange));
    }
}
