/*
 * Turns the stick's input into facing, movement and animation each frame, and plays back the hits,
 * shots, reloads and status effects handed to it. ResetUnit must run first: it leaves the None
 * state, in which Update does nothing, and fills the renderer list that both the tint and the
 * blink work on. Update then reads the stick, sets Idle or Run, turns, moves and picks the
 * animation, in that order. The handlers run outside Update and meet it through shared fields such
 * as CurrState, RemainRotLockTime and AddSpeedOnFrozenSE. A deadly hit sets Die, which halts
 * Update until the next reset.
 */
#include "units/PlayerUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/NavMeshAgent.h"
#include "engine/core/Physics.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/LocalToWorld.h"
#include "engine/ecs/LocalTransform.h"
#include "engine/math/Math.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "framework/CommonExtensionUtil.h"
#include "framework/GameTuningConstants.h"
#include "playerdata/GameDataManager.h"
#include "ui/hud/UICtrl_Ammo.h"
#include "ui/hud/UICtrl_PlayerHp.h"
#include "ui/hud/UIPanel_InGame.h"
#include "units/FloatingJoystick.h"
#include "world/DefaultWorld.h"
#include "world/PlayerCompData.h"

namespace {

// The stick's frame is the camera's: a push straight up walks along the screen's up axis.
constexpr float StickToWorldYaw = -45.0f;

engine::quaternion Yaw(float degrees) { return engine::Math::RotateY(degrees * engine::Math::Deg2Rad); }

// Drops the height, so that facing and direction tests work on the ground plane and a target above
// or below does not tilt the unit.
engine::float3 Flat(engine::float3 v) {
    v.y = 0.0f;
    return v;
}

}  // namespace

// --- life cycle

void PlayerUnit::Awake() {
    UnitAnimator = GetComponentInChildren<engine::Animator>(true);
    UnitAgent = GetComponent<engine::NavMeshAgent>();
    if (FxBundle.TransAtkRange != nullptr) FxBundle.TransAtkRange->gameObject()->SetActive(false);
}

// The loops are played by the sound manager, not by this object, so they are stopped here by hand
// when the unit goes.
void PlayerUnit::OnDisable() {
    if (GameSoundManager* sound = GameSoundManager::Instance()) {
        sound->StopSound(SoundType::Fire_FlameThrower_Loop);
        sound->StopSound(SoundType::Fire_Dragon_Loop);
    }
}

void PlayerUnit::OnDestroy() {
    // The blink runs on the main manager; it must not outlive the unit it blinks.
    engine::RoutineScheduler::Stop(BlinkRoutine);
    BlinkRoutine = {};
}

// A clone starts with pointers into the source's object tree. The effects and weapon models are
// mapped to their copies; whatever can be found again is dropped: Awake looks up the animator and
// agent, ShowWeaponModel refills WeaponModels and CollectRenderers the tints. The blink handle is
// cleared so that the clone cannot stop the source's blink.
void PlayerUnit::OnCloned(const engine::CloneMap& map) {
    FxBundle.Remap(map);
    for (EquipedWeaponModel& m : EquipedWeapons) {
        m.GoWeapon = map.Map(m.GoWeapon);
        m.TransMuzzlePos = map.Map(m.TransMuzzlePos);
    }
    WeaponModels.clear();
    RendererTints.clear();
    UnitAnimator = nullptr;
    UnitAgent = nullptr;
    BlinkRoutine = {};
}

