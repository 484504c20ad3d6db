#pragma once
// The particle templates of the scene, by type.
#include <vector>

#include "flow/ParticleRes.h"

class ParticleResBundle {
public:
    std::vector<ParticleRes> ResList;

    // The template of the first entry of that type; null when there is none.
    engine::GameObject* FindTemplate(ResEntityType type) const;
};
