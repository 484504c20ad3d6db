#pragma once
// Records structural changes to play back later on an EntityManager.
//
// - CreateEntity and Instantiate return a placeholder entity (negative index) that may be used in
//   later commands of the same buffer and inside recorded values: at playback every Entity field of
//   recorded components and buffer elements that holds a placeholder is replaced by the real entity.
// - Commands on entities that no longer exist at playback are skipped and counted; so are
//   placeholders of other buffers. Instantiate of a template that does not exist (Null included)
//   records nothing, returns Null and is counted.
// - Playback order is a stable sort by (sort key, recording order). Commands recorded on the buffer
//   itself have the lowest sort key; the parallel writer takes the sort key (the chunk index or the
//   entity's index in the query that the job is handed). Commands with equal keys keep the order in
//   which one job's chunk recorded them, so playback does not depend on the workers.
// - A buffer plays back once; afterwards it is empty and can record again.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/PlaybackResult.h"
#include "engine/ecs/RecordedBuffer.h"

namespace engine {

class EntityManager;

class EntityCommandBuffer {
public:
    class ParallelWriter;

    EntityCommandBuffer();
    ~EntityCommandBuffer();
    EntityCommandBuffer(const EntityCommandBuffer&) = delete;
    EntityCommandBuffer& operator=(const EntityCommandBuffer&) = delete;

    Entity CreateEntity() { return RecordCreate(MainKey(), Entity::Null, false); }
    Entity Instantiate(Entity templateEntity) { return RecordCreate(MainKey(), templateEntity, true); }
    void DestroyEntity(Entity e) { Record(MainKey(), CommandType::Destroy, e, -1, nullptr, 0); }
    // Adds the component, or replaces its value when present.
    template <class T>
    void AddComponent(Entity e, const T& value = T{}) {
        Record(MainKey(), CommandType::Add, e, ComponentTypes::Id<T>(), &value, std::is_empty_v<T> ? 0 : sizeof(T));
    }
    // Skipped (and counted) when the entity lacks the component at playback.
    template <class T>
    void SetComponent(Entity e, const T& value) {
        Record(MainKey(), CommandType::Set, e, ComponentTypes::Id<T>(), &value, std::is_empty_v<T> ? 0 : sizeof(T));
    }
    template <class T>
    void RemoveComponent(Entity e) {
        Record(MainKey(), CommandType::Remove, e, ComponentTypes::Id<T>(), nullptr, 0);
    }
    // Adds (or replaces) the buffer with the elements written into the returned recorder.
    template <class T>
    RecordedBuffer<T> AddBuffer(Entity e) {
        return RecordedBuffer<T>(RecordBuffer(MainKey(), CommandType::AddBuffer, e, ComponentTypes::BufferId<T>()));
    }
    // Replaces the contents of an existing buffer (adds it when missing).
    template <class T>
    RecordedBuffer<T> SetBuffer(Entity e) {
        return RecordedBuffer<T>(RecordBuffer(MainKey(), CommandType::AddBuffer, e, ComponentTypes::BufferId<T>()));
    }
    // Skipped (and counted) when the entity has no such buffer at playback.
    template <class T>
    void AppendToBuffer(Entity e, const T& element) {
        Record(MainKey(), CommandType::Append, e, ComponentTypes::BufferId<T>(), &element, sizeof(T));
    }
    template <class T>
    void RemoveBuffer(Entity e) {
        Record(MainKey(), CommandType::Remove, e, ComponentTypes::BufferId<T>(), nullptr, 0);
    }

    ParallelWriter AsParallelWriter();

    // Plays every command on the manager and empties the buffer.
    PlaybackResult Playback(EntityManager& manager);
    bool IsEmpty() const;
    int CommandCount() const;
    // Instantiate calls of missing templates counted while recording (also added to playback results).
    int NullInstantiatesRecorded() const { return nullInstantiates_.load(); }

