#pragma once
// One chunk as a query sees it, and where an entity stands in a query.
#include "engine/ecs/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/QueryDesc.h"

namespace engine {

struct ForEachIndex {
    int ChunkIndex = 0;
    int IndexInChunk = 0;
    int EntityInQueryIndex = 0;
};

// One chunk as a query sees it.
class ChunkView {
public:
    ChunkView(Chunk* chunk, int chunkIndex, int firstEntityInQuery)
        : chunk_(chunk), chunkIndex_(chunkIndex), firstEntityInQuery_(firstEntityInQuery) {}

    int Count() const { return chunk_->Count; }
    int ChunkIndex() const { return chunkIndex_; }
    int FirstEntityInQueryIndex() const { return firstEntityInQuery_; }
    const Entity* Entities() const { return chunk_->Entities(); }
    template <class T>
    bool Has() const {
        return chunk_->Owner->Has(detail::TypeIdOf<T>::Get());
    }
    // nullptr when the chunk lacks the component.
    template <class T>
    T* Components() const {
        const int col = chunk_->Owner->ColumnOf(ComponentTypes::Id<T>());
        return col < 0 ? nullptr : reinterpret_cast<T*>(chunk_->Owner->ColumnData(*chunk_, col));
    }
    template <class T>
    DynamicBuffer<T> Buffer(int indexInChunk) const {
        const int col = chunk_->Owner->ColumnOf(ComponentTypes::BufferId<T>());
        if (col < 0) return DynamicBuffer<T>();
        return DynamicBuffer<T>(reinterpret_cast<BufferHeader*>(chunk_->Owner->ColumnData(*chunk_, col)) + indexInChunk);
    }

private:
    Chunk* chunk_;
    int chunkIndex_;
    int firstEntityInQuery_;
};

}  // namespace engine
