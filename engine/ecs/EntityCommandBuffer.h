#pragma once
// Records structural changes to play back later on an EntityManager.
//
// - CreateEntity and Instantiate return a placeholder entity (negative index) that may be used in
//   later commands of the same buffer and inside recorded values: at playback every Entity field of
//   recorded components and buffer elements that holds a placeholder is replaced by the real entity.
// - Commands on entities that no longer exist at playback are skipped and counted; so are
//   placeholders of other buffers or of an earlier recording of this one. Instantiate of a Null
//   template records nothing, returns Null and is counted; Instantiate of a template that is gone
//   at playback is skipped and counted.
// - Playback order follows recording order in steps. The commands recorded on the buffer itself
//   (the main thread) up to the next parallel job form one step; what parallel writers record
//   until the next command on the buffer itself forms the next. Steps play in that order, so a
//   command recorded on the buffer after a job plays after the job's commands and may name their
//   placeholders. Inside a writers' step, playback is a stable sort by (sort key, job, chunk that
//   recorded it, recording order), so it does not depend on the workers.
// - A command (or a recorded value) that names a placeholder whose creation plays after it (a
//   writer gave the use a lower sort key than the create) is skipped, counted in
//   OutOfOrderPlaceholders and reported as an error: playback order decides, never the thread.
// - A buffer plays back once; afterwards it is empty and records again into the storage it has.
//
// Storage: each recording thread appends commands to a byte stream of its own (the buffer's own
// commands to one more), in runs of one step and sort key. A create or instantiate and the adds
// recorded right after it on its placeholder are one command, and such commands in a row (creates,
// or instantiates of one template) with the same adds share one header: the stream holds only
// their values, and playback places them as one batch in their final archetype. Streams keep their memory between playbacks, so a buffer reused every frame
// stops allocating once it has seen its largest frame.
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <type_traits>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "engine/ecs/ComponentType.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/JobScheduler.h"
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

    Entity CreateEntity() { return RecordCreate(Main()); }
    Entity Instantiate(Entity templateEntity) { return RecordInstantiate(Main(), templateEntity); }
    void DestroyEntity(Entity e) { Record(Main(), Op::Destroy, e, -1, nullptr, 0); }
    // Adds the component, or replaces its value when present.
    template <class T>
    void AddComponent(Entity e, const T& value = T{}) {
        RecordValue(Main(), Op::Add, e, ComponentTypes::Id<T>(), value);
    }
    // Skipped (and counted) when the entity lacks the component at playback.
    template <class T>
    void SetComponent(Entity e, const T& value) {
        RecordValue(Main(), Op::Set, e, ComponentTypes::Id<T>(), value);
    }
    template <class T>
    void RemoveComponent(Entity e) {
        Record(Main(), Op::Remove, e, ComponentTypes::Id<T>(), nullptr, 0);
    }
    // Adds (or replaces) the buffer with the elements written into the returned recorder.
    template <class T>
    RecordedBuffer<T> AddBuffer(Entity e) {
        return RecordedBuffer<T>(RecordBuffer(Main(), e, ComponentTypes::BufferId<T>()));
    }
    // Replaces the contents of an existing buffer (adds it when missing).
    template <class T>
    RecordedBuffer<T> SetBuffer(Entity e) {
        return RecordedBuffer<T>(RecordBuffer(Main(), e, ComponentTypes::BufferId<T>()));
    }
    // Skipped (and counted) when the entity has no such buffer at playback.
    template <class T>
    void AppendToBuffer(Entity e, const T& element) {
        RecordValue(Main(), Op::Append, e, ComponentTypes::BufferId<T>(), element);
    }
    template <class T>
    void RemoveBuffer(Entity e) {
        Record(Main(), Op::Remove, e, ComponentTypes::BufferId<T>(), nullptr, 0);
    }

    ParallelWriter AsParallelWriter();

    // Plays every command on the manager and empties the buffer. With `created`, the entities its
    // creates and instantiates made are appended to it (in no particular order).
    PlaybackResult Playback(EntityManager& manager, std::vector<Entity>* created = nullptr);
    bool IsEmpty() const { return CommandCount() == 0; }
    int CommandCount() const;
    // Instantiate calls of missing templates counted while recording (also added to playback results).
    int NullInstantiatesRecorded() const { return nullInstantiates_.load(); }