void PlayerUnit::ResetUnit(const engine::float3& position) {
    transform()->SetPosition(position);
    // The agent is placed together with the transform, because Move later steps through the agent
    // whenever there is one.
    if (UnitAgent != nullptr) UnitAgent->Warp(position);
    transform()->SetRotation(engine::Math::EulerDegrees({0.0f, -45.0f, 0.0f}));
    // SetState ignores a change to the current state. Going through None makes the later
    // SetState(Idle) take effect even if the unit was already Idle, so the idle animation is
    // started on every reset.
    CurrState = PlayerUnitState::None;
    CurrSEType = StatusEffectType::None;
    // On a reused unit this applies the None state to the slots collected by the previous reset,
    // before CollectRenderers discards them. On the first reset the list is empty, and just the
    // animator speed and the effects are set.
    SetStatusEffect(StatusEffectType::None, 0.0f);
    AddSpeedOnFrozenSE = 0.0f;
    ShowWeaponModel(EquippedWeaponType());
    SetState(PlayerUnitState::Idle);
    CollectRenderers();
    FxBundle.ResetFx();
}

engine::float3 PlayerUnit::GetPosition() const { return transform()->position(); }

engine::float3 PlayerUnit::GetGroundPos() const { return Flat(GetPosition()); }

// Read from the game data on each call and not kept in the unit, so a weapon change is seen by the
// next caller. Without game data the answer is None.
WeaponType PlayerUnit::EquippedWeaponType() const {
    const GameDataManager* data = GameDataManager::Instance();
    return data != nullptr ? static_cast<WeaponType>(data->EquippedWeapon) : WeaponType::None;
}

// --- every frame

void PlayerUnit::Update() {
    // Nothing moves or turns while time is stopped, and the rotation lock does not run down
    // either.
    if (!(engine::Time::timeScale() > 0.0f)) return;
    if (CurrState != PlayerUnitState::Idle && CurrState != PlayerUnitState::Run) return;
    const engine::float3 dir = GetJoystickDir();
    const bool hasTarget = HasValidTarget();
    const bool moving = engine::Math::LengthSq(dir) > 0.0f;
    SetState(moving ? PlayerUnitState::Run : PlayerUnitState::Idle);
    UpdateRotation(dir, moving, hasTarget);
    if (moving) {
        Move(dir);
        // Comes after the turn and the step, since the choice of animation reads the rotation and
        // position they have just set.
        PlayAnim(false);
    }
}

// The result is in the stick's own frame, not the world's; users must apply StickToWorldYaw. A
// missing UI, panel or stick gives zero, which Update reads as standing still.
engine::float3 PlayerUnit::GetJoystickDir() const {
    const GameUIManager* ui = GameUIManager::Instance();
    const FloatingJoystick* stick = ui != nullptr && ui->PnInGame != nullptr ? ui->PnInGame->Joystick : nullptr;
    if (stick == nullptr || !stick->HasInput()) return engine::float3(0.0f);
    return stick->GetDirection();
}

// LocalToWorld is preferred, and LocalTransform serves for an entity that lacks it. pos is written
// only when the result is true, so callers must test the result first.
bool PlayerUnit::TryGetTargetPos(engine::float3& pos) const {
    if (EntTarget.IsNull()) return false;
    engine::EntityManager* em = DefaultWorld::Manager();
    if (em == nullptr || !em->Exists(EntTarget)) return false;
    if (const auto* l2w = em->GetComponentPtr<engine::LocalToWorld>(EntTarget)) {
        pos = l2w->Position();
        return true;
    }
    if (const auto* local = em->GetComponentPtr<engine::LocalTransform>(EntTarget)) {
        pos = local->Position;
        return true;
    }
    return false;
}

// Only gun weapons count as having a target to face; with other weapons the unit turns with the
// stick even while EntTarget is set.
bool PlayerUnit::HasValidTarget() const {
    if (!GameTuningConstants::IsGunWeapon(EquippedWeaponType())) return false;
    engine::float3 pos(0.0f);
    return TryGetTargetPos(pos);
}

void PlayerUnit::SetState(PlayerUnitState state) {
    if (state == CurrState) return;
    CurrState = state;
    PlayAnim(true);
    // A blink may have the renderers switched off at this moment; stopping it shows them again, so
    // the unit is not left hidden while dead.
    if (state == PlayerUnitState::Die) StopBlink();
}

