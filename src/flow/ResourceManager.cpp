/*
 * Hands out particle objects, tracks them while in use and takes them back. Idle ones wait in
 * PooledParticleDict and spawned ones stand in UsedParticleDict, oldest first; those with a ticket
 * key are also listed in DotsTicketKeyDict, and those bound to an owner in FollowParticleList.
 * Awake fills the idle queues, so it has to come before any spawn. Ticketless particles return
 * through the periodic sweep once finished, ticketed ones when released. Whoever ends a particle's
 * use must take it off each of these lists.
 */
#include "flow/ResourceManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "flow/GameSoundManager.h"
#include "flow/ResEntityTypeNames.h"
#include "framework/GameTuningConstants.h"

namespace {

constexpr const char* kTag = "ResourceManager";

// Both ends are included and compared by number, so the ranges below depend on the order of the
// enumeration: a kind inserted between two ends joins the range unasked.
bool InRange(ResEntityType type, ResEntityType first, ResEntityType last) {
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(first) && v <= static_cast<int>(last);
}

bool IsStatusEffect(ResEntityType type) { return InRange(type, ResEntityType::SE_Frozen, ResEntityType::SE_Overload); }

void StopAndHide(engine::ParticleSystem* particle) {
    particle->Stop();
    particle->gameObject()->SetActive(false);
}

}  // namespace

// Kinds listed here get a new copy of their template when no idle particle is left; the others
// make do with their placed copies and recycle the oldest. One range starts at SE_Overload, which
// leaves the frozen, burning and electric effects fixed.
bool ResourceManager::CanGrowPool(ResEntityType type) {
    using T = ResEntityType;
    return type == T::RushPath || type == T::EnemyBombAlert || InRange(type, T::EnemyBullet_Rock, T::BulletSwordSlash) ||
           InRange(type, T::SE_Overload, T::BulletRailGun) || type == T::BulletGatling || type == T::Drop_Exp_L ||
           type == T::AS_BulletDrone || InRange(type, T::DropBox_Normal, T::WS_DragonGun_2_Bomb) ||
           InRange(type, T::Pet_BaseAtk_WindClaw, T::Pet_BaseAtk_StarBomb_Y) || type == T::Pet_BaseAtk_FireBurst_Bomb;
}

// For these kinds a repeated request on the same ticket restarts the particle already there
// instead of stacking another: a second SE_Burning on one ticket still shows one flame.
bool ResourceManager::CanReuseTicketParticle(ResEntityType type) {
    using T = ResEntityType;
    return type == T::RushPath || type == T::EnemyBombAlert || type == T::EnemyHit || type == T::EnemyDeath ||
           IsStatusEffect(type);
}

void ResourceManager::Awake() {
    MonoSingleton<ResourceManager>::Awake();
    for (const ParticlePool& pool : PreCreatedPools) {
        pool.NameParticles();
        // Two placed pools of the same type end up in one queue.
        std::deque<engine::ParticleSystem*>& idle = PooledParticleDict[pool.ParticleType];
        for (const auto& ref : pool.PooledList) {
            engine::ParticleSystem* particle = ref.get();
            if (particle == nullptr) continue;
            particle->gameObject()->SetActive(false);
            idle.push_back(particle);
        }
        // The bare index creates an empty list, so later lookups find the type even before its
        // first spawn.
        UsedParticleDict[pool.ParticleType];
        // Each type is entered once, so a sweep does not visit it twice.
        if (std::find(sweepOrder_.begin(), sweepOrder_.end(), pool.ParticleType) == sweepOrder_.end()) {
            sweepOrder_.push_back(pool.ParticleType);
        }
    }
}

// Without this routine finished ticketless particles would stay in the used lists until they are
// recycled or everything is cleared.
void ResourceManager::Start() { StartRoutine(ReturnFinishedParticlesRoutine(this)); }

void ResourceManager::FixedUpdate() { UpdateFollowParticles(); }

void ResourceManager::ReleaseFields(FieldReleaser& release) {
    release(PreCreatedPools, DotsTicketKeyDict, PooledParticleDict, UsedParticleDict, FollowParticleList,
            EntityTransformMap, sweepOrder_);
    ResParticleBundle.ResList.clear();
    MonoSingleton<ResourceManager>::ReleaseFields(release);
}