    // --- recording internals
    enum class CommandType : uint8_t { Create, Instantiate, Destroy, Add, Set, Remove, AddBuffer, Append };
    struct SortKey {
        int Key = 0;
        int Job = -1;
        int Chunk = -1;
    };
    SortKey MainKey() const { return SortKey{INT32_MIN, -1, -1}; }
    static SortKey ParallelKey(int sortKey);
    Entity RecordCreate(SortKey key, Entity templateEntity, bool instantiate);
    void Record(SortKey key, CommandType type, Entity e, int typeId, const void* payload, uint32_t size);
    std::vector<std::byte>* RecordBuffer(SortKey key, CommandType type, Entity e, int typeId);

private:
    struct Command {
        SortKey Key;
        uint32_t Sequence = 0;
        CommandType Type = CommandType::Create;
        int TypeId = -1;
        Entity Target;
        Entity Source;  // template of Instantiate
        int Placeholder = -1;
        uint32_t PayloadOffset = 0;
        uint32_t PayloadSize = 0;
        int BufferPayload = -1;
    };
    struct Chain {
        std::vector<Command> Commands;
        std::vector<std::byte> Payload;
        std::deque<std::vector<std::byte>> Buffers;
        uint32_t NextSequence = 0;
    };

    Chain& LocalChain();
    Chain& ChainFor(const SortKey& key) { return key.Key == INT32_MIN && key.Job < 0 ? main_ : LocalChain(); }
    Entity MakePlaceholder();
    Entity Resolve(Entity e, const std::vector<Entity>& created, bool& valid) const;
    void RemapFields(std::byte* data, size_t count, uint32_t stride, const std::vector<uint32_t>& offsets,
                     const std::vector<Entity>& created) const;

    int id_;
    std::atomic<int> nextPlaceholder_{0};
    std::atomic<int> nullInstantiates_{0};
    // Commands recorded on the buffer itself (main thread), and those of parallel writers per thread.
    Chain main_;
    tbb::enumerable_thread_specific<Chain> chains_;
};

// Records into an EntityCommandBuffer from jobs on any thread. Each call takes a sort key.
class EntityCommandBuffer::ParallelWriter {
public:
    ParallelWriter() = default;
    explicit ParallelWriter(EntityCommandBuffer* buffer) : b_(buffer) {}

    bool IsCreated() const { return b_ != nullptr; }
    Entity CreateEntity(int sortKey) { return b_->RecordCreate(ParallelKey(sortKey), Entity::Null, false); }
    Entity Instantiate(int sortKey, Entity templateEntity) { return b_->RecordCreate(ParallelKey(sortKey), templateEntity, true); }
    void DestroyEntity(int sortKey, Entity e) { b_->Record(ParallelKey(sortKey), CommandType::Destroy, e, -1, nullptr, 0); }
    template <class T>
    void AddComponent(int sortKey, Entity e, const T& value = T{}) {
        b_->Record(ParallelKey(sortKey), CommandType::Add, e, ComponentTypes::Id<T>(), &value, std::is_empty_v<T> ? 0 : sizeof(T));
    }
    template <class T>
    void SetComponent(int sortKey, Entity e, const T& value) {
        b_->Record(ParallelKey(sortKey), CommandType::Set, e, ComponentTypes::Id<T>(), &value, std::is_empty_v<T> ? 0 : sizeof(T));
    }
    template <class T>
    void RemoveComponent(int sortKey, Entity e) {
        b_->Record(ParallelKey(sortKey), CommandType::Remove, e, ComponentTypes::Id<T>(), nullptr, 0);
    }
    template <class T>
    RecordedBuffer<T> AddBuffer(int sortKey, Entity e) {
        return RecordedBuffer<T>(b_->RecordBuffer(ParallelKey(sortKey), CommandType::AddBuffer, e, ComponentTypes::BufferId<T>()));
    }
    template <class T>
    void AppendToBuffer(int sortKey, Entity e, const T& element) {
        b_->Record(ParallelKey(sortKey), CommandType::Append, e, ComponentTypes::BufferId<T>(), &element, sizeof(T));
    }

private:
    EntityCommandBuffer* b_ = nullptr;
};

}  // namespace engine
