#pragma once
// The cached state of one query: matching archetypes and their chunks in query order.
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/QueryDesc.h"

namespace engine {

struct QueryData {
    QueryDesc Desc;
    std::vector<Archetype*> Matched;
    size_t ArchetypesSeen = 0;
    std::vector<Chunk*> Chunks;
    int ChunksSeen = -1;
};

}  // namespace engine