private:
    enum class Op : uint8_t { Create, Destroy, Add, Set, Remove, AddBuffer, Append };

    // Where a run of commands plays: steps in recording order (the buffer's own commands in even
    // steps, writers' in odd ones), then by sort key, job and chunk.
    struct RunKey {
        int Step = 0;
        int Key = 0;
        int Job = -1;
        int Chunk = -1;
        bool operator==(const RunKey&) const = default;
    };
    // One command in a stream: this header, then Size bytes of payload (a component value, a
    // buffer element, the index of recorded buffer elements) padded to 4 bytes.
    struct Header {
        uint32_t Word = 0;  // Op in the low byte, the type id + 1 above it
        uint32_t Size = 0;
        Entity Target;
        Op Type() const { return static_cast<Op>(Word & 0xffu); }
        int TypeId() const { return static_cast<int>(Word >> 8) - 1; }
    };
    static_assert(sizeof(Header) == 16);
    // A run of creates (or instantiates of one template), each followed by the same adds on its
    // placeholder: this header, one entry word per add (type and value size), then per entity the
    // values of its adds in recording order, each padded to 4 bytes (EntityBytes in all). The
    // placeholders are consecutive, entity i of the run standing for index FirstPlaceholder - i,
    // so playback places the whole run in its final archetype as one batch. A spawn loop records
    // one such run, 24 bytes an entity for two 12-byte components.
    struct CreateRunHeader {
        uint32_t Word = static_cast<uint32_t>(Op::Create);  // Op in the low byte, the add count above
        uint32_t Count = 0;
        int32_t FirstPlaceholder = 0;
        uint32_t EntityBytes = 0;
        Entity Template;  // Null for creates
        uint32_t AddCount() const { return Word >> 8; }
    };
    static_assert(sizeof(CreateRunHeader) == 24);
    // An add inside a create: type id in the low bits, value size above.
    static constexpr uint32_t EntryTypeBits = 12;
    static constexpr uint32_t MaxEntrySize = (1u << (32 - EntryTypeBits)) - 1;
    static_assert(ComponentTypes::MaxTypes <= (1 << EntryTypeBits));
    static uint32_t EntryWord(int typeId, uint32_t size) { return static_cast<uint32_t>(typeId) | (size << EntryTypeBits); }
    static int EntryType(uint32_t word) { return static_cast<int>(word & ((1u << EntryTypeBits) - 1)); }
    static uint32_t EntrySize(uint32_t word) { return word >> EntryTypeBits; }
    struct Run {
        RunKey Key;
        size_t Begin = 0;
        size_t End = 0;
    };
    static constexpr size_t NoCreate = ~size_t{0};
    // The commands one thread (or the buffer itself) recorded.
    struct Chain {
        std::vector<std::byte> Bytes;  // grows, never shrinks; Used bytes hold commands
        size_t Used = 0;
        std::vector<Run> Runs;
        std::deque<std::vector<std::byte>> Buffers;  // elements of AddBuffer, reused
        size_t BuffersUsed = 0;
        int Commands = 0;
        // The create being recorded, which adds on its placeholder still join. When it follows
        // the create run that ends the stream and has the next placeholder, its values go straight
        // onto that run for as long as its adds match the run's (Extending); otherwise, or once
        // they differ, it is kept aside (Building) and becomes a run of its own.
        bool Building = false;
        bool Extending = false;
        Entity BuildTarget;
        Entity BuildTemplate;
        std::vector<uint32_t> BuildEntries;
        std::vector<std::byte> BuildValues;
        // The create run that ends the stream, if any (any other command ends it), the number of
        // its adds and the placeholder index an entity joining it must have.
        size_t LastCreateRun = NoCreate;
        uint32_t LastRunAdds = 0;
        int LastRunNext = 0;
        Entity LastRunTemplate;
        // Where the extending create's values start, and how many of the run's adds it has made.
        size_t ExtendStart = 0;
        uint32_t ExtendAdds = 0;
        // The buffer's own chain (its placeholders have version id_, the writers' id_ + 1).
        bool IsMain = false;
        // Writers take placeholder numbers in blocks, so one thread's creates are numbered in
        // sequence and form create runs.
        int NextPlaceholder = 0;
        int PlaceholderEnd = 0;

        std::byte* Append(size_t bytes) {
            Seal();
            LastCreateRun = NoCreate;
            ++Commands;
            return Take(bytes);
        }
        // A create, or an instantiate of the template.
        void AppendCreate(Entity placeholder, Entity templateEntity) {
            Seal();
            ++Commands;
            BuildTarget = placeholder;
            BuildTemplate = templateEntity;
            if (LastCreateRun != NoCreate && placeholder.Index == LastRunNext && templateEntity == LastRunTemplate) {
                Extending = true;
                ExtendStart = Used;
                ExtendAdds = 0;
            } else {
                Building = true;
                BuildEntries.clear();
                BuildValues.clear();
            }
        }
        // An add on the placeholder of the create just recorded joins that create.
        bool JoinCreate(Entity e, int typeId, const void* value, uint32_t size) {
            if (e != BuildTarget || size > MaxEntrySize) return false;
            const uint32_t word = EntryWord(typeId, size);
            if (Extending) {
                if (ExtendAdds < LastRunAdds && RunEntry(ExtendAdds) == word) {
                    ++Commands;
                    ++ExtendAdds;
                    std::byte* at = Take(Padded(size));
                    if (size > 0) std::memcpy(at, value, size);
                    return true;
                }
                SetAside();
            }
            if (!Building) return false;
            ++Commands;
            BuildEntries.push_back(word);
            const size_t at = BuildValues.size();
            BuildValues.resize(at + Padded(size));
            if (size > 0) std::memcpy(BuildValues.data() + at, value, size);
            return true;
        }
        uint32_t RunEntry(uint32_t k) const {
            uint32_t word;
            std::memcpy(&word, Bytes.data() + LastCreateRun + sizeof(CreateRunHeader) + sizeof(uint32_t) * k, sizeof word);
            return word;
        }
        // Ends the create being recorded.
        void Seal() {
            if (Extending) {
                if (ExtendAdds == LastRunAdds) {
                    Extending = false;
                    --LastRunNext;
                    std::byte* count = Bytes.data() + LastCreateRun + offsetof(CreateRunHeader, Count);
                    uint32_t n;
                    std::memcpy(&n, count, sizeof n);
                    ++n;
                    std::memcpy(count, &n, sizeof n);
                    return;
                }
                SetAside();
            }
            if (Building) SealCreate();
        }
        // The extending create has fewer or other adds than its run: its values leave the run.
        void SetAside();
        // Writes the create kept aside as a create run of its own.
        void SealCreate();
        // A run's end is written when the next one opens, and for the last at playback.
        void Open(const RunKey& key) {
            if (Runs.empty() || !(Runs.back().Key == key)) OpenRun(key);
        }
        void OpenRun(RunKey key);
        void CloseLastRun() {
            Seal();
            if (!Runs.empty()) Runs.back().End = Used;
        }
        std::byte* Take(size_t bytes) {
            if (Used + bytes > Bytes.size()) Grow(bytes);
            std::byte* at = Bytes.data() + Used;
            Used += bytes;
            return at;
        }
        void Grow(size_t bytes);
        void Reset();
    };
    struct RunRef {
        Chain* Owner;
        const Run* Commands;
        uint32_t ChainIndex;
        uint32_t RunIndex;
    };
    class Player;

    static constexpr uint32_t Padded(uint32_t size) { return (size + 3u) & ~3u; }

    // The buffer's own chain, with a run open in the current step. Writers close the main run
    // when they record, so the next command on the buffer opens a run in a later step.
    Chain& Main() {
        if (mainRunClosed_.load(std::memory_order_relaxed)) OpenMainRun();
        return main_;
    }
    void OpenMainRun();
    // The calling thread's chain, with a run open for the sort key in the current step.
    Chain& Writer(int sortKey);
    Entity RecordCreate(Chain& chain) {
        const Entity placeholder = MakePlaceholder(chain);
        chain.AppendCreate(placeholder, Entity::Null);
        return placeholder;
    }
    Entity RecordInstantiate(Chain& chain, Entity templateEntity);
    void Record(Chain& chain, Op type, Entity e, int typeId, const void* payload, uint32_t size) {
        if (type == Op::Add && chain.JoinCreate(e, typeId, payload, size)) return;
        std::byte* at = chain.Append(sizeof(Header) + Padded(size));
        const Header h{static_cast<uint32_t>(type) | (static_cast<uint32_t>(typeId + 1) << 8), size, e};
        std::memcpy(at, &h, sizeof h);
        if (size > 0) std::memcpy(at + sizeof h, payload, size);
    }
    template <class T>
    void RecordValue(Chain& chain, Op type, Entity e, int typeId, const T& value) {
        Record(chain, type, e, typeId, &value, std::is_empty_v<T> ? 0u : static_cast<uint32_t>(sizeof(T)));
    }
    // The buffer's own placeholders and the writers' are numbered apart (versions id_ and id_ + 1),
    // so the main thread needs no atomic counter.
    Entity MakePlaceholder(Chain& chain) {
        if (chain.IsMain) {
            const int k = mainPlaceholders_++;
            return Entity{-(k + 1), id_};
        }
        if (chain.NextPlaceholder == chain.PlaceholderEnd) {
            chain.NextPlaceholder = writerPlaceholders_.fetch_add(PlaceholderBlock, std::memory_order_relaxed);
            chain.PlaceholderEnd = chain.NextPlaceholder + PlaceholderBlock;
        }
        const int k = chain.NextPlaceholder++;
        return Entity{-(k + 1), id_ + 1};
    }
    static constexpr int PlaceholderBlock = 256;
    std::vector<std::byte>* RecordBuffer(Chain& chain, Entity e, int typeId);
    // Every run in playback order.
    void OrderRuns();
    void Reset();

    // Identifies this recording: placeholders of other buffers or earlier recordings do not match.
    int id_;
    int mainPlaceholders_ = 0;
    std::atomic<int> writerPlaceholders_{0};
    std::atomic<int> nullInstantiates_{0};
    std::atomic<int> segment_{0};
    std::atomic<bool> mainRunClosed_{true};
    // Commands recorded on the buffer itself (main thread), and those of parallel writers per thread.
    Chain main_;
    tbb::enumerable_thread_specific<Chain> chains_;
    // Playback scratch, kept for the next playback.
    std::vector<RunRef> order_;
    // What placeholders stand for. The buffer's own are created in numbering order, so only the
    // first mainCreated_ are valid and the array needs no clearing; the writers' are numbered in
    // the order the threads came and start out as not created.
    std::vector<Entity> createdMain_;
    int mainCreated_ = 0;
    std::vector<Entity> createdWriters_;
};