void PlayerUnit::LookAtFlat(const engine::float3& to) {
    transform()->SetRotation(engine::Math::LookRotationSafe(Flat(to), engine::Math::Up()));
}

void PlayerUnit::UpdateRotation(const engine::float3& dir, bool moving, bool hasTarget) {
    const float dt = engine::Time::deltaTime();
    // After a shotgun blast the facing is held. The lock is counted down only here, so it stands
    // still while Update returns early, and the frame that uses it up still does not turn.
    if (RemainRotLockTime > 0.0f) {
        RemainRotLockTime -= dt;
        return;
    }
    engine::float3 targetPos(0.0f);
    const float t = GameTuningConstants::PlayerTurnSpeed * dt;
    if (hasTarget && TryGetTargetPos(targetPos)) {
        const engine::float3 to = Flat(targetPos - GetPosition());
        // The shotgun snaps straight to the target; other guns close the fraction t of the
        // remaining angle each frame, so they turn fast at first and slower near the goal.
        if (EquippedWeaponType() == WeaponType::Shotgun) {
            LookAtFlat(to);
            return;
        }
        const engine::quaternion goal = engine::Math::LookRotationSafe(to, engine::Math::Up());
        transform()->SetRotation(engine::Math::Slerp(transform()->rotation(), goal, t));
    } else if (moving) {
        const engine::quaternion goal = Yaw(StickToWorldYaw) * engine::Math::LookRotationSafe(dir, engine::Math::Up());
        transform()->SetRotation(engine::Math::Slerp(transform()->rotation(), goal, t));
    }
}

// The frozen slow and the passive bonus are added together before they scale the base. With SPEED
// 4, a slow of 0.3 and a bonus of 0.1 the result is 4 * (1 - 0.3 + 0.1) = 3.2. Missing game data
// or a missing row gives 0.
float PlayerUnit::GetMoveSpeed() const {
    const GameDataManager* data = GameDataManager::Instance();
    if (data == nullptr) return 0.0f;
    const Ostra79::TablePlayer* row = data->GetPlayerRow(PlayerIdx);
    const float base = row != nullptr ? row->SPEED : 0.0f;
    const float speed = base * (1.0f + AddSpeedOnFrozenSE + data->GetPassiveSkillValue(PassiveSkillType::Speed));
    // A slow of 1 or more stops the unit; it never walks backwards.
    return speed > 0.0f ? speed : 0.0f;
}

void PlayerUnit::Move(const engine::float3& dir) {
    // The same yaw as in UpdateRotation, so that without a target the unit turns toward the way it
    // walks. Change both together.
    const engine::quaternion r = Yaw(StickToWorldYaw) * engine::Math::LookRotationSafe(dir, engine::Math::Up());
    const engine::float3 forward = engine::Math::Forward(r);
    const float dt = engine::Time::deltaTime();
    // The stick's length scales the speed: half a push at speed 4 with a dt of 0.02 steps 0.5 * 4
    // * 0.02 = 0.04 along forward. Gravity is added as a constant velocity, not built up over
    // frames.
    const engine::float3 delta =
        dt * (engine::Math::Length(dir) * forward * GetMoveSpeed() + engine::float3(engine::Physics::gravity()));
    const engine::float3 from = GetPosition();
    const engine::float3 to = from + delta;
    // Only a move from inside the boss arena to outside it is refused.
    if (const GameStageManager* stage = GameStageManager::Instance()) {
        // A refused step is dropped whole, with no sliding along the border. The turn has already
        // been made, and the walk animation still plays.
        if (stage->IsInsideBossArea(from.x, from.y, from.z) && !stage->IsInsideBossArea(to.x, to.y, to.z)) return;
    }
    if (UnitAgent != nullptr) {
        UnitAgent->Move(delta);
    } else {
        transform()->SetPosition(to);
    }
}

// --- animation

