#pragma once
// Owns every entity and component of a world. Entities are allocated deterministically: indices
// start at 1, a freed index is reused first-in first-out with its version raised. Components live
// in archetype chunks. Structural changes (create, destroy, add or remove components) must happen
// on the main thread and not while a query iterates; jobs record them into command buffers.
//
// Threads: jobs on the workers may read and write components of the entities they are handed, read
// any entity through lookups and Exists/HasComponent, and record into parallel command buffers.
// Everything else (structural changes, singletons, creating or refreshing queries) is for the main
// thread between jobs.
//
// Missing things are not errors: GetComponent of an absent component returns a value-initialized
// T; RemoveComponent of an absent one and any change on a dead entity do nothing and return false.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/CommandStats.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/EcsLog.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/EntityQuery.h"
#include "engine/ecs/JobScheduler.h"
#include "engine/ecs/Prefab.h"
#include "engine/ecs/QueryData.h"
#include "engine/ecs/TypeSets.h"

namespace engine {

template <class T>
class ComponentLookup;
template <class T>
class BufferLookup;

class EntityManager {
public:
    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // --- entities
    Entity CreateEntity();
    // With default-valued components, tags and (empty) buffers: CreateEntity<A, B, BufferOf<C>>().
    template <class... Ts>
    Entity CreateEntity() {
        static const int set = TypeSets::Register({detail::TypeIdOf<Ts>::Get()...});
        return CreateInArchetype(*ArchetypeOfSet(set), true).Id;
    }
    // With these values (and tags) written straight into the new slot: one structural step, no
    // move per component. A type given twice keeps the later value.
    template <ComponentData T, ComponentData... Ts>
    Entity CreateEntity(const T& value, const Ts&... values) {
        static const int set = TypeSets::Register({ComponentTypes::Id<T>(), ComponentTypes::Id<Ts>()...});
        // An archetype's columns are its sorted types, so where each value goes is the same in
        // every manager; every column gets a value unless a type repeats.
        static const std::array<int, 1 + sizeof...(Ts)> columns{TypeSets::PositionOf(set, ComponentTypes::Id<T>()),
                                                                TypeSets::PositionOf(set, ComponentTypes::Id<Ts>())...};
        static const bool everyColumn = TypeSets::Types(set).size() == 1 + sizeof...(Ts);
        const NewSlot slot = CreateInArchetype(*ArchetypeOfSet(set), !everyColumn);
        size_t k = 0;
        WriteValue(slot, columns[k++], value);
        (WriteValue(slot, columns[k++], values), ...);
        return slot.Id;
    }
    // count new entities with the distinct components Ts..., placed a chunk at a time (a spawn
    // wave): set(i, Ts&... values) writes the values of the i-th, 0 to count - 1, in place over
    // the components' defaults. Indices go out as count calls of CreateEntity would hand them out.
    template <ComponentData... Ts, class F>
    void CreateEntities(int count, F&& set) {
        static const int typeSet = TypeSets::Register({ComponentTypes::Id<Ts>()...});
        static const std::array<int, sizeof...(Ts)> columns{TypeSets::PositionOf(typeSet, ComponentTypes::Id<Ts>())...};
        CreateBatch(*ArchetypeOfSet(typeSet), count, [&](Chunk& c, int first, int n, int done) {
            FillBatch<Ts...>(c, first, n, columns, [&](int i, Ts&... values) { set(done + i, values...); },
                             std::index_sequence_for<Ts...>{});
        });
    }
    Entity CreateEntityWithTypes(std::vector<int> typeIds);
    // Copies every component and buffer of the template but Prefab. Null when it does not exist.
    Entity Instantiate(Entity templateEntity);
    bool DestroyEntity(Entity e);
    bool Exists(Entity e) const {
        return e.Index > 0 && e.Index < static_cast<int>(records_.size()) &&
               records_[static_cast<size_t>(e.Index)].InChunk != nullptr &&
               records_[static_cast<size_t>(e.Index)].Version == e.Version;
    }
    int EntityCount() const { return liveCount_; }
    // One past the highest index handed out so far.
    int IndexCapacity() const { return static_cast<int>(records_.size()); }

