/*
 * Turns a sorted list of component types into per-column tables and three chunk layouts, then
 * hands out chunks with room and creates them on demand. The order of the types is the order of
 * the columns everywhere. A cursor remembers the first chunk that may have room, so callers must
 * report freed slots or those slots stay unused. Moves to neighbouring archetypes are cached as
 * short lists searched from the front.
 */
#include "engine/ecs/Archetype.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Prefab.h"

namespace engine {

namespace {
// Rounds v up to a multiple of a, so 13 with 8 gives 16; a must not be 0.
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
    // Indexed by type id, -1 for absent: types {2, 5} give -1, -1, 0, -1, -1, 1. With no types
    // maxId is -1 and the table is empty.
    typeToColumn_.assign(static_cast<size_t>(maxId + 1), int16_t{-1});
    for (size_t c = 0; c < types_.size(); ++c) {
        const ComponentTypeInfo& info = ComponentTypes::Get(types_[c]);
        typeToColumn_[static_cast<size_t>(types_[c])] = static_cast<int16_t>(c);
        sizes_.push_back(info.Size);
        aligns_.push_back(info.Align);
        const bool buffer = info.Kind == ComponentKind::Buffer;
        isBuffer_.push_back(buffer ? 1 : 0);
        hasBuffers_ = hasBuffers_ || buffer;
        // Points into the registered type info, which must therefore stay in place as long as the
        // archetype lives.
        defaults_.push_back(info.Kind == ComponentKind::Data && info.Size > 0 ? info.DefaultValue.data() : nullptr);
    }
    small_ = MakeLayout(Chunk::DefaultBytes);
    large_ = MakeLayout(Chunk::LargeBytes);
    huge_ = MakeLayout(Chunk::HugeBytes);
}

Archetype::Layout Archetype::MakeLayout(size_t bytes) const {
    Layout l;
    uint32_t perEntity = sizeof(Entity);
    uint32_t slack = 0;
    for (size_t c = 0; c < types_.size(); ++c) {
        perEntity += sizes_[c];
        // Aligning a column wastes less than its alignment, so the sum is taken off before
        // dividing to leave room for the gaps.
        slack += aligns_[c];
    }
    const size_t usable = bytes - slack;
    // One entity is the minimum even when its components outsize the block; Bytes then grows past
    // the requested size below.
    l.Capacity = std::max(1, static_cast<int>(usable / perEntity));
    uint32_t offset = AlignUp(static_cast<uint32_t>(sizeof(Entity)) * static_cast<uint32_t>(l.Capacity), 8);
    l.Offsets.resize(types_.size());
    for (size_t c = 0; c < types_.size(); ++c) {
        offset = AlignUp(offset, std::max<uint32_t>(aligns_[c], 1));
        l.Offsets[c] = offset;
        offset += sizes_[c] * static_cast<uint32_t>(l.Capacity);
    }
    l.Bytes = std::max<size_t>(bytes, AlignUp(offset, 64));
    l.Used = offset;
    return l;
}

Archetype::~Archetype() = default;

void Archetype::InitDefaults(Chunk& chunk, int index) const {
    for (size_t c = 0; c < types_.size(); ++c) {
        const uint32_t size = sizes_[c];
        // Tags occupy no bytes and have a null default, so they must not reach the copy.
        if (size == 0) continue;
        std::byte* dst = chunk.Data + chunk.Offsets[c] + static_cast<size_t>(index) * size;
        if (isBuffer_[c]) {
            *reinterpret_cast<BufferHeader*>(dst) = BufferHeader{};
        } else {
            std::memcpy(dst, defaults_[c], size);
        }
    }
}

Chunk& Archetype::NextChunkWithSpace(ChunkAllocator& allocator, int& nextChunkSequence, bool& created) {
    created = false;
    // Chunks before the cursor are full, so the search resumes here instead of starting from the
    // first chunk.
    while (firstWithSpace_ < chunks_.size() && chunks_[firstWithSpace_]->Count >= chunks_[firstWithSpace_]->Capacity) {
        ++firstWithSpace_;
    }
    if (firstWithSpace_ < chunks_.size()) {
        return *chunks_[firstWithSpace_];
    }
    // Chosen by how many chunks exist already: none gives small, 1 to 7 large, 8 or more huge.
    const Layout& layout = chunks_.empty() ? small_ : chunks_.size() < Chunk::BlocksBeforeHuge ? large_ : huge_;
    auto chunk = std::make_unique<Chunk>();
    chunk->Data = allocator.Allocate(layout.Bytes);
    chunk->ByteSize = layout.Used;
    chunk->Owner = this;
    chunk->Capacity = layout.Capacity;
    // Borrowed from this archetype's layout, which does not change after construction; the chunk
    // must not outlive it.
    chunk->Offsets = layout.Offsets.data();
    chunk->Sequence = nextChunkSequence++;
    chunk->IndexInArchetype = static_cast<int>(chunks_.size());
    chunks_.push_back(std::move(chunk));
    created = true;
    return *chunks_.back();
}

void Archetype::NoteFreed(Chunk& chunk) {
    // Only ever moves back: with the cursor at 5, a slot freed in chunk 2 sets it to 2, one freed
    // in chunk 7 leaves it.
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
    // Null means no move is cached for this type, not that the move is impossible.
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
