/*
 * Keeps each entity as a record that points to a chunk and a slot in it, and turns structural
 * changes into moves of that slot between archetypes. Adding or removing a component finds the
 * target archetype, through edges cached on the current one, and Move copies the shared columns,
 * fills new ones with defaults and frees dropped buffers. RemoveSlot then closes the gap with the
 * chunk's last entity, so component pointers do not outlive a structural change. Queries catch up
 * when refreshed, by looking at archetypes they have not seen and comparing the chunk count.
 * ComputeHash walks the records by index, so the chunk layout does not affect its result.
 */
#include "engine/ecs/EntityManager.h"

#include "engine/ecs/Disabled.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

// The empty type list becomes archetype 0, which CreateEntity relies on when it uses
// archetypes_[0]. The record at index 0 keeps a null InChunk, so Entity::Null fails Exists and
// ComputeHash can start at 1.
EntityManager::EntityManager() {
    records_.resize(1);  // index 0 is Null
    GetOrCreateArchetype({});
}

// Buffer elements live outside the chunks and the chunks hold just their headers, so they must be
// freed here, while the members that own the archetypes and chunk memory are still alive.
EntityManager::~EntityManager() {
    // Free buffer storage of every live entity.
    for (auto& a : archetypes_) {
        for (size_t col = 0; col < a->Types().size(); ++col) {
            const ComponentTypeInfo& info = ComponentTypes::Get(a->Types()[col]);
            if (info.Kind != ComponentKind::Buffer) continue;
            for (const auto& c : a->Chunks()) {
                auto* headers = reinterpret_cast<BufferHeader*>(a->ColumnData(*c, static_cast<int>(col)));
                for (int i = 0; i < c->Count; ++i) BufferStorage::Free(headers[i], info.ElementAlign);
            }
        }
    }
}

// sortedTypes must be sorted and free of duplicates, because the list itself is the map key: {2,
// 5} and {5, 2} would become two archetypes for one set. The archetype's position in archetypes_
// is passed to it as its sequence. Each one is held by unique_ptr, so the raw pointers kept in the
// maps, edges and queries stay valid when the vector grows.
Archetype* EntityManager::GetOrCreateArchetype(std::vector<int> sortedTypes) {
    auto it = archetypeByTypes_.find(sortedTypes);
    if (it != archetypeByTypes_.end()) return it->second;
    auto a = std::make_unique<Archetype>(sortedTypes, static_cast<int>(archetypes_.size()));
    Archetype* raw = a.get();
    archetypes_.push_back(std::move(a));
    archetypeByTypes_.emplace(std::move(sortedTypes), raw);
    return raw;
}

// Returns from itself when the type is already there, which callers compare against to skip the
// move. Otherwise the first call searches by type list and stores the result as an edge, so later
// calls for the same type skip building and looking up the list.
Archetype* EntityManager::ArchetypeWith(Archetype* from, int typeId) {
    if (from->Has(typeId)) return from;
    if (Archetype* cached = from->AddEdge(typeId)) return cached;
    std::vector<int> types = from->Types();
    // Inserting at the upper bound keeps the key sorted: {2, 5, 9} with 7 becomes {2, 5, 7, 9}.
    types.insert(std::upper_bound(types.begin(), types.end(), typeId), typeId);
    Archetype* to = GetOrCreateArchetype(std::move(types));
    from->SetAddEdge(typeId, to);
    return to;
}

// Mirror of ArchetypeWith with its own edge cache; erasing one id leaves the rest sorted.
Archetype* EntityManager::ArchetypeWithout(Archetype* from, int typeId) {
    if (!from->Has(typeId)) return from;
    if (Archetype* cached = from->RemoveEdge(typeId)) return cached;
    std::vector<int> types = from->Types();
    types.erase(std::find(types.begin(), types.end(), typeId));
    Archetype* to = GetOrCreateArchetype(std::move(types));
    from->SetRemoveEdge(typeId, to);
    return to;
}

