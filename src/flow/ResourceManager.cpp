#include "flow/ResourceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "flow/GameSoundManager.h"
#include "framework/GameTuningConstants.h"

bool ResourceManager::IsValidType(ResEntityType type) {
    const int v = static_cast<int>(type);
    return v > 0 && v < ResEntityTypeCount;
}

void ResourceManager::SpawnTicketParticle(ResEntityType type, engine::Entity owner, const engine::float3& posOnOwner,
                                          const engine::float3& position, const engine::float3& scale,
                                          const engine::quaternion& rotation, int key, SoundType sound) {
    if (!IsValidType(type)) {
        engine::Log::Warning("ResourceManager", "ticket particle of an invalid type");
        return;
    }
    TicketParticle p;
    p.Type = type;
    p.Owner = owner;
    p.PosOnOwner = posOnOwner;
    p.Position = position;
    p.LocalScale = scale;
    p.KeepsTemplateRotation = GameTuningConstants::IsInvalidVector4(rotation.x, rotation.y, rotation.z, rotation.w);
    if (!p.KeepsTemplateRotation) p.Rotation = rotation;
    ticketParticles_[key].push_back(p);
    // 0 is what every request without a sound carries (area hit boxes, explosions): it would be the
    // lobby music otherwise.
    if (sound != SoundType::BgmLobby && sound != SoundType::Empty) GameSoundManager::Instance()->PlaySound(sound);
}

void ResourceManager::SpawnTicketParticleDefault(ResEntityType type, engine::Entity owner,
                                                 const engine::float3& posOnOwner, const engine::float3& position,
                                                 const engine::float3& scale, int key, SoundType sound) {
    const float s = GameTuningConstants::InvalidCoordinate;
    SpawnTicketParticle(type, owner, posOnOwner, position, scale, engine::Math::Quat(s, s, s, s), key, sound);
}

void ResourceManager::SetParticleRotation(int key, ResEntityType type, const engine::quaternion& rotation) {
    if (!IsValidType(type)) {
        engine::Log::Warning("ResourceManager", "rotation of an invalid particle type");
        return;
    }
    auto it = ticketParticles_.find(key);
    if (it == ticketParticles_.end()) return;
    for (TicketParticle& p : it->second) {
        if (p.Type == type) p.Rotation = rotation;
    }
}

void ResourceManager::SetParticleScale(int key, ResEntityType type, float uniformScale) {
    if (!IsValidType(type)) {
        engine::Log::Warning("ResourceManager", "scale of an invalid particle type");
        return;
    }
    auto it = ticketParticles_.find(key);
    if (it == ticketParticles_.end()) return;
    for (TicketParticle& p : it->second) {
        if (p.Type == type) p.LocalScale = engine::float3(uniformScale);
    }
}

void ResourceManager::ReleaseTicketParticle(int key, ResEntityType type) {
    auto it = ticketParticles_.find(key);
    if (it == ticketParticles_.end()) return;
    std::erase_if(it->second, [type](const TicketParticle& p) { return p.Type == type; });
    if (it->second.empty()) ticketParticles_.erase(it);
}

void ResourceManager::ReleaseTicketParticles(int key, EffectDestroyScope scope) {
    auto it = ticketParticles_.find(key);
    if (it == ticketParticles_.end()) return;
    std::erase_if(it->second, [scope](const TicketParticle& p) {
        if (scope == EffectDestroyScope::All) return true;
        const int v = static_cast<int>(p.Type);
        return v >= static_cast<int>(ResEntityType::SE_Frozen) && v <= static_cast<int>(ResEntityType::SE_Overload);
    });
    if (it->second.empty()) ticketParticles_.erase(it);
}

void ResourceManager::LateUpdate() {
    if (TransformCache == nullptr) return;
    for (auto& [key, particles] : ticketParticles_) {
        for (TicketParticle& p : particles) {
            if (p.Owner.IsNull()) continue;
            auto found = TransformCache->find(p.Owner);
            if (found == TransformCache->end()) continue;
            p.Position = engine::Math::TransformPoint(found->second, p.PosOnOwner);
        }
    }
}

int ResourceManager::TicketParticleCount() const {
    int n = 0;
    for (const auto& [key, particles] : ticketParticles_) n += static_cast<int>(particles.size());
    return n;
}