const char* PlayerUnit::GetWeaponAnimName(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol:
            return "pistol";
        case WeaponType::Katana:
            return "sword";
        case WeaponType::Spear:
            return "spear";
        case WeaponType::Gatling:
            return "minigun";
        case WeaponType::Rifle:
        case WeaponType::Shotgun:
        case WeaponType::LuckyRifle:
        case WeaponType::LaserBow:
        case WeaponType::RailGun:
        case WeaponType::DragonGun:
            return "rifle";
        default:
            return "";
    }
}

const char* PlayerUnit::GetMoveDirAnimName(MoveDirType dir) {
    switch (dir) {
        case MoveDirType::Backward:
            return "backward";
        case MoveDirType::Left:
            return "left";
        case MoveDirType::Right:
            return "right";
        default:
            return "forward";
    }
}

int PlayerUnit::GetAnimHash(const std::string& stateName) {
    auto it = AnimHashCache.find(stateName);
    if (it == AnimHashCache.end())
        it = AnimHashCache.emplace(stateName, engine::Animator::StringToHash(stateName)).first;
    return it->second;
}

// Tells where the stick points relative to the target, for the strafing animations. Without a
// target the unit turns toward its path, so movement counts as Forward.
MoveDirType PlayerUnit::GetMoveDirType(const engine::float3& dir) const {
    if (engine::Math::LengthSq(dir) == 0.0f) return MoveDirType::None;
    engine::float3 targetPos(0.0f);
    if (!HasValidTarget() || !TryGetTargetPos(targetPos)) return MoveDirType::Forward;
    engine::float3 to = Flat(targetPos - GetPosition());
    // A target right on top of the unit has no direction. The zero vector makes lengths 0 below,
    // which sets the angle to 0 and gives Forward.
    to = engine::Math::Length(to) > 1e-5f ? engine::Math::NormalizeSafe(to) : engine::float3(0.0f);
    // Turns the world direction back into the stick's frame, so both vectors can be compared. A
    // target lying exactly where a push straight up leads comes out straight up here, at angle 0.
    to = engine::Math::Rotate(Yaw(-StickToWorldYaw), to);
    const float lengths = engine::Math::Length(dir) * engine::Math::Length(to);
    const float angle = lengths < 1e-15f ? 0.0f : engine::Math::AngleDegrees(dir, to);
    // Exactly 45 degrees is still Forward and exactly 135 is still sideways. The angle has no
    // sign, so the sides need the separate test below.
    if (angle <= 45.0f) return MoveDirType::Forward;
    if (angle > 135.0f) return MoveDirType::Backward;
    const engine::float3 right = engine::Math::Right(transform()->rotation());
    return engine::Math::DistanceSq(dir, right) > engine::Math::DistanceSq(dir, -right) ? MoveDirType::Left
                                                                                        : MoveDirType::Right;
}

void PlayerUnit::PlayAnim(bool force) {
    // Forgetting direction and speed outside Run makes the first unforced call of the next run see
    // a change and choose its real animation.
    if (CurrState != PlayerUnitState::Run) {
        CurrMoveDir = MoveDirType::None;
        CurrMoveSpeedType = MoveSpeedType::None;
    }
    // While running, a new cross-fade starts only when direction or speed type changes; otherwise
    // it would restart every frame. A forced call skips this step and uses the stored values: on
    // entering Run from Idle both are None, which gives "run_forward_rifle" for a rifle until the
    // unforced call in the same Update corrects it.
    if (!force && CurrState == PlayerUnitState::Run) {
        const engine::float3 dir = GetJoystickDir();
        const MoveDirType moveDir = GetMoveDirType(dir);
        const MoveSpeedType speed = engine::Math::Length(dir) < GameTuningConstants::WalkAnimThreshold
                                        ? MoveSpeedType::Walk
                                        : MoveSpeedType::Run;
        const bool changed = moveDir != CurrMoveDir || speed != CurrMoveSpeedType;
        CurrMoveDir = moveDir;
        CurrMoveSpeedType = speed;
        if (!changed) return;
    } else if (!force) {
        return;
    }
    std::string name;
    const std::string weapon = GetWeaponAnimName(EquippedWeaponType());
    switch (CurrState) {
        case PlayerUnitState::Die:
            name = "die";
            break;
        case PlayerUnitState::Idle:
            name = "idle_" + weapon;
            break;
        case PlayerUnitState::Run:
            name = std::string(CurrMoveSpeedType == MoveSpeedType::Walk ? "walk_" : "run_") +
                   GetMoveDirAnimName(CurrMoveDir) + "_" + weapon;
            break;
        default:
            return;
    }
    const int hash = GetAnimHash(name);
    if (UnitAnimator != nullptr) UnitAnimator->CrossFade(hash, GameTuningConstants::AnimCrossFadeTime);
}