// The caller raises the record's version first, so a handle to the old entity no longer matches
// once the index is reused. With freeHead_ at 1024 and 2048 entries the front half is erased and
// 1024 waiting indices remain; the erase thus shifts no more entries than it drops.
void EntityManager::FreeIndex(int index) {
    // Drop the reused front once it is most of the queue, so the queue stays within twice the
    // waiting indices.
    if (freeHead_ >= 1024 && freeHead_ * 2 >= freeIndices_.size()) {
        freeIndices_.erase(freeIndices_.begin(), freeIndices_.begin() + static_cast<std::ptrdiff_t>(freeHead_));
        freeHead_ = 0;
    }
    freeIndices_.push_back(index);
}

// Counts as if no freed index were reused, so it is an upper bound, and a negative count adds
// nothing. Doubling keeps many small batches from reallocating each time: 100 records with
// capacity 128 and count 50 need 150, and 256 are reserved. Growth invalidates every Record
// reference held by a caller.
void EntityManager::ReserveRecords(int count) {
    const size_t needed = records_.size() + static_cast<size_t>(std::max(0, count));
    if (needed > records_.capacity()) records_.reserve(std::max(needed, records_.capacity() * 2));
}

// The caller must make sure that n slots are left in the chunk and must write the columns itself,
// since this sets just the ids, the count and the records.
void EntityManager::AllocateInto(Chunk& c, int n) {
    Entity* ids = c.Entities();
    for (int i = 0; i < n; ++i) {
        const Entity e = AllocateEntity();
        const int index = c.Count++;
        ids[index] = e;
        // Taken after AllocateEntity, which may grow records_ and move its elements.
        Record& r = records_[static_cast<size_t>(e.Index)];
        r.InChunk = &c;
        r.IndexInChunk = index;
    }
}

// Overwrites whatever bytes the slot holds without freeing them, so it is for new slots; on a live
// buffer header it would lose the elements.
void EntityManager::InitDefaults(Archetype& a, Chunk& c, int index, int column) {
    const ComponentTypeInfo& info = ComponentTypes::Get(a.ColumnType(column));
    if (info.Size == 0) return;
    void* dst = a.ComponentPtr(c, column, index);
    if (info.Kind == ComponentKind::Buffer) {
        *static_cast<BufferHeader*>(dst) = BufferHeader{};
    } else {
        std::memcpy(dst, info.DefaultValue.data(), info.Size);
    }
}

void EntityManager::Place(Entity e, Archetype* archetype, bool initDefaults) {
    bool created = false;
    Chunk& c = archetype->ChunkWithSpace(chunkMemory_, nextChunkSequence_, created);
    if (created) allChunks_.push_back(&c);
    const int index = c.Count++;
    c.Entities()[index] = e;
    if (initDefaults) archetype->InitDefaults(c, index);
    Record& r = records_[static_cast<size_t>(e.Index)];
    r.InChunk = &c;
    r.IndexInChunk = index;
}

// Set ids are shared by all managers while this table belongs to one, so it can have gaps: caching
// set 5 in a table of size 2 grows it to 6 and leaves 2 to 4 null until they are asked for.
Archetype* EntityManager::CacheArchetypeOfSet(int setId) {
    if (setId >= static_cast<int>(archetypeBySet_.size())) archetypeBySet_.resize(static_cast<size_t>(setId) + 1, nullptr);
    Archetype* a = GetOrCreateArchetype(TypeSets::Types(setId));
    archetypeBySet_[static_cast<size_t>(setId)] = a;
    return a;
}

// Fills the hole with the chunk's last entity to keep slots 0 to Count - 1 dense. With Count 5 and
// index 1, slot 4 is copied to slot 1 and Count becomes 4, so the order within the chunk changes.
// Buffer headers are copied as plain bytes and their elements change slot with them; buffers of
// the removed entity must already be freed or handed on.
void EntityManager::RemoveSlot(Record& r) {
    Chunk& c = *r.InChunk;
    Archetype& a = *c.Owner;
    a.NoteRemoval();
    const int index = r.IndexInChunk;
    const int last = c.Count - 1;
    if (index != last) {
        for (int col = 0; col < static_cast<int>(a.Types().size()); ++col) {
            const uint32_t size = a.ColumnSize(col);
            if (size == 0) continue;
            std::memcpy(a.ComponentPtr(c, col, index), a.ComponentPtr(c, col, last), size);
        }
        const Entity moved = c.Entities()[last];
        c.Entities()[index] = moved;
        // The moved entity stays in the same chunk, so its slot index is all that changes in its
        // record.
        records_[static_cast<size_t>(moved.Index)].IndexInChunk = index;
    }
    --c.Count;
    a.NoteFreed(c);
    r.InChunk = nullptr;
}

