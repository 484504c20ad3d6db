#pragma once
// Particles and other resources of a stage. This part holds the ticket particles that the entity
// world requests: grouped by ticket key, optionally following an owner entity whose world matrix
// it reads from the transform cache that the request dispatcher hands it every frame. It belongs
// to its scene and is not made on first access: Instance may give none, and callers check.
#include <map>
#include <vector>

#include "engine/ecs/Entity.h"
#include "engine/math/Math.h"
#include "flow/SpriteResBundle.h"
#include "framework/MonoSingleton.h"
#include "playerdata/SoundType.h"
#include "world/EffectDestroyScope.h"
#include "world/ResEntityType.h"
#include "world/TransformCacheCompData.h"

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    struct TicketParticle {
        ResEntityType Type = ResEntityType::None;
        engine::Entity Owner;
        engine::float3 PosOnOwner{0.0f};
        engine::float3 Position{0.0f};
        engine::float3 LocalScale{1.0f};
        engine::quaternion Rotation = engine::Math::Identity();
        bool KeepsTemplateRotation = false;
    };

    // The sprite lists of the screens, filled when the scene is built.
    SpriteResBundle ResSpriteBundle;

    // Set by the request dispatcher every frame; may be null.
    TransformCacheMap* TransformCache = nullptr;

    // Binds a particle of the type to the key and the owner, places it, rotates it unless the
    // rotation is the invalid sentinel, scales it and plays it with the sound (none for sound 0 or
    // Empty). Logged and ignored for an invalid type.
    void SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                             const engine::float3& position, const engine::float3& scale,
                             const engine::quaternion& rotation, int key, SoundType sound);
    // The same keeping the template's rotation.
    void SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                                    const engine::float3& position, const engine::float3& scale, int key,
                                    SoundType sound);
    void SetParticleRotation(int key, ResEntityType type, const engine::quaternion& rotation);
    void SetParticleScale(int key, ResEntityType type, float uniformScale);
    void ReleaseTicketParticle(int key, ResEntityType type);
    // Every particle of the key, or only its status-effect particles (SE_Frozen to SE_Overload).
    void ReleaseTicketParticles(int key, EffectDestroyScope scope);

    // Keeps following particles on their owners.
    void LateUpdate() override;

    const std::map<int, std::vector<TicketParticle>>& TicketParticles() const { return ticketParticles_; }
    int TicketParticleCount() const;

private:
    static bool IsValidType(ResEntityType type);
    std::map<int, std::vector<TicketParticle>> ticketParticles_;
};
