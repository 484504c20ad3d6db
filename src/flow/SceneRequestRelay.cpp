/*
 * Forwards the requests of the entity world to the scene's managers, as the sink that ScenePorts
 * installs. It keeps no state: each call looks its manager up again, so nothing here holds a
 * pointer to a manager or panel between calls. Where the target may be missing, the request is
 * dropped, or the caller gets false, null or the base sink's answer. A caller therefore needs no
 * check of its own, but cannot tell from a void request whether it had an effect.
 */
#include "flow/SceneRequestRelay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/DotsSystemManager.h"
#include "flow/GameCameraManager.h"
#include "flow/GameMainManager.h"
#include "flow/GameSoundManager.h"
#include "flow/GameStageManager.h"
#include "flow/GameUIManager.h"
#include "flow/ResourceManager.h"
#include "ui/hud/UIGainItems.h"
#include "ui/hud/UIPanel_InGame.h"
#include "widgets/graphics/SlicedFilledImage.h"
#include "units/PlayerUnit.h"

namespace {

// The dispatcher's player object: the stage manager's current player, none without a stage manager.
PlayerUnit* StagePlayer() {
    // Both the manager and its current player may be null, and callers see one null for either
    // case.
    GameStageManager* stage = GameStageManager::Instance();
    return stage != nullptr ? stage->GetCurrPlayer() : nullptr;
}

// Null stands for a missing UI manager as well as for a missing panel, so callers need a single
// check.
UIPanel_InGame* InGamePanel() {
    GameUIManager* ui = GameUIManager::Instance();
    return ui != nullptr ? ui->PnInGame : nullptr;
}

}  // namespace

// --- player object

bool SceneRequestRelay::HasPlayerUnit() { return StagePlayer() != nullptr; }

// A request made while no player stands is lost, not queued; the same holds for the other player
// requests below.
void SceneRequestRelay::PlayShotAnim() {
    if (PlayerUnit* unit = StagePlayer()) unit->PlayShotAnim();
}

void SceneRequestRelay::OnFireShotGun(float muzzleScale) {
    if (PlayerUnit* unit = StagePlayer()) unit->OnFireShotGun(muzzleScale);
}

void SceneRequestRelay::OnFireGun(int remainAmmo) {
    if (PlayerUnit* unit = StagePlayer()) unit->OnFireGun(remainAmmo);
}

void SceneRequestRelay::OnReloadPlayer(bool start, int magazineSize, float reloadTime, WeaponType weapon,
                                       float flameScale) {
    if (PlayerUnit* unit = StagePlayer()) unit->OnReloadPlayer(start, magazineSize, reloadTime, weapon, flameScale);
}

void SceneRequestRelay::OnDamagePlayer(const PlayerCompData& player, bool withDeath, float damage, float hpRatio,
                                       bool withHitEff, bool runBlink, bool passiveHeal, bool petRevival,
                                       float revivalInvTime) {
    if (PlayerUnit* unit = StagePlayer()) {
        unit->OnDamagePlayer(player, withDeath, damage, hpRatio, withHitEff, runBlink, passiveHeal, petRevival,
                             revivalInvTime);
    }
}

void SceneRequestRelay::SetPlayerStatusEffect(StatusEffectType type, float value) {
    if (PlayerUnit* unit = StagePlayer()) unit->SetStatusEffect(type, value);
}

// The transform sync follows the main manager's current player.
bool SceneRequestRelay::SyncPlayerObject(engine::Entity target, engine::float3& position,
                                         engine::float3& muzzlePosition, engine::quaternion& rotation) {
    // This reads the main manager's player, whereas HasPlayerUnit asks the stage manager, so a
    // true answer there does not promise a true one here.
    GameMainManager* main = GameMainManager::Instance();
    PlayerUnit* unit = main != nullptr ? main->CurrPlayer : nullptr;
    // On false the three output values are left untouched; the caller must not read them as a
    // fresh pose.
    if (unit == nullptr) return false;
    unit->SetTarget(target);
    position = unit->GetPosition();
    muzzlePosition = unit->GetMuzzlePos();
    rotation = unit->transform()->rotation();
    return true;
}

// --- sounds: the sound manager makes itself on first use