// --- spawning

void ResourceManager::SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& followOffset,
                                          const engine::float3& position, const engine::float3& scale,
                                          const engine::quaternion& rotation, int ticketKey, SoundType sound) {
    // Sources are tried in order: the ticket's own particle, then an idle one, a new copy where
    // allowed, and last the oldest in use.
    engine::ParticleSystem* particle = TryReuseTicketParticle(type, ticketKey);
    const bool reused = particle != nullptr;
    if (!reused) particle = TakeParticle(type);
    // A request that gets no particle is dropped whole, its sounds included.
    if (particle == nullptr) return;

    engine::Transform* t = particle->transform();
    // Stopped before it is moved and scaled, so that Play() below starts the effect afresh at its
    // new place, also for a particle that was still running.
    particle->Stop();
    t->SetPosition(position);
    // The invalid rotation means that the request has none, and the particle's rotation is left
    // alone.
    if (!GameTuningConstants::IsInvalidVector4(rotation.x, rotation.y, rotation.z, rotation.w)) t->SetRotation(rotation);
    t->SetLocalScale(scale);
    if (!particle->gameObject()->activeSelf()) particle->gameObject()->SetActive(true);
    particle->Play();

    // Played on top of the request's own sound, not instead of it.
    PlaySpawnSound(type);
    // 0 is what every request without a sound carries (area hit boxes, explosions): it would be the
    // lobby music otherwise.
    if (sound != SoundType::BgmLobby && sound != SoundType::Empty) GameSoundManager::Instance()->PlaySound(sound, 0.0f);

    // Appending keeps the list oldest first, which RecycleOldest relies on. A reused particle was
    // taken out by TryReuseTicketParticle, so it moves to the back as the newest.
    UsedParticleDict[type].push_back(TicketParticle{type, particle, ticketKey});
    // A reused particle is still listed under its ticket, and a second entry would outlive one
    // removal. Ticketless particles leave here too, so they never follow an owner.
    if (!TicketParticle::IsTicketKey(ticketKey) || reused) return;
    DotsTicketKeyDict[ticketKey].push_back(TicketParticle{type, particle, ticketKey});
    if (!owner.IsNull()) BindFollow(owner, particle, followOffset);
}

void ResourceManager::SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner,
                                                 const engine::float3& followOffset, const engine::float3& position,
                                                 const engine::float3& scale, int ticketKey, SoundType sound) {
    // The invalid quaternion passes the test in SpawnTicketParticle as no rotation given.
    const engine::float4 none = GameTuningConstants::GetInvalidFloat4();
    SpawnTicketParticle(type, owner, followOffset, position, scale, engine::Math::Quat(none.x, none.y, none.z, none.w),
                        ticketKey, sound);
}

engine::ParticleSystem* ResourceManager::TryReuseTicketParticle(ResEntityType type, int ticketKey) {
    // Ticketless requests have nothing to reuse, and kinds outside the reuse list may stand
    // several times on one ticket.
    if (!TicketParticle::IsTicketKey(ticketKey) || !CanReuseTicketParticle(type)) return nullptr;
    auto ticket = DotsTicketKeyDict.find(ticketKey);
    if (ticket == DotsTicketKeyDict.end() || ticket->second.empty()) return nullptr;
    engine::ParticleSystem* result = nullptr;
    auto used = UsedParticleDict.find(type);
    for (const TicketParticle& entry : ticket->second) {
        if (entry.Type != type) continue;
        engine::ParticleSystem* particle = entry.Particle.get();
        if (particle == nullptr) continue;
        result = particle;
        // Taken off the used list only; the ticket entry stays, because the caller adds the
        // particle to the used list again.
        if (used != UsedParticleDict.end()) RemoveFirstHolding(used->second, particle);
    }
    return result;
}