// --- weapon models, muzzle, range ring

void PlayerUnit::ShowWeaponModel(WeaponType type) {
    // The lookup used by GetMuzzlePos is built once, from the list as it stands at the first call;
    // entries added later are not picked up until OnCloned clears it. For a repeated type the
    // first entry wins.
    if (WeaponModels.empty()) {
        for (const EquipedWeaponModel& m : EquipedWeapons) WeaponModels.emplace(m.WeaponType, m);
    }
    for (const EquipedWeaponModel& m : EquipedWeapons) {
        if (m.GoWeapon != nullptr) m.GoWeapon->SetActive(m.WeaponType == type);
    }
}

engine::float3 PlayerUnit::GetMuzzlePos() const {
    auto it = WeaponModels.find(EquippedWeaponType());
    if (it != WeaponModels.end() && it->second.GoWeapon != nullptr && it->second.TransMuzzlePos != nullptr) {
        return it->second.TransMuzzlePos->position();
    }
    // With no model or muzzle point for the weapon, the shot leaves from the middle of the agent's
    // height: a height of 2 at scale 1 gives 1.0. Without an agent DefaultFireHeight is used.
    const engine::float3 pos = GetPosition();
    const float y = UnitAgent != nullptr ? UnitAgent->height() * 0.5f * transform()->lossyScale().y : DefaultFireHeight;
    return engine::float3(pos.x, y, pos.z);
}

void PlayerUnit::SetAtkRangeFx(float range) {
    engine::Transform* ring = FxBundle.TransAtkRange;
    if (ring == nullptr) return;
    const GameDataManager* data = GameDataManager::Instance();
    const Ostra79::TableWeapon* row = data != nullptr ? data->GetEquippedWeaponRow() : nullptr;
    // The ring is hidden only when a weapon row is found and says it does not target; with no row
    // it is shown.
    const bool show = row == nullptr || row->IS_TARGETING != 0;
    // The scale is a diameter, so a range of 3 gives 6. It is set before the ring is switched on,
    // so the old size never shows.
    if (show) ring->SetLocalScale(engine::float3(range * 2.0f));
    ring->gameObject()->SetActive(show);
}

// --- status tint

void PlayerUnit::CollectRenderers() {
    RendererTints.clear();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        // Particle effects stay out of the list, so neither the tint nor the blink touches them.
        if (renderer->sharedMaterials().empty() || renderer->GetComponent<engine::ParticleSystem>() != nullptr)
            continue;
        RendererTint entry;
        entry.Renderer = renderer;
        for (const auto& material : renderer->sharedMaterials()) {
            if (material != nullptr) {
                entry.Slots.emplace_back(MaterialTintState(*material));
            } else {
                // A slot's index must stay equal to its material's index, because SetStatusEffect
                // passes it to SetPropertyBlock. For materials A, null, B the tints sit at 0 and
                // 2.
                entry.Slots.emplace_back(std::nullopt);
            }
        }
        RendererTints.push_back(std::move(entry));
    }
}