    // --- components
    template <class T>
    bool HasComponent(Entity e) const {
        return HasType(e, ComponentTypes::Id<T>());
    }
    // Adds, or replaces the value when present.
    template <class T>
    bool AddComponent(Entity e, const T& value = T{}) {
        return AddComponentRaw(e, ComponentTypes::Id<T>(), std::is_empty_v<T> ? nullptr : &value);
    }
    // False (and no change) when the entity lacks the component.
    template <class T>
    bool SetComponent(Entity e, const T& value) {
        return SetComponentRaw(e, ComponentTypes::Id<T>(), &value);
    }
    template <class T>
    bool RemoveComponent(Entity e) {
        return RemoveComponentRaw(e, ComponentTypes::Id<T>());
    }
    template <class T>
    T GetComponent(Entity e) const {
        if constexpr (std::is_empty_v<T>) {
            return T{};
        } else {
            const void* p = GetComponentRaw(e, ComponentTypes::Id<T>());
            return p ? *static_cast<const T*>(p) : T{};
        }
    }
    // nullptr when absent.
    template <class T>
    T* GetComponentPtr(Entity e) {
        return static_cast<T*>(GetComponentRaw(e, ComponentTypes::Id<T>()));
    }
    // A reference to the stored value; when absent, logs and returns a scratch value that nothing reads.
    template <class T>
    T& GetComponentRW(Entity e) {
        if (T* p = GetComponentPtr<T>(e)) return *p;
        EcsLog::Warning("GetComponentRW of a missing component");
        return Scratch<T>();
    }

    // --- dynamic buffers
    // Adds an empty buffer, or clears the existing one.
    template <class T>
    DynamicBuffer<T> AddBuffer(Entity e) {
        return DynamicBuffer<T>(AddBufferRaw(e, ComponentTypes::BufferId<T>()));
    }
    // A view that is not created (IsCreated false) when the entity has no such buffer.
    template <class T>
    DynamicBuffer<T> GetBuffer(Entity e) {
        return DynamicBuffer<T>(GetBufferRaw(e, ComponentTypes::BufferId<T>()));
    }
    template <class T>
    bool HasBuffer(Entity e) const {
        return HasType(e, ComponentTypes::BufferId<T>());
    }
    template <class T>
    bool RemoveBuffer(Entity e) {
        return RemoveComponentRaw(e, ComponentTypes::BufferId<T>());
    }

    // --- singletons: exactly one (non-template) entity with the type. More than one is an error
    // that is logged; reads then give the zero value, as for a missing one.
    template <class T>
    bool HasSingleton() {
        return SingletonEntity(detail::TypeIdOf<T>::Get(), false) != Entity::Null;
    }
    template <class T>
    Entity GetSingletonEntity() {
        return SingletonEntity(detail::TypeIdOf<T>::Get(), true);
    }
    template <class T>
    T GetSingleton() {
        return GetComponent<T>(SingletonEntity(ComponentTypes::Id<T>(), true));
    }
    template <class T>
    bool TryGetSingleton(T& out) {
        const Entity e = SingletonEntity(ComponentTypes::Id<T>(), false);
        if (e == Entity::Null) return false;
        out = GetComponent<T>(e);
        return true;
    }
    template <class T>
    T* TryGetSingletonRW() {
        const Entity e = SingletonEntity(ComponentTypes::Id<T>(), false);
        return e == Entity::Null ? nullptr : GetComponentPtr<T>(e);
    }
    template <class T>
    T& GetSingletonRW() {
        if (T* p = GetComponentPtr<T>(SingletonEntity(ComponentTypes::Id<T>(), true))) return *p;
        return Scratch<T>();
    }
    template <class T>
    bool SetSingleton(const T& value) {
        return SetComponent<T>(SingletonEntity(ComponentTypes::Id<T>(), true), value);
    }
    template <class T>
    DynamicBuffer<T> GetSingletonBuffer() {
        return GetBuffer<T>(SingletonEntity(ComponentTypes::BufferId<T>(), true));
    }

    // --- queries and lookups
    EntityQuery CreateEntityQuery(QueryDesc desc);
    template <class... Ts>
    EntityQuery Query() {
        QueryDesc d;
        d.With<Ts...>();
        return CreateEntityQuery(std::move(d));
    }
    template <class T>
    ComponentLookup<T> GetComponentLookup();
    template <class T>
    BufferLookup<T> GetBufferLookup();

    // --- jobs
    void SetWorkerCount(int workers) { jobs_.SetWorkerCount(workers); }
    int WorkerCount() const { return jobs_.WorkerCount(); }
    JobScheduler& Jobs() { return jobs_; }