// The target must differ from the current archetype; callers check this first. No record is added
// here, so a caller's reference to the record of e stays valid and shows the new place afterwards.
void EntityManager::Move(Entity e, Archetype* to) {
    Record& r = records_[static_cast<size_t>(e.Index)];
    Chunk* fromChunk = r.InChunk;
    Archetype* from = fromChunk->Owner;
    from->NoteDeparture();
    const int fromIndex = r.IndexInChunk;
    bool created = false;
    Chunk& c = to->ChunkWithSpace(chunkMemory_, nextChunkSequence_, created);
    if (created) allChunks_.push_back(&c);
    const int index = c.Count++;
    c.Entities()[index] = e;
    for (int col = 0; col < static_cast<int>(to->Types().size()); ++col) {
        const int fromCol = from->ColumnOf(to->ColumnType(col));
        const uint32_t size = to->ColumnSize(col);
        if (fromCol >= 0) {
            // For a buffer this copies the header, and with it the ownership of the elements. That
            // is why the old slot is later dropped without freeing the shared buffers.
            if (size) std::memcpy(to->ComponentPtr(c, col, index), from->ComponentPtr(*fromChunk, fromCol, fromIndex), size);
        } else {
            InitDefaults(*to, c, index, col);
        }
    }
    // Buffers the target lacks have no new owner. They must be freed before RemoveSlot, which may
    // overwrite their headers with those of the last entity.
    for (int col = 0; col < static_cast<int>(from->Types().size()); ++col) {
        const ComponentTypeInfo& info = ComponentTypes::Get(from->ColumnType(col));
        if (info.Kind == ComponentKind::Buffer && !to->Has(info.Id)) {
            BufferStorage::Free(*static_cast<BufferHeader*>(from->ComponentPtr(*fromChunk, col, fromIndex)), info.ElementAlign);
        }
    }
    // Reads the old chunk and slot from r and then clears r.InChunk, so the new place can be
    // stored only after it.
    RemoveSlot(r);
    r.InChunk = &c;
    r.IndexInChunk = index;
}

Entity EntityManager::CreateEntity() { return CreateInArchetype(*archetypes_[0], true).Id; }

// Accepts ids in any order and with repeats: {7, 3, 7} becomes {3, 7}, the form
// GetOrCreateArchetype needs.
Entity EntityManager::CreateEntityWithTypes(std::vector<int> typeIds) {
    std::sort(typeIds.begin(), typeIds.end());
    typeIds.erase(std::unique(typeIds.begin(), typeIds.end()), typeIds.end());
    return CreateInArchetype(*GetOrCreateArchetype(std::move(typeIds)), true).Id;
}

// The copy goes into the template's archetype without Prefab, or into the very same one when the
// template has no Prefab. Other types, Disabled included, are kept.
Entity EntityManager::Instantiate(Entity templateEntity) {
    if (!Exists(templateEntity)) {
        ++stats_.NullInstantiates;
        EcsLog::Debug("Instantiate of a template that does not exist");
        return Entity::Null;
    }
    Archetype* from = records_[static_cast<size_t>(templateEntity.Index)].InChunk->Owner;
    Archetype* to = ArchetypeWithout(from, ComponentTypes::Id<Prefab>());
    // Defaults can be skipped because every type of the target is also in the template, so
    // CopyTemplate writes every column that has data. Creating the slot may grow records_, and
    // CopyTemplate therefore looks the template's record up again.
    const NewSlot slot = CreateInArchetype(*to, false);
    CopyTemplate(templateEntity, *to, *slot.InChunk, slot.Index, 1);
    return slot.Id;
}