void SceneRequestRelay::PlaySound(SoundType sound, float delay) {
    // No null check here, unlike the other managers, because this one is made on demand.
    GameSoundManager::Instance()->PlaySound(sound, delay);
}

void SceneRequestRelay::StopSound(SoundType sound) { GameSoundManager::Instance()->StopSound(sound); }

// --- system bridge

void SceneRequestRelay::SetFollowUnit(FollowUnitType type, engine::Entity owner) {
    // The bridge belongs to the requests that may find no receiver; without it the owner is not
    // remembered for later.
    if (DotsSystemManager* bridge = DotsSystemManager::Instance()) bridge->SetFollowUnit(type, owner);
}

void SceneRequestRelay::SetFollowUnitScale(FollowUnitType type, float scale, bool local) {
    if (DotsSystemManager* bridge = DotsSystemManager::Instance()) bridge->SetFollowUnitScale(type, scale, local);
}

void SceneRequestRelay::SetFollowParticleScale(FollowParticleType type, float scale, bool local) {
    if (DotsSystemManager* bridge = DotsSystemManager::Instance()) bridge->SetFollowParticleScale(type, scale, local);
}

void SceneRequestRelay::DoFollowUnitAction(FollowUnitActionType action) {
    if (DotsSystemManager* bridge = DotsSystemManager::Instance()) bridge->DoFollowUnitAction(action);
}

// Null means either no bridge or a bridge that has no system set. The pointer is only lent, so ask
// again instead of keeping it.
PlayerDataManageSystemBase* SceneRequestRelay::BridgedPlayerDataSystem() {
    DotsSystemManager* bridge = DotsSystemManager::Instance();
    return bridge != nullptr ? bridge->PlayerDataSystem : nullptr;
}

// --- UI manager and in-game panel

bool SceneRequestRelay::HasUiManager() { return GameUIManager::Instance() != nullptr; }

void SceneRequestRelay::ShowBossHud(int enemyIdx) {
    // The banner and bar are decoration: a failure there must not stop the dispatch.
    try {
        if (UIPanel_InGame* panel = InGamePanel()) {
            // Filled before the bar is shown, so a new boss does not appear with the ratio left by
            // the one before. The image and the bar are checked apart, and the alert runs even if
            // both are missing.
            if (panel->ImgBossHp != nullptr) panel->ImgBossHp->SetFillAmount(1.0f);
            if (panel->GoBossHpBar != nullptr) panel->GoBossHpBar->SetActive(true);
            panel->ShowBossAlert(enemyIdx);
        }
    } catch (...) {
    }
}

// Changes the fill only and does not show the bar; that is left to ShowBossHud.
void SceneRequestRelay::SetBossHp(float ratio) {
    UIPanel_InGame* panel = InGamePanel();
    if (panel != nullptr && panel->ImgBossHp != nullptr) panel->ImgBossHp->SetFillAmount(ratio);
}

void SceneRequestRelay::HideBossHp() {
    UIPanel_InGame* panel = InGamePanel();
    // The fill keeps its last ratio while hidden, which is why ShowBossHud sets it back to 1.
    if (panel != nullptr && panel->GoBossHpBar != nullptr) panel->GoBossHpBar->SetActive(false);
}

void SceneRequestRelay::AddEliteHp(engine::Entity enemy) {
    // Adding passes index and version, while the hide and set requests below name the enemy by
    // index alone. Those two must use the Index of the same entity that was added here.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->AddEliteHp(enemy.Index, enemy.Version);
}

void SceneRequestRelay::HideEliteHp(int entityIndex) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->HideEliteHp(entityIndex);
}

void SceneRequestRelay::SetEliteHp(int entityIndex, float hpRatio) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetEliteHp(entityIndex, hpRatio);
}

void SceneRequestRelay::SetKillCount(int count) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetKillCount(count);
}

void SceneRequestRelay::ShowDamageFloating(const engine::float3& position, float damage, bool critical) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowDamageFloating(position, damage, critical);
}

void SceneRequestRelay::TweenGainCount(GoodsType goods, int from, int to) {
    UIPanel_InGame* panel = InGamePanel();
    if (panel == nullptr) return;
    // Goods other than these three have no counter on the panel; they leave the pointer null and
    // the request does nothing.
    UIGainItems* counter = goods == GoodsType::Gold  ? &panel->GainGold
                           : goods == GoodsType::Gem ? &panel->GainGem
                           : goods == GoodsType::Chip ? &panel->GainChip
                                                      : nullptr;
    if (counter != nullptr) counter->TweenCount(from, to);
}