    CommandStats& Stats() { return stats_; }

    // A hash of every live entity (index, version) and the bytes of its components and buffers,
    // in index order and a type order that does not depend on registration order.
    uint64_t ComputeHash() const;

    // --- type-erased forms (command buffers use these)
    bool HasType(Entity e, int typeId) const;
    bool AddComponentRaw(Entity e, int typeId, const void* value);
    bool SetComponentRaw(Entity e, int typeId, const void* value);
    bool RemoveComponentRaw(Entity e, int typeId);
    void* GetComponentRaw(Entity e, int typeId);
    const void* GetComponentRaw(Entity e, int typeId) const;
    BufferHeader* AddBufferRaw(Entity e, int typeId);
    BufferHeader* GetBufferRaw(Entity e, int typeId);

    // --- creation in a known archetype (command-buffer playback)
    struct NewSlot {
        Entity Id;
        engine::Chunk* InChunk = nullptr;
        int Index = 0;
    };
    // A new entity in the archetype; its columns hold default values when initDefaults is set and
    // must all be written by the caller otherwise.
    NewSlot CreateInArchetype(Archetype& archetype, bool initDefaults) {
        const Entity e = AllocateEntity();
        bool created = false;
        Chunk& c = archetype.ChunkWithSpace(chunkMemory_, nextChunkSequence_, created);
        if (created) allChunks_.push_back(&c);
        const int index = c.Count++;
        c.Entities()[index] = e;
        if (initDefaults) archetype.InitDefaults(c, index);
        Record& r = records_[static_cast<size_t>(e.Index)];
        r.InChunk = &c;
        r.IndexInChunk = index;
        return NewSlot{e, &c, index};
    }
    // count new entities in the archetype, allocated as one by one; for each piece of a chunk
    // they take, fill(chunk, firstIndexInChunk, n, firstOfBatch) must write all their columns.
    template <class F>
    void CreateBatch(Archetype& archetype, int count, F&& fill) {
        ReserveRecords(count);
        for (int done = 0; done < count;) {
            bool created = false;
            Chunk& c = archetype.ChunkWithSpace(chunkMemory_, nextChunkSequence_, created);
            if (created) allChunks_.push_back(&c);
            const int first = c.Count;
            const int n = std::min(count - done, c.Capacity - first);
            AllocateInto(c, n);
            fill(c, first, n, done);
            done += n;
        }
    }
    // count copies of the template (every component and buffer but Prefab) in the archetype, which
    // holds the template's types but Prefab and may hold more: fill, called as for CreateBatch,
    // must write the columns the template lacks and may overwrite the others.
    template <class F>
    void InstantiateBatch(Entity templateEntity, Archetype& archetype, int count, F&& fill) {
        CreateBatch(archetype, count, [&](Chunk& c, int first, int n, int done) {
            CopyTemplate(templateEntity, archetype, c, first, n);
            fill(c, first, n, done);
        });
    }
    // The archetype of sorted, distinct type ids.
    Archetype* ArchetypeOfTypes(const std::vector<int>& sortedTypes) { return GetOrCreateArchetype(sortedTypes); }