// Works column by column, writing one value into n consecutive slots. Columns the template lacks
// are left unwritten, and the caller must fill them.
void EntityManager::CopyTemplate(Entity templateEntity, Archetype& to, Chunk& c, int first, int n) {
    const Record& src = records_[static_cast<size_t>(templateEntity.Index)];
    const Archetype& from = *src.InChunk->Owner;
    for (int col = 0; col < to.ColumnCount(); ++col) {
        const uint32_t size = to.ColumnSize(col);
        const int fromCol = from.ColumnOf(to.ColumnType(col));
        if (size == 0 || fromCol < 0) continue;
        const std::byte* value = static_cast<const std::byte*>(from.ComponentPtr(*src.InChunk, fromCol, src.IndexInChunk));
        std::byte* column = to.ColumnData(c, col) + static_cast<size_t>(first) * size;
        if (to.ColumnIsBuffer(col)) {
            const ComponentTypeInfo& info = ComponentTypes::Get(to.ColumnType(col));
            const auto& elements = *reinterpret_cast<const BufferHeader*>(value);
            for (int i = 0; i < n; ++i) {
                auto& dst = *reinterpret_cast<BufferHeader*>(column + static_cast<size_t>(i) * size);
                // A new slot may still hold the bytes of an entity that was removed from it, so
                // the header is reset before the copy to keep it from pointing at storage it does
                // not own. Each copy gets its own elements.
                dst = BufferHeader{};
                BufferStorage::CopyInto(dst, elements, info.ElementSize, info.ElementAlign);
            }
        } else {
            for (int i = 0; i < n; ++i) std::memcpy(column + static_cast<size_t>(i) * size, value, size);
        }
    }
}

// Buffers are freed while the slot is still intact, then the slot is closed, and the version is
// raised before the index is queued for reuse. A second call with the same handle fails Exists and
// returns false.
bool EntityManager::DestroyEntity(Entity e) {
    if (!Exists(e)) return false;
    Record& r = records_[static_cast<size_t>(e.Index)];
    Archetype& a = *r.InChunk->Owner;
    if (a.HasBuffers()) {
        for (int col = 0; col < a.ColumnCount(); ++col) {
            if (!a.ColumnIsBuffer(col)) continue;
            const ComponentTypeInfo& info = ComponentTypes::Get(a.ColumnType(col));
            BufferStorage::Free(*static_cast<BufferHeader*>(a.ComponentPtr(*r.InChunk, col, r.IndexInChunk)), info.ElementAlign);
        }
    }
    RemoveSlot(r);
    ++r.Version;
    FreeIndex(e.Index);
    --liveCount_;
    return true;
}

bool EntityManager::HasType(Entity e, int typeId) const {
    const Record* r = Find(e);
    return r && r->InChunk->Owner->Has(typeId);
}

// A null value leaves a newly added component at its default and an existing one unchanged. For
// buffers and tags the value is ignored and just the type is added. The result is false only for a
// dead entity.
bool EntityManager::AddComponentRaw(Entity e, int typeId, const void* value) {
    if (!Exists(e)) return false;
    Record& r = records_[static_cast<size_t>(e.Index)];
    Archetype* to = ArchetypeWith(r.InChunk->Owner, typeId);
    if (to != r.InChunk->Owner) Move(e, to);
    const ComponentTypeInfo& info = ComponentTypes::Get(typeId);
    if (info.Size && value && info.Kind == ComponentKind::Data) {
        // Move has updated r, so this addresses the slot in the target archetype.
        std::memcpy(to->ComponentPtr(*r.InChunk, to->ColumnOf(typeId), r.IndexInChunk), value, info.Size);
    }
    return true;
}

bool EntityManager::SetComponentRaw(Entity e, int typeId, const void* value) {
    void* p = GetComponentRaw(e, typeId);
    if (!p) {
        if (HasType(e, typeId)) return true;  // a tag: nothing to store
        EcsLog::Debug("SetComponent on an entity without the component");
        return false;
    }
    std::memcpy(p, value, ComponentTypes::Get(typeId).Size);
    return true;
}

// The check for the type also ensures that Move gets a different archetype. Removing a buffer type
// frees its elements inside Move.
bool EntityManager::RemoveComponentRaw(Entity e, int typeId) {
    if (!Exists(e)) return false;
    Record& r = records_[static_cast<size_t>(e.Index)];
    if (!r.InChunk->Owner->Has(typeId)) return false;
    Move(e, ArchetypeWithout(r.InChunk->Owner, typeId));
    return true;
}

