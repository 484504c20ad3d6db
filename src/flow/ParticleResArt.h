#pragma once
// The particle effects of the scene as the renderer's stand-ins: for every particle kind a template
// (shape, colour, size, lifetime, looping) and a pool of placed copies sized for peak use, so a
// screenshot tells hits, blasts, status effects, drops and skills apart.
#include "engine/render/ParticleSystem.h"
#include "world/ResEntityType.h"

class ResourceManager;

class ParticleResArt {
public:
    struct Look {
        engine::ParticleShape Shape = engine::ParticleShape::Disc;
        engine::Color Colour{1, 1, 1, 1};
        float Size = 1.0f;      // world units at the end of a particle's life
        float Lifetime = 0.4f;  // seconds
        bool Loop = false;      // lasts until released (status effects, bound effects, drops)
        int PoolSize = 8;       // copies placed before play
    };

    static Look LookOf(ResEntityType type);
    // Templates and pools of every kind but None, under the manager's object; call it before the
    // manager is created (inside a construction scope), as the scene is built.
    static void Fill(ResourceManager& manager);
    // One inactive effect object of the kind.
    static engine::GameObject* MakeParticle(ResEntityType type, engine::Transform* parent);
};
