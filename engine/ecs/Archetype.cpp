#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Prefab.h"

namespace engine {

namespace {
uint32_t AlignUp(uint32_t v, uint32_t a) { return (v + a - 1) / a * a; }
}  // namespace

Archetype::Archetype(std::vector<int> sortedTypes, int sequence) : types_(std::move(sortedTypes)), sequence_(sequence) {
    const int prefabId = ComponentTypes::Id<Prefab>();
    int maxId = -1;
    for (int t : types_) {
        maxId = std::max(maxId, t);
        if (t == prefabId) {
            isPrefab_ = true;
        }
    }
    typeToColumn_.assign(static_cast<size_t>(maxId + 1), int16_t{-1});
    uint32_t perEntity = sizeof(Entity);
    uint32_t slack = 0;
    for (size_t c = 0; c < types_.size(); ++c) {
        const ComponentTypeInfo& info = ComponentTypes::Get(types_[c]);
        typeToColumn_[static_cast<size_t>(types_[c])] = static_cast<int16_t>(c);
        sizes_.push_back(info.Size);
        perEntity += info.Size;
        slack += info.Align;
    }
    size_t usable = Chunk::DefaultBytes - slack;
    capacity_ = static_cast<int>(usable / perEntity);
    if (capacity_ < 1) {
        capacity_ = 1;
    }
    uint32_t offset = AlignUp(static_cast<uint32_t>(sizeof(Entity)) * static_cast<uint32_t>(capacity_), 8);
    offsets_.resize(types_.size());
    for (size_t c = 0; c < types_.size(); ++c) {
        const ComponentTypeInfo& info = ComponentTypes::Get(types_[c]);
        offset = AlignUp(offset, std::max<uint32_t>(info.Align, 1));
        offsets_[c] = offset;
        offset += info.Size * static_cast<uint32_t>(capacity_);
    }
    chunkBytes_ = std::max<size_t>(Chunk::DefaultBytes, AlignUp(offset, 64));
    usedBytes_ = offset;
}

Archetype::~Archetype() = default;

Chunk& Archetype::ChunkWithSpace(ChunkAllocator& allocator, int& nextChunkSequence, bool& created) {
    created = false;
    while (firstWithSpace_ < chunks_.size() && chunks_[firstWithSpace_]->Count >= capacity_) {
        ++firstWithSpace_;
    }
    if (firstWithSpace_ < chunks_.size()) {
        return *chunks_[firstWithSpace_];
    }
    auto chunk = std::make_unique<Chunk>();
    chunk->Data = allocator.Allocate(chunkBytes_);
    chunk->ByteSize = usedBytes_;
    chunk->Owner = this;
    chunk->Capacity = capacity_;
    chunk->Sequence = nextChunkSequence++;
    chunk->IndexInArchetype = static_cast<int>(chunks_.size());
    chunks_.push_back(std::move(chunk));
    created = true;
    return *chunks_.back();
}

void Archetype::NoteFreed(Chunk& chunk) {
    firstWithSpace_ = std::min(firstWithSpace_, static_cast<size_t>(chunk.IndexInArchetype));
}

Archetype* Archetype::AddEdge(int typeId) const {
    for (const auto& [t, a] : addEdges_) {
        if (t == typeId) return a;
    }
    return nullptr;
}

Archetype* Archetype::RemoveEdge(int typeId) const {
    for (const auto& [t, a] : removeEdges_) {
        if (t == typeId) return a;
    }
    return nullptr;
}

void Archetype::SetAddEdge(int typeId, Archetype* target) { addEdges_.emplace_back(typeId, target); }
void Archetype::SetRemoveEdge(int typeId, Archetype* target) { removeEdges_.emplace_back(typeId, target); }

int Archetype::EntityCount() const {
    int n = 0;
    for (const auto& c : chunks_) n += c->Count;
    return n;
}

}  // namespace engine