    // --- internals for queries and lookups
    struct Record {
        engine::Chunk* InChunk = nullptr;
        int IndexInChunk = 0;
        int Version = 1;
    };
    const Record* Find(Entity e) const { return Exists(e) ? &records_[static_cast<size_t>(e.Index)] : nullptr; }
    void RefreshQuery(QueryData& q);
    int ChunkCount() const { return static_cast<int>(allChunks_.size()); }
    // Archetypes by sequence, in the order they were made; none is ever removed.
    int ArchetypeCount() const { return static_cast<int>(archetypes_.size()); }
    const Archetype& ArchetypeAt(int sequence) const { return *archetypes_[static_cast<size_t>(sequence)]; }

private:
    Archetype* GetOrCreateArchetype(std::vector<int> sortedTypes);
    Archetype* ArchetypeOfSet(int setId) {
        if (setId < static_cast<int>(archetypeBySet_.size()) && archetypeBySet_[static_cast<size_t>(setId)])
            return archetypeBySet_[static_cast<size_t>(setId)];
        return CacheArchetypeOfSet(setId);
    }
    Archetype* CacheArchetypeOfSet(int setId);
    template <class T>
    static void WriteValue(const NewSlot& slot, int column, const T& value) {
        if constexpr (!std::is_empty_v<T>) {
            Chunk& c = *slot.InChunk;
            std::memcpy(c.Data + c.Offsets[column] + static_cast<size_t>(slot.Index) * sizeof(T), &value, sizeof(T));
        }
    }
    template <class T>
    static T* ColumnAt(Chunk& c, int column, int first) {
        if constexpr (std::is_empty_v<T>) {
            return nullptr;
        } else {
            return reinterpret_cast<T*>(c.Data + c.Offsets[column]) + first;
        }
    }
    template <class T>
    static T& SlotAt(T* base, int i, T& tag) {
        if constexpr (std::is_empty_v<T>) {
            return tag;
        } else {
            return *new (base + i) T{};
        }
    }
    template <class... Ts, class G, size_t... I>
    static void FillBatch(Chunk& c, int first, int n, const std::array<int, sizeof...(Ts)>& columns, G&& set,
                          std::index_sequence<I...>) {
        const std::tuple<Ts*...> bases{ColumnAt<Ts>(c, columns[I], first)...};
        std::tuple<Ts...> tags;
        for (int i = 0; i < n; ++i) set(i, SlotAt<Ts>(std::get<I>(bases), i, std::get<I>(tags))...);
    }
    Archetype* ArchetypeWith(Archetype* from, int typeId);
    Archetype* ArchetypeWithout(Archetype* from, int typeId);
    // Places a new slot for e in the archetype, holding default values when initDefaults is set.
    void Place(Entity e, Archetype* archetype, bool initDefaults);
    // Moves e to another archetype keeping shared columns; dropped buffers are freed.
    void Move(Entity e, Archetype* to);
    // Removes the slot of e from its chunk (without freeing buffers).
    void RemoveSlot(Record& r);
    void InitDefaults(Archetype& a, Chunk& c, int index, int column);
    // Copies the template's components and buffers into n new slots of the archetype from first.
    void CopyTemplate(Entity templateEntity, Archetype& to, Chunk& c, int first, int n);
    Entity AllocateEntity() {
        int index;
        if (freeHead_ < freeIndices_.size()) {
            index = freeIndices_[freeHead_++];
            if (freeHead_ == freeIndices_.size()) {
                freeIndices_.clear();
                freeHead_ = 0;
            }
        } else {
            index = static_cast<int>(records_.size());
            records_.push_back(Record{});
        }
        ++liveCount_;
        return Entity{index, records_[static_cast<size_t>(index)].Version};
    }
    void FreeIndex(int index);
    // Room for count more records without reallocating on the way (growing geometrically).
    void ReserveRecords(int count);
    // n new entities in the next n slots of the chunk.
    void AllocateInto(Chunk& c, int n);
    Entity SingletonEntity(int typeId, bool logMissing);

    template <class T>
    T& Scratch() {
        auto& slot = scratch_[ComponentTypes::Id<T>()];
        slot.assign(sizeof(T) + alignof(T), std::byte{0});
        void* p = slot.data();
        size_t space = slot.size();
        p = std::align(alignof(T), sizeof(T), p, space);
        return *new (p) T{};
    }

    // Declared first: destroyed after the archetypes whose chunks it holds.
    ChunkAllocator chunkMemory_;
    std::vector<Record> records_;
    // Freed indices waiting for reuse, oldest first from freeHead_; the vector keeps its memory,
    // so a world that spawns and removes a wave every frame does not allocate for it.
    std::vector<int> freeIndices_;
    size_t freeHead_ = 0;
    int liveCount_ = 0;
    std::vector<std::unique_ptr<Archetype>> archetypes_;
    std::map<std::vector<int>, Archetype*> archetypeByTypes_;
    // By TypeSets id; null where not looked up yet.
    std::vector<Archetype*> archetypeBySet_;
    std::vector<Chunk*> allChunks_;
    int nextChunkSequence_ = 0;
    std::vector<std::unique_ptr<QueryData>> queries_;
    std::unordered_map<int, QueryData*> singletonQueries_;
    std::unordered_map<int, std::vector<std::byte>> scratch_;
    JobScheduler jobs_;
    CommandStats stats_;
};

}  // namespace engine

#include "engine/ecs/ComponentLookup.h"