engine::ParticleSystem* ResourceManager::TakeParticle(ResEntityType type) {
    auto idle = PooledParticleDict.find(type);
    if (idle == PooledParticleDict.end()) {
        // A kind the scene placed no pool for: one that can grow starts its pool now, any other
        // cannot supply a particle.
        if (!CanGrowPool(type)) {
            engine::Log::Debug(kTag, "no pool for particle type " + std::string(ResEntityTypeNames::NameOf(type)) +
                                         "; the request is dropped");
            return nullptr;
        }
        idle = PooledParticleDict.emplace(type, std::deque<engine::ParticleSystem*>()).first;
        UsedParticleDict[type];
        // The sweep visits only the types listed here, so a pool started late has to be entered as
        // well.
        sweepOrder_.push_back(type);
    }
    while (!idle->second.empty()) {
        // Taken from the front while Idle() returns to the back, so the particle that has rested
        // longest goes out first.
        engine::ParticleSystem* particle = idle->second.front();
        idle->second.pop_front();
        // A queued object is one of ours; it is only gone when the scene is torn down.
        if (engine::Scene::IsAlive(particle->instanceId())) return particle;
    }
    // If growing fails, for instance for want of a template, the request still falls through to
    // recycling.
    if (CanGrowPool(type)) {
        if (engine::ParticleSystem* grown = GrowPool(type)) return grown;
    }
    return RecycleOldest(type);
}

// Copies the type's template under the manager. The copy is not queued here: the caller puts it in
// use, and it joins the idle queue on its first return, which makes the pool larger from then on.
engine::ParticleSystem* ResourceManager::GrowPool(ResEntityType type) {
    engine::GameObject* source = ResParticleBundle.FindTemplate(type);
    if (source == nullptr) {
        engine::Log::Debug(kTag, "no template for particle type " + std::string(ResEntityTypeNames::NameOf(type)));
        return nullptr;
    }
    engine::GameObject* copy = engine::Scene::Instantiate(source, transform());
    if (copy == nullptr) return nullptr;
    copy->SetName(std::string(ResEntityTypeNames::NameOf(type)));
    engine::ParticleSystem* particle = copy->GetComponent<engine::ParticleSystem>();
    if (particle == nullptr) engine::Log::Warning(kTag, "particle template without a particle system: " + copy->name());
    return particle;
}

// Takes the particle longest in use away from its current user. Each pass erases one entry, so the
// loop ends: with a lost particle first and B second, the first entry is dropped and B is
// returned.
engine::ParticleSystem* ResourceManager::RecycleOldest(ResEntityType type) {
    auto used = UsedParticleDict.find(type);
    while (used != UsedParticleDict.end() && !used->second.empty()) {
        // Copied, because the entry itself is erased below while its values are still needed.
        const TicketParticle oldest = used->second.front();
        engine::ParticleSystem* particle = oldest.Particle.get();
        if (oldest.HasTicketKey()) {
            auto ticket = DotsTicketKeyDict.find(oldest.TicketKey);
            if (ticket != DotsTicketKeyDict.end()) {
                // The old ticket must forget the particle; releasing that ticket later would
                // otherwise hide it under its new user.
                RemoveFirstHolding(ticket->second, particle);
                if (ticket->second.empty()) DotsTicketKeyDict.erase(ticket);
            }
        }
        used->second.erase(used->second.begin());
        // Otherwise the former owner would go on moving the particle.
        RemoveFollow(particle);
        if (particle != nullptr) return particle;
    }
    return nullptr;
}

void ResourceManager::PlaySpawnSound(ResEntityType type) {
    if (type == ResEntityType::BulletElecCore || type == ResEntityType::BulletPlasma) {
        GameSoundManager::Instance()->PlaySound(SoundType::WS_Spear_ElecBall, 0.0f);
    }
}

// Keeps one binding per particle: an existing one is overwritten, so two owners cannot pull the
// same particle in turn.
void ResourceManager::BindFollow(engine::Entity owner, engine::ParticleSystem* particle, const engine::float3& offset) {
    for (FollowParticle& follow : FollowParticleList) {
        if (follow.Particle.get() == particle) {
            follow = FollowParticle{owner, particle, offset};
            return;
        }
    }
    FollowParticleList.push_back(FollowParticle{owner, particle, offset});
}