void PlayerUnit::SetStatusEffect(StatusEffectType seType, float seValue) {
    CurrSEType = seType;
    // Only Frozen slows, and any other type clears the slow. A value of 0.3 gives -0.3 and plays
    // animations at 0.7 speed; a value of 1.2 is cut to 0, so they stop instead of running
    // backwards.
    AddSpeedOnFrozenSE = seType == StatusEffectType::Frozen ? -seValue : 0.0f;
    if (UnitAnimator != nullptr) UnitAnimator->SetSpeed(std::max(0.0f, 1.0f + AddSpeedOnFrozenSE));
    for (RendererTint& tint : RendererTints) {
        for (size_t slot = 0; slot < tint.Slots.size(); ++slot) {
            if (!tint.Slots[slot]) continue;
            MaterialTintState& state = *tint.Slots[slot];
            state.TintState = seType;
            state.Apply(IsVisible);
            tint.Renderer->SetPropertyBlock(state.Block, static_cast<int>(slot));
        }
    }
    FxBundle.SetStatusEffectFx(seType);
}

// --- blink

void PlayerUnit::StartBlink(float duration) {
    // There is one handle for one routine. Without this stop, a second hit would leave two
    // routines toggling the same renderers, the first no longer reachable.
    StopBlink();
    engine::Component* host = GameMainManager::Instance();
    if (host == nullptr) host = this;
    BlinkRoutine = host->StartRoutine(RunBlink(duration));
}

engine::Routine PlayerUnit::RunBlink(float duration) {
    IsVisible = true;
    RemainBlinkTime = duration;
    // Zero or less means the character's own time from the table; with no row the time is 0 and
    // the loop below is skipped.
    if (!(duration > 0.0f)) {
        const GameDataManager* data = GameDataManager::Instance();
        const Ostra79::TablePlayer* row = data != nullptr ? data->GetPlayerRow(PlayerIdx) : nullptr;
        RemainBlinkTime = row != nullptr ? row->INV_TIME : 0.0f;
    }
    while (RemainBlinkTime > 0.0f) {
        SetRenderersVisible(!IsVisible);
        // Time is counted in steps, not measured. If the interval were 0.1, a duration of 0.25
        // would toggle three times: hidden, shown, hidden; EndBlink then shows the unit.
        RemainBlinkTime -= GameTuningConstants::HitBlinkInterval;
        co_await BlinkWait;
    }
    // The routine is finishing by itself, so its handle is dropped and a later StopBlink has
    // nothing old to stop.
    BlinkRoutine = {};
    EndBlink();
}

void PlayerUnit::StopBlink() {
    engine::RoutineScheduler::Stop(BlinkRoutine);
    BlinkRoutine = {};
    EndBlink();
}

void PlayerUnit::EndBlink() {
    // Set here as well, because SetRenderersVisible returns before touching the flag when no
    // renderers are collected.
    IsVisible = true;
    RemainBlinkTime = 0.0f;
    SetRenderersVisible(true);
}

void PlayerUnit::SetRenderersVisible(bool visible) {
    if (RendererTints.empty()) return;
    IsVisible = visible;
    for (const RendererTint& tint : RendererTints) tint.Renderer->SetEnabled(visible);
}

// --- request handlers

void PlayerUnit::PlayShotAnim() {
    const WeaponType type = EquippedWeaponType();
    int layer = 0;
    if (type == WeaponType::Spear) layer = 2;
    if (type == WeaponType::Katana) layer = 1;
    // Only the spear and the katana have an attack layer; for other weapons the shot changes
    // nothing on the animator.
    if (layer == 0 || UnitAnimator == nullptr) return;
    UnitAnimator->Play("attack", layer, 0.0f);
}

