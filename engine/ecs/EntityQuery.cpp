/*
 * Gives chunk-level access to a query's results. Every path goes through Chunks(), which has the
 * manager refresh the QueryData before its chunk list is used. ChunkFirsts and Pieces rebuild
 * vectors inside that same QueryData on each call, so a later call through any copy of the query
 * overwrites what an earlier reference shows.
 */
#include "engine/ecs/EntityQuery.h"

#include <algorithm>

#include "engine/ecs/EntityManager.h"

namespace engine {

void QueryDesc::Normalize() {
    for (auto* v : {&All, &None, &Any}) {
        std::sort(v->begin(), v->end());
        // std::unique drops only adjacent repeats, so the sort has to come first.
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
}

const std::vector<Chunk*>& EntityQuery::Chunks() const {
    manager_->RefreshQuery(*data_);
    return data_->Chunks;
}

const std::vector<int>& EntityQuery::ChunkFirsts() const {
    const std::vector<Chunk*>& chunks = Chunks();
    std::vector<int>& firsts = data_->ChunkFirsts;
    firsts.resize(chunks.size());
    int first = 0;
    for (size_t ci = 0; ci < chunks.size(); ++ci) {
        firsts[ci] = first;
        // Counts of 3, 0 and 5 give firsts 0, 3, 3.
        first += chunks[ci]->Count;
    }
    return firsts;
}

const std::vector<QueryData::Piece>& EntityQuery::Pieces() const {
    const std::vector<Chunk*>& chunks = Chunks();
    std::vector<QueryData::Piece>& pieces = data_->Pieces;
    pieces.clear();
    for (size_t ci = 0; ci < chunks.size(); ++ci) {
        const int count = chunks[ci]->Count;
        // A chunk of 600 gives [0,256), [256,512) and [512,600); an empty one gives none.
        for (int begin = 0; begin < count; begin += PieceEntities)
            pieces.push_back(QueryData::Piece{static_cast<int>(ci), begin, std::min(count, begin + PieceEntities)});
    }
    return pieces;
}

int EntityQuery::CalculateEntityCount() const {
    int n = 0;
    for (const Chunk* c : Chunks()) n += c->Count;
    return n;
}

std::vector<Entity> EntityQuery::ToEntityArray() const {
    std::vector<Entity> out;
    for (const Chunk* c : Chunks()) out.insert(out.end(), c->Entities(), c->Entities() + c->Count);
    return out;
}

JobScheduler& EntityQuery::Scheduler() const { return manager_->Jobs(); }

void EntityQuery::ReportMissing() const {
    EcsLog::Error("ForEach takes a component that the query does not require; add it to With<>");
}

}  // namespace engine
