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
    // Index in the query of each chunk's first entity, filled by every parallel run: kept here so
    // a query scheduled every frame does not allocate it anew.
    std::vector<int> ChunkFirsts;
    // A run of entities [Begin, End) of chunk Chunk (its index in Chunks) that one parallel task
    // takes; kept for the same reason.
    struct Piece {
        int Chunk;
        int Begin;
        int End;
    };
    std::vector<Piece> Pieces;
};

}  // namespace engine