// Null has three meanings here: the entity is dead, it lacks the type, or the type has no data.
// SetComponentRaw tells the last one apart with HasType.
void* EntityManager::GetComponentRaw(Entity e, int typeId) {
    const Record* r = Find(e);
    if (!r) return nullptr;
    Archetype& a = *r->InChunk->Owner;
    const int col = a.ColumnOf(typeId);
    if (col < 0 || a.ColumnSize(col) == 0) return nullptr;
    return a.ComponentPtr(*r->InChunk, col, r->IndexInChunk);
}

const void* EntityManager::GetComponentRaw(Entity e, int typeId) const {
    return const_cast<EntityManager*>(this)->GetComponentRaw(e, typeId);
}

BufferHeader* EntityManager::AddBufferRaw(Entity e, int typeId) {
    if (!Exists(e)) return nullptr;
    Record& r = records_[static_cast<size_t>(e.Index)];
    Archetype* to = ArchetypeWith(r.InChunk->Owner, typeId);
    if (to != r.InChunk->Owner) Move(e, to);
    auto* h = static_cast<BufferHeader*>(to->ComponentPtr(*r.InChunk, to->ColumnOf(typeId), r.IndexInChunk));
    // An existing buffer keeps its storage and loses just its length; a new one was already given
    // an empty header by Move.
    h->Length = 0;
    return h;
}

BufferHeader* EntityManager::GetBufferRaw(Entity e, int typeId) { return static_cast<BufferHeader*>(GetComponentRaw(e, typeId)); }

// Normalizing first lets equal descriptions compare equal, so they share one QueryData and its
// cached chunk list. The data is held by unique_ptr, so the pointer inside an EntityQuery survives
// later additions.
EntityQuery EntityManager::CreateEntityQuery(QueryDesc desc) {
    desc.Normalize();
    for (auto& q : queries_) {
        if (q->Desc == desc) return EntityQuery(this, q.get());
    }
    auto q = std::make_unique<QueryData>();
    q->Desc = std::move(desc);
    queries_.push_back(std::move(q));
    return EntityQuery(this, queries_.back().get());
}

// Each archetype is tested once per query, which works because archetypes are never removed: a
// query that has seen 3 of 5 tests just the last 2.
void EntityManager::RefreshQuery(QueryData& q) {
    const int prefabId = ComponentTypes::Id<Prefab>();
    const int disabledId = ComponentTypes::Id<Disabled>();
    bool changed = false;
    for (; q.ArchetypesSeen < archetypes_.size(); ++q.ArchetypesSeen) {
        Archetype* a = archetypes_[q.ArchetypesSeen].get();
        bool match = true;
        for (int t : q.Desc.All) match = match && a->Has(t);
        for (int t : q.Desc.None) match = match && !a->Has(t);
        if (!q.Desc.Any.empty()) {
            bool any = false;
            for (int t : q.Desc.Any) any = any || a->Has(t);
            match = match && any;
        }
        // Templates stay out unless the query asks for them, by IncludePrefabs or by naming Prefab
        // in All.
        if (a->IsPrefab() && !q.Desc.IncludePrefabs &&
            std::find(q.Desc.All.begin(), q.Desc.All.end(), prefabId) == q.Desc.All.end()) {
            match = false;
        }
        // Disabled has no include flag: only naming it in All lets such archetypes in, and naming
        // it in Any is not enough.
        if (a->Has(disabledId) && std::find(q.Desc.All.begin(), q.Desc.All.end(), disabledId) == q.Desc.All.end()) {
            match = false;
        }
        if (match) {
            q.Matched.push_back(a);
            changed = true;
        }
    }
    // ChunkCount covers the whole manager, so a new chunk of an unrelated archetype also causes a
    // rebuild, while entities that come and go within existing chunks do not.
    if (!changed && q.ChunksSeen == ChunkCount()) return;
    q.ChunksSeen = ChunkCount();
    q.Chunks.clear();
    for (Archetype* a : q.Matched) {
        for (const auto& c : a->Chunks()) q.Chunks.push_back(c.get());
    }
    // Sorting by creation sequence makes the iteration order follow the age of the chunks rather
    // than the grouping by archetype.
    std::sort(q.Chunks.begin(), q.Chunks.end(), [](const Chunk* x, const Chunk* y) { return x->Sequence < y->Sequence; });
}