void ResourceManager::RemoveFollow(const engine::ParticleSystem* particle) {
    // Callers pass on what a reference resolves to, which may be null for a lost particle.
    if (particle == nullptr) return;
    auto it = std::find_if(FollowParticleList.begin(), FollowParticleList.end(),
                           [particle](const FollowParticle& f) { return f.Particle.get() == particle; });
    if (it != FollowParticleList.end()) FollowParticleList.erase(it);
}

void ResourceManager::RemoveFirstHolding(std::vector<TicketParticle>& list, const engine::ParticleSystem* particle) {
    auto it = std::find_if(list.begin(), list.end(), [particle](const TicketParticle& e) { return e.Holds(particle); });
    if (it != list.end()) list.erase(it);
}

// Puts a particle back in its type's queue. Taking it off the used, ticket and follow lists is
// left to the caller.
void ResourceManager::Idle(ResEntityType type, engine::ParticleSystem* particle) {
    StopAndHide(particle);
    std::deque<engine::ParticleSystem*>& idle = PooledParticleDict[type];
    // Queued twice, the same object would be handed to two requests at once.
    if (std::find(idle.begin(), idle.end(), particle) == idle.end()) idle.push_back(particle);
}

// --- requests on a ticket

void ResourceManager::SetParticleRotation(int ticketKey, ResEntityType type, const engine::quaternion& rotation) {
    if (!TicketParticle::IsTicketKey(ticketKey)) return;
    if (type == ResEntityType::None) {
        engine::Log::Warning(kTag, "invalid particle type, Try ResMng's SetParticleRotation!!");
        return;
    }
    auto ticket = DotsTicketKeyDict.find(ticketKey);
    if (ticket == DotsTicketKeyDict.end()) return;
    for (const TicketParticle& entry : ticket->second) {
        // One ticket can carry several kinds, so only the entries of the asked kind turn, and all
        // of them do.
        if (entry.Type != type) continue;
        if (engine::ParticleSystem* particle = entry.Particle.get()) particle->transform()->SetRotation(rotation);
    }
}

void ResourceManager::SetParticleScale(int ticketKey, ResEntityType type, float scale) {
    if (!TicketParticle::IsTicketKey(ticketKey) || type == ResEntityType::None) return;
    auto ticket = DotsTicketKeyDict.find(ticketKey);
    if (ticket == DotsTicketKeyDict.end()) return;
    for (const TicketParticle& entry : ticket->second) {
        if (entry.Type != type) continue;
        // The one number goes to all axes and replaces the former scale instead of multiplying it.
        if (engine::ParticleSystem* particle = entry.Particle.get()) particle->transform()->SetLocalScale(engine::float3(scale));
    }
}