// Records into an EntityCommandBuffer from jobs on any thread. Each call takes a sort key.
class EntityCommandBuffer::ParallelWriter {
public:
    ParallelWriter() = default;
    explicit ParallelWriter(EntityCommandBuffer* buffer) : b_(buffer) {}

    bool IsCreated() const { return b_ != nullptr; }
    Entity CreateEntity(int sortKey) { return b_->RecordCreate(b_->Writer(sortKey)); }
    Entity Instantiate(int sortKey, Entity templateEntity) { return b_->RecordInstantiate(b_->Writer(sortKey), templateEntity); }
    void DestroyEntity(int sortKey, Entity e) { b_->Record(b_->Writer(sortKey), Op::Destroy, e, -1, nullptr, 0); }
    template <class T>
    void AddComponent(int sortKey, Entity e, const T& value = T{}) {
        b_->RecordValue(b_->Writer(sortKey), Op::Add, e, ComponentTypes::Id<T>(), value);
    }
    template <class T>
    void SetComponent(int sortKey, Entity e, const T& value) {
        b_->RecordValue(b_->Writer(sortKey), Op::Set, e, ComponentTypes::Id<T>(), value);
    }
    template <class T>
    void RemoveComponent(int sortKey, Entity e) {
        b_->Record(b_->Writer(sortKey), Op::Remove, e, ComponentTypes::Id<T>(), nullptr, 0);
    }
    template <class T>
    RecordedBuffer<T> AddBuffer(int sortKey, Entity e) {
        return RecordedBuffer<T>(b_->RecordBuffer(b_->Writer(sortKey), e, ComponentTypes::BufferId<T>()));
    }
    template <class T>
    void AppendToBuffer(int sortKey, Entity e, const T& element) {
        b_->RecordValue(b_->Writer(sortKey), Op::Append, e, ComponentTypes::BufferId<T>(), element);
    }

private:
    EntityCommandBuffer* b_ = nullptr;
};

}  // namespace engine
