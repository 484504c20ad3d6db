#pragma once
// The scene-side keeper of the visual resources of a stage: the sprite lists of the screens and the
// particle effects that the entity world asks for. Particles are pooled per type; a particle may be
// bound to a ticket key of its requester, so that all of one requester's particles are turned,
// scaled and released together, and may follow an entity through the world's transform cache. It
// belongs to its scene and is not made on first access: Instance may give none, and callers check.
//
// A particle is idle (inactive, in its type's queue) or running (in its type's used list, oldest
// first, and in its ticket's list when bound). Types that cannot grow keep the size of their scene
// pool and restart their oldest running particle when the pool is empty.
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "flow/FollowParticle.h"
#include "flow/ParticlePool.h"
#include "flow/ParticleResBundle.h"
#include "flow/SpriteResBundle.h"
#include "flow/TicketParticle.h"
#include "framework/MonoSingleton.h"
#include "playerdata/SoundType.h"
#include "world/EffectDestroyScope.h"
#include "world/ResEntityType.h"
#include "world/TransformCacheCompData.h"

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    static constexpr float SweepInterval = 0.2f;

    engine::WaitForSeconds SweepWait{SweepInterval};
    ParticleResBundle ResParticleBundle;
    // The sprite lists of the screens, filled when the scene is built.
    SpriteResBundle ResSpriteBundle;
    std::vector<ParticlePool> PreCreatedPools;
    std::map<int, std::vector<TicketParticle>> DotsTicketKeyDict;
    std::map<ResEntityType, std::deque<engine::ParticleSystem*>> PooledParticleDict;
    std::map<ResEntityType, std::vector<TicketParticle>> UsedParticleDict;
    std::vector<FollowParticle> FollowParticleList;
    // The entity world's map, handed over by the request dispatcher every frame; null before it.
    TransformCacheMap* EntityTransformMap = nullptr;

    // Places a particle of the type (restarting the one already bound to the ticket for the kinds
    // that restart in place), turns it unless the rotation is the invalid sentinel, scales and plays
    // it, plays its spawn sound and `sound` (none for 0 or Empty), and binds it to a valid key and,
    // with an owner, keeps it on the owner. A type that can supply no particle drops the request.
    void SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& followOffset,
                             const engine::float3& position, const engine::float3& scale,
                             const engine::quaternion& rotation, int ticketKey, SoundType sound);
    // The same keeping the particle's current rotation.
    void SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner, const engine::float3& followOffset,
                                    const engine::float3& position, const engine::float3& scale, int ticketKey,
                                    SoundType sound);
    void SetParticleRotation(int ticketKey, ResEntityType type, const engine::quaternion& rotation);
    void SetParticleScale(int ticketKey, ResEntityType type, float scale);
    void ReleaseTicketParticle(int ticketKey, ResEntityType type);
    // Every particle of the ticket, or only its status-effect particles (SE_Frozen to SE_Overload).
    void ReleaseTicketParticles(int ticketKey, EffectDestroyScope scope);
    // Every running particle back to its pool; no ticket or follow entry is left.
    void ClearAllParticles();
    void SetEntityTransformMap(TransformCacheMap* map) { EntityTransformMap = map; }

    // Types whose pool grows from the template when it runs empty.
    static bool CanGrowPool(ResEntityType type);
    // Types that restart in place when their ticket already holds one.
    static bool CanReuseTicketParticle(ResEntityType type);

    // Running particles: of a type, and in all.
    int UsedCount(ResEntityType type) const;
    int UsedCount() const;
    int IdleCount(ResEntityType type) const;
    // Particles bound to tickets, in all.
    int TicketParticleCount() const;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

protected:
    void ReleaseFields(FieldReleaser& release) override;

private:
    engine::ParticleSystem* TryReuseTicketParticle(ResEntityType type, int ticketKey);
    engine::ParticleSystem* TakeParticle(ResEntityType type);
    engine::ParticleSystem* GrowPool(ResEntityType type);
    engine::ParticleSystem* RecycleOldest(ResEntityType type);
    void PlaySpawnSound(ResEntityType type);
    void BindFollow(engine::Entity owner, engine::ParticleSystem* particle, const engine::float3& offset);
    void RemoveFollow(const engine::ParticleSystem* particle);
    void Idle(ResEntityType type, engine::ParticleSystem* particle);
    void UpdateFollowParticles();
    void SweepFinishedParticles();
    static engine::Routine ReturnFinishedParticlesRoutine(ResourceManager* manager);
    static void RemoveFirstHolding(std::vector<TicketParticle>& list, const engine::ParticleSystem* particle);

    // Types swept, in the order of the pools and then of first use.
    std::vector<ResEntityType> sweepOrder_;
};