// Returns every particle of one kind held by the ticket and leaves its other kinds running. An
// unknown ticket is ignored, so releasing twice does no harm.
void ResourceManager::ReleaseTicketParticle(int ticketKey, ResEntityType type) {
    auto ticket = DotsTicketKeyDict.find(ticketKey);
    if (ticket == DotsTicketKeyDict.end()) return;
    std::vector<TicketParticle>& list = ticket->second;
    // Walks backwards, since erasing an entry shifts only those already visited. Releasing hits
    // from a hit, a burn and a hit removes index 2, skips 1 and removes 0, which leaves the burn.
    for (std::size_t i = list.size(); i-- > 0;) {
        const TicketParticle entry = list[i];
        if (entry.Type != type) continue;
        engine::ParticleSystem* particle = entry.Particle.get();
        if (particle != nullptr) Idle(entry.Type, particle);
        RemoveFollow(particle);
        auto used = UsedParticleDict.find(entry.Type);
        if (used != UsedParticleDict.end()) RemoveFirstHolding(used->second, particle);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A ticket without particles is dropped, so the map does not fill with empty lists.
    if (list.empty()) DotsTicketKeyDict.erase(ticket);
}

// Works like the release of one kind, but lets the scope choose the entries.
void ResourceManager::ReleaseTicketParticles(int ticketKey, EffectDestroyScope scope) {
    auto ticket = DotsTicketKeyDict.find(ticketKey);
    if (ticket == DotsTicketKeyDict.end()) return;
    std::vector<TicketParticle>& list = ticket->second;
    for (std::size_t i = list.size(); i-- > 0;) {
        const TicketParticle entry = list[i];
        // Entries the scope does not allow keep running and stay on the ticket for a later
        // release.
        if (!GameTuningConstants::IsStatusEffectAllowed(entry.Type, scope)) continue;
        engine::ParticleSystem* particle = entry.Particle.get();
        if (particle != nullptr) Idle(entry.Type, particle);
        RemoveFollow(particle);
        auto used = UsedParticleDict.find(entry.Type);
        if (used != UsedParticleDict.end()) RemoveFirstHolding(used->second, particle);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (list.empty()) DotsTicketKeyDict.erase(ticket);
}

void ResourceManager::ClearAllParticles() {
    // The map is ordered by type, so this walks the enumeration in order.
    for (auto& [type, used] : UsedParticleDict) {
        if (type == ResEntityType::None) continue;
        for (const TicketParticle& entry : used) {
            // Idle() touches the idle queues and not the used lists, so the walk is not disturbed;
            // the list is emptied after it.
            if (engine::ParticleSystem* particle = entry.Particle.get()) Idle(type, particle);
        }
        used.clear();
    }
    // Ticketed particles also stood in the used lists and were returned above, so here only the
    // entries go.
    DotsTicketKeyDict.clear();
    FollowParticleList.clear();
}

// --- following and the sweep

void ResourceManager::UpdateFollowParticles() {
    // Nothing follows until the map of entity transforms has been set.
    if (EntityTransformMap == nullptr) return;
    for (const FollowParticle& follow : FollowParticleList) {
        engine::ParticleSystem* particle = follow.Particle.get();
        if (particle == nullptr) continue;
        auto found = EntityTransformMap->find(follow.Owner);
        // While the owner has no entry in the map, the particle stays where it was and its binding
        // is kept.
        if (found == EntityTransformMap->end()) continue;
        particle->transform()->SetPosition(engine::Math::Translation(found->second));
    }
}

// Returns finished ticketless particles from the front of each used list. It stops at the first
// one that has a ticket or is still alive: with two finished, one alive and one finished, the
// first two go back and the last waits for a later sweep.
void ResourceManager::SweepFinishedParticles() {
    for (ResEntityType type : sweepOrder_) {
        auto used = UsedParticleDict.find(type);
        if (used == UsedParticleDict.end()) continue;
        std::vector<TicketParticle>& list = used->second;
        const std::size_t looks = list.size();
        for (std::size_t n = 0; n < looks && !list.empty(); ++n) {
            const TicketParticle front = list.front();
            if (front.HasTicketKey()) break;
            engine::ParticleSystem* particle = front.Particle.get();
            if (particle != nullptr && particle->IsAlive()) break;
            // A lost particle has nothing to return, but its entry is still erased.
            if (particle != nullptr) Idle(type, particle);
            list.erase(list.begin());
        }
    }
}

engine::Routine ResourceManager::ReturnFinishedParticlesRoutine(ResourceManager* manager) {
    while (true) {
        // The wait comes first, so the first sweep runs one interval after Start.
        co_await manager->SweepWait;
        manager->SweepFinishedParticles();
    }
}

// --- counts

int ResourceManager::UsedCount(ResEntityType type) const {
    // Uses find, as the index operator would add an entry and is not available on a const map; an
    // unknown type counts as 0.
    auto used = UsedParticleDict.find(type);
    return used == UsedParticleDict.end() ? 0 : static_cast<int>(used->second.size());
}

int ResourceManager::UsedCount() const {
    int n = 0;
    for (const auto& [type, used] : UsedParticleDict) n += static_cast<int>(used.size());
    return n;
}

int ResourceManager::IdleCount(ResEntityType type) const {
    auto idle = PooledParticleDict.find(type);
    return idle == PooledParticleDict.end() ? 0 : static_cast<int>(idle->second.size());
}

// Counts ticket entries. The same particles also stand in the used lists, so this number is not to
// be added to UsedCount().
int ResourceManager::TicketParticleCount() const {
    int n = 0;
    for (const auto& [key, list] : DotsTicketKeyDict) n += static_cast<int>(list.size());
    return n;
}