void SceneRequestRelay::ZoomCamera(int enemyCount) {
    GameUIManager* ui = GameUIManager::Instance();
    // The camera manager is reached through the UI manager, so zooming needs both to be there.
    if (ui != nullptr && ui->CamMng != nullptr) ui->CamMng->ZoomTo(enemyCount);
}

// --- stage manager

void SceneRequestRelay::OnBossKilled() {
    if (GameStageManager* stage = GameStageManager::Instance()) stage->OnBossKilled();
}

engine::float3 SceneRequestRelay::GetRandomNavPointInRing(const engine::float3& centre, float minimum, float maximum) {
    GameStageManager* stage = GameStageManager::Instance();
    // The qualified name calls the base sink's own version directly. Without it the call would
    // dispatch back to this override and recurse without end.
    if (stage == nullptr) return SceneRequestSink::GetRandomNavPointInRing(centre, minimum, maximum);
    return stage->GetRandomNavPointInRing(centre, minimum, maximum);
}

// --- resource manager: a scene manager that may be missing

void SceneRequestRelay::SetTransformCache(TransformCacheMap* cache) {
    // If no resource manager stands, the map is not kept for one made later. The header expects it
    // to be handed over every frame, so a later manager gets it with the next call.
    if (ResourceManager* res = ResourceManager::Instance()) res->SetEntityTransformMap(cache);
}

// Clears the map only if the manager still holds this very one. If map A was replaced by map B,
// releasing A compares unequal and leaves B in use; an unconditional reset would take B away from
// the following particles. The pointer is only compared here, not read through.
void SceneRequestRelay::ReleaseTransformCache(const TransformCacheMap* cache) {
    // The resource manager outlives the world; it must not keep reading a map that is gone.
    if (ResourceManager::HasInstance() && ResourceManager::Instance()->EntityTransformMap == cache) {
        ResourceManager::Instance()->SetEntityTransformMap(nullptr);
    }
}

// The offset on the owner and the world position travel as neighbouring float3 arguments, followed
// by a third for scale. The compiler cannot catch a swap, so keep their order equal to the
// manager's.
void SceneRequestRelay::SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                                            const engine::float3& position, const engine::float3& scale,
                                            const engine::quaternion& rotation, int key, SoundType sound) {
    if (ResourceManager* res = ResourceManager::Instance()) {
        res->SpawnTicketParticle(type, owner, posOnOwner, position, scale, rotation, key, sound);
    }
}

void SceneRequestRelay::SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner,
                                                   const engine::float3& posOnOwner, const engine::float3& position,
                                                   const engine::float3& scale, int key, SoundType sound) {
    // Has no rotation to pass on and so uses the manager's separate call instead of making one up,
    // such as identity, which would turn the particle.
    if (ResourceManager* res = ResourceManager::Instance()) {
        res->SpawnTicketParticleDefault(type, owner, posOnOwner, position, scale, key, sound);
    }
}

// From here on the key comes before the type, the reverse of the spawn requests above.
void SceneRequestRelay::SetParticleRotation(int key, ResEntityType type, const engine::quaternion& rotation) {
    if (ResourceManager* res = ResourceManager::Instance()) res->SetParticleRotation(key, type, rotation);
}

void SceneRequestRelay::SetParticleScale(int key, ResEntityType type, float uniformScale) {
    // One factor for the whole particle, whereas spawning takes a scale per axis.
    if (ResourceManager* res = ResourceManager::Instance()) res->SetParticleScale(key, type, uniformScale);
}

void SceneRequestRelay::ReleaseTicketParticle(int key, ResEntityType type) {
    // Releases by key and type; the request below takes a scope instead and can reach several
    // types of the same key.
    if (ResourceManager* res = ResourceManager::Instance()) res->ReleaseTicketParticle(key, type);
}

void SceneRequestRelay::ReleaseTicketParticles(int key, EffectDestroyScope scope) {
    if (ResourceManager* res = ResourceManager::Instance()) res->ReleaseTicketParticles(key, scope);
}
