#pragma once
// The set of component types that some entities share, and the chunks that store them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/Chunk.h"
#include "engine/ecs/ChunkAllocator.h"

namespace engine {

class Archetype {
public:
    Archetype(std::vector<int> sortedTypes, int sequence);
    ~Archetype();
    Archetype(const Archetype&) = delete;
    Archetype& operator=(const Archetype&) = delete;

    const std::vector<int>& Types() const { return types_; }
    int Sequence() const { return sequence_; }
    // How many living entities have moved out to another archetype, ever: while it stands still,
    // every entity that was here is here yet or is gone (its version raised).
    std::uint64_t Departures() const { return departures_; }
    void NoteDeparture() { ++departures_; }
    // How many entities have left it by moving out or being destroyed, ever: while it stands
    // still, every entity that was here is here yet.
    std::uint64_t Removals() const { return removals_; }
    void NoteRemoval() { ++removals_; }
    // Entities in the first chunk; later chunks hold more (Chunk::Capacity).
    int ChunkCapacity() const { return small_.Capacity; }
    bool IsPrefab() const { return isPrefab_; }
    bool Has(int typeId) const { return ColumnOf(typeId) >= 0; }
    // Column of a type, -1 when absent.
    int ColumnOf(int typeId) const {
        return typeId >= 0 && typeId < static_cast<int>(typeToColumn_.size()) ? typeToColumn_[static_cast<size_t>(typeId)] : -1;
    }
    int ColumnCount() const { return static_cast<int>(types_.size()); }
    uint32_t ColumnSize(int column) const { return sizes_[static_cast<size_t>(column)]; }
    int ColumnType(int column) const { return types_[static_cast<size_t>(column)]; }
    bool ColumnIsBuffer(int column) const { return isBuffer_[static_cast<size_t>(column)] != 0; }
    // Some column is a dynamic buffer (whose storage must be freed with the entity).
    bool HasBuffers() const { return hasBuffers_; }
    // Writes the value every column holds in a new slot: the component's default, an empty buffer.
    void InitDefaults(Chunk& chunk, int index) const;

    std::byte* ColumnData(Chunk& chunk, int column) const { return chunk.Data + chunk.Offsets[column]; }
    const std::byte* ColumnData(const Chunk& chunk, int column) const { return chunk.Data + chunk.Offsets[column]; }
    void* ComponentPtr(Chunk& chunk, int column, int index) const {
        return chunk.Data + chunk.Offsets[column] + static_cast<size_t>(index) * sizes_[static_cast<size_t>(column)];
    }

    const std::vector<std::unique_ptr<Chunk>>& Chunks() const { return chunks_; }
    // A chunk with room, creating one when needed (new chunks get the next world sequence).
    Chunk& ChunkWithSpace(ChunkAllocator& allocator, int& nextChunkSequence, bool& created) {
        created = false;
        if (firstWithSpace_ < chunks_.size()) {
            Chunk& c = *chunks_[firstWithSpace_];
            if (c.Count < c.Capacity) return c;
        }
        return NextChunkWithSpace(allocator, nextChunkSequence, created);
    }
    void NoteFreed(Chunk& chunk);

    // Cached structural moves.
    Archetype* AddEdge(int typeId) const;
    Archetype* RemoveEdge(int typeId) const;
    void SetAddEdge(int typeId, Archetype* target);
    void SetRemoveEdge(int typeId, Archetype* target);
    int EntityCount() const;

private:
    // Where the columns of a chunk of one size go.
    struct Layout {
        int Capacity = 0;
        size_t Bytes = 0;
        size_t Used = 0;
        std::vector<uint32_t> Offsets;
    };
    Layout MakeLayout(size_t bytes) const;
    Chunk& NextChunkWithSpace(ChunkAllocator& allocator, int& nextChunkSequence, bool& created);

    std::vector<int> types_;
    std::vector<int16_t> typeToColumn_;
    std::vector<uint32_t> sizes_;
    std::vector<uint32_t> aligns_;
    std::vector<uint8_t> isBuffer_;
    // Per column, the bytes of a default value (null for tags and buffers).
    std::vector<const std::byte*> defaults_;
    bool hasBuffers_ = false;
    Layout small_;
    Layout large_;
    Layout huge_;
    int sequence_ = 0;
    std::uint64_t departures_ = 0;
    std::uint64_t removals_ = 0;
    bool isPrefab_ = false;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    size_t firstWithSpace_ = 0;
    std::vector<std::pair<int, Archetype*>> addEdges_;
    std::vector<std::pair<int, Archetype*>> removeEdges_;
};

}  // namespace engine