void PlayerUnit::OnFireShotGun(float muzzleScale) {
    engine::ParticleSystem* muzzle = FxBundle.Fx_ShotGun_Muzzle;
    if (muzzle == nullptr) return;
    if (muzzle->transform()->lossyScale() != engine::float3(muzzleScale)) {
        CommonExtensionUtil::SetWorldScale(muzzle->transform(), muzzleScale);
    }
    // Set anew by each shot, not added up. It keeps UpdateRotation from turning the unit away from
    // the facing chosen just below.
    RemainRotLockTime = GameTuningConstants::ShotgunFacingHold;
    engine::float3 targetPos(0.0f);
    if (TryGetTargetPos(targetPos)) LookAtFlat(targetPos - GetPosition());
    PlayerParticleBundle::Restart(muzzle);
    GameSoundManager::Instance()->PlaySound(SoundType::Fire_ShotGun, 0.0f);
}

void PlayerUnit::OnFireGun(int remainAmmo) {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr && ui->PnInGame != nullptr && ui->PnInGame->CtrlAmmo != nullptr) {
        ui->PnInGame->CtrlAmmo->SetAmmoCount(remainAmmo);
    }
}

void PlayerUnit::OnReloadPlayer(bool isStart, int bullets, float reloadTime, WeaponType weapon, float flameScale) {
    GameUIManager* ui = GameUIManager::Instance();
    UICtrl_Ammo* ammo = ui != nullptr && ui->PnInGame != nullptr ? ui->PnInGame->CtrlAmmo : nullptr;
    if (ammo != nullptr && isStart) {
        ammo->StartReloadGauge(reloadTime);
    } else if (ammo != nullptr) {
        ammo->StopReloadGauge();
        ammo->SetAmmoCount(bullets);
    }
    engine::ParticleSystem* flame = FxBundle.Fx_FlameThrower;
    if (weapon != WeaponType::Shotgun || flame == nullptr) return;
    // Stopped in every case, so a new reload starts the flame afresh and the end of a reload puts
    // it out. A start with a flameScale of 0 shows no flame and also stops the loop sound.
    flame->Stop(true);
    GameSoundManager* sound = GameSoundManager::Instance();
    if (isStart && flameScale > 0.0f) {
        if (flame->transform()->lossyScale() != engine::float3(flameScale)) {
            CommonExtensionUtil::SetWorldScale(flame->transform(), flameScale);
        }
        flame->Play();
        sound->PlaySound(SoundType::Fire_FlameThrower_Loop, 0.0f);
    } else {
        sound->StopSound(SoundType::Fire_FlameThrower_Loop);
    }
}

void PlayerUnit::OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio,
                                bool withHitEff, bool isRunBlink, bool isPassiveHeal, bool isPetRevival,
                                float petReviveInvicTime) {
    if (damage > 0.0f) {
        if (withDeath) {
            // A second deadly hit reported in the same drain finds the unit dead and ends nothing.
            if (CurrState != PlayerUnitState::Die) {
                SetState(PlayerUnitState::Die);
                GameSoundManager::Instance()->PlayRandomPlayerDeath();
                if (GameMainManager* main = GameMainManager::Instance()) main->OnStageEnd(false, player);
            }
        } else {
            GameSoundManager::Instance()->PlayRandomPlayerHurt();
            // The -1 makes RunBlink take the character's INV_TIME; a revival by the pet brings its
            // own time.
            if (isRunBlink) StartBlink(isPetRevival ? petReviveInvicTime : -1.0f);
        }
        if (withHitEff) PlayerParticleBundle::Restart(FxBundle.FxHit);
    }
    if (isPassiveHeal) FxBundle.PlayPassiveHealFx();
    GameUIManager* ui = GameUIManager::Instance();
    if (ui != nullptr && ui->PnInGame != nullptr && ui->PnInGame->CtrlPlayerHp != nullptr) {
        // Reached for heals, deadly hits and zero damage alike, so the bar follows every report.
        ui->PnInGame->CtrlPlayerHp->SetHp(hpRatio, true);
    }
}