// Keeps one query per type id, so the usual exclusion of Prefab and Disabled entities applies.
// Counting stops once a second entity is found. Duplicates are logged as an error even when
// logMissing is false, and the result is then Null, as for none.
Entity EntityManager::SingletonEntity(int typeId, bool logMissing) {
    QueryData*& q = singletonQueries_[typeId];
    if (!q) {
        QueryDesc d;
        d.All.push_back(typeId);
        q = CreateEntityQuery(std::move(d)).Data();
    }
    RefreshQuery(*q);
    Entity found = Entity::Null;
    int count = 0;
    for (Chunk* c : q->Chunks) {
        // The chunk list can hold empty chunks, whose first id must not be read.
        if (c->Count == 0) continue;
        if (count == 0) found = c->Entities()[0];
        count += c->Count;
        if (count > 1) break;
    }
    if (count == 1) return found;
    if (count > 1) {
        EcsLog::Error("singleton " + ComponentTypes::Get(typeId).Name + " has more than one instance");
    } else if (logMissing) {
        EcsLog::Debug("singleton " + ComponentTypes::Get(typeId).Name + " does not exist");
    }
    return Entity::Null;
}

uint64_t EntityManager::ComputeHash() const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    };
    // Padding is not state: each value is hashed from an aligned copy with its padding cleared.
    std::vector<std::max_align_t> scratch;
    // The extra align bytes leave room for std::align to shift the start. With a max_align_t of 16
    // bytes, size 20 and align 4 give (20 + 4 + 15) / 16 = 2 words, or 32 bytes. The scratch only
    // grows, and leftovers do not matter since exactly size bytes are overwritten and hashed.
    auto mixValue = [&](const ComponentTypeInfo& info, const void* value, size_t size, size_t align) {
        const size_t words = (size + align + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
        if (scratch.size() < words) scratch.resize(words);
        void* at = scratch.data();
        size_t room = scratch.size() * sizeof(std::max_align_t);
        at = std::align(align, size, at, room);
        std::memcpy(at, value, size);
        info.ClearPadding(at);
        mix(at, size);
    };
    for (size_t index = 1; index < records_.size(); ++index) {
        const Record& r = records_[index];
        if (!r.InChunk) continue;
        const int32_t idx = static_cast<int32_t>(index);
        mix(&idx, sizeof idx);
        mix(&r.Version, sizeof r.Version);
        const Archetype& a = *r.InChunk->Owner;
        std::vector<int> cols(a.Types().size());
        for (size_t c = 0; c < cols.size(); ++c) cols[c] = static_cast<int>(c);
        // Column order follows type ids, which depend on registration order, so the columns are
        // visited by name hash instead.
        std::sort(cols.begin(), cols.end(), [&](int x, int y) {
            return ComponentTypes::Get(a.ColumnType(x)).NameHash < ComponentTypes::Get(a.ColumnType(y)).NameHash;
        });
        for (int col : cols) {
            const ComponentTypeInfo& info = ComponentTypes::Get(a.ColumnType(col));
            // Hashed for every type, so a tag, which has no bytes of its own, still changes the
            // result.
            mix(&info.NameHash, sizeof info.NameHash);
            const void* p = a.ComponentPtr(*r.InChunk, col, r.IndexInChunk);
            if (info.Kind == ComponentKind::Data) {
                mixValue(info, p, info.Size, info.Align);
            } else if (info.Kind == ComponentKind::Buffer) {
                const auto* b = static_cast<const BufferHeader*>(p);
                // The length goes in before the elements, so an empty buffer still counts and the
                // elements of neighbouring buffers cannot run together. Elements are hashed rather
                // than the header, whose pointer differs between runs.
                mix(&b->Length, sizeof b->Length);
                const std::byte* element = b->Data;
                for (int32_t i = 0; i < b->Length; ++i) {
                    mixValue(info, element + static_cast<size_t>(i) * info.ElementSize, info.ElementSize, info.ElementAlign);
                }
            }
        }
    }
    return h;
}

}  // namespace engine
