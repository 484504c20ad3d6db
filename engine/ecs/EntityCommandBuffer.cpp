/*
 * Orders and plays back commands that the main chain and the parallel writers recorded as bytes.
 * Each chain is cut into runs with a key; Playback sorts the runs of all chains by key, and Player
 * walks their bytes, turning placeholders into real entities through createdMain_ and
 * createdWriters_. Creates and the adds joined to them are packed into create runs and played as
 * batches, other commands one by one. Playback ends with Reset, which empties the chains and takes
 * a new id, so the buffer can record again.
 */
#include "engine/ecs/EntityCommandBuffer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

#include "engine/ecs/EcsLog.h"
#include "engine/ecs/EntityManager.h"

namespace engine {

namespace {
// Each buffer takes two numbers: id_ marks placeholders of its main chain and id_ + 1 those of its
// writers. The first buffer has 1 and 2, the next 3 and 4.
std::atomic<int> nextBufferId{1};

// What a placeholder maps to before its creation has played.
constexpr Entity NotYetCreated{0, -1};
}  // namespace

// ---------------------------------------------------------------------------------------------
// Playback of the runs of one buffer, in order.
class EntityCommandBuffer::Player {
public:
    Player(EntityCommandBuffer& buffer, EntityManager& manager, PlaybackResult& result)
        : buffer_(buffer), manager_(manager), result_(result) {}

    void PlayRun(Chain& chain, const Run& run) {
        std::byte* at = chain.Bytes.data() + run.Begin;
        std::byte* const end = chain.Bytes.data() + run.End;
        while (at < end) {
            uint32_t word;
            // The low byte of the first word is the op in both record forms, so it can be read
            // before it is known which header follows.
            std::memcpy(&word, at, sizeof word);
            if (static_cast<Op>(word & 0xffu) == Op::Create) {
                at = PlayCreates(chain, at);
                continue;
            }
            Header h;
            std::memcpy(&h, at, sizeof h);
            Count(PlayOne(chain, h, at + sizeof h));
            // Payloads are padded in the chain; stepping by h.Size alone could land inside the
            // padding instead of on the next header.
            at += sizeof h + Padded(h.Size);
        }
    }

private:
    // The archetype that a create (or an instantiate of a template of the Source archetype) and
    // the adds right after it lead to, and where each add goes.
    struct Pattern {
        std::vector<uint32_t> Entries;  // the adds' entry words in recording order
        Archetype* Source = nullptr;    // null for creates
        Archetype* Target = nullptr;
        std::vector<int> Columns;
        std::vector<uint32_t> Sizes;
        std::vector<uint32_t> ValueOffsets;  // from the start of an entity's values
        std::vector<const std::vector<uint32_t>*> EntityOffsets;  // null for values without Entity fields
        bool Remaps = false;
    };
    static constexpr size_t PatternCacheSize = 8;

    void Count(bool played) {
        if (played) {
            ++result_.Played;
        } else {
            ++result_.Skipped;
        }
    }

    // A run of creates or instantiates with the adds that joined them: new slots in the final
    // archetype, placed as one batch, the template's values copied and the adds written column by
    // column. Placeholders still resolve in recording order, so a value naming a later create of
    // the run is out of order as it would be one by one.
    std::byte* PlayCreates(Chain& chain, std::byte* at) {
        // A create run is its header, one entry word per add shared by all its entities, then one
        // record of EntityBytes per entity. For 3 entities with 2 adds and 16 value bytes each,
        // the entries take 8 bytes and the records 48.
        CreateRunHeader run;
        std::memcpy(&run, at, sizeof run);
        const uint32_t count = run.AddCount();
        const std::byte* entries = at + sizeof run;
        std::byte* const values = at + sizeof run + sizeof(uint32_t) * count;
        const size_t stride = run.EntityBytes;
        const int version = chain.IsMain ? buffer_.id_ : buffer_.id_ + 1;
        const int batch = static_cast<int>(run.Count);
        std::byte* const next = values + static_cast<size_t>(batch) * stride;
        Entity source = Entity::Null;
        Archetype* sourceArchetype = nullptr;
        if (run.Template != Entity::Null) {
            // Resolve counts one out-of-order use for the shared template, but the run stands for
            // batch instantiates, so the other batch - 1 are added below.
            const int outOfOrder = result_.OutOfOrderPlaceholders;
            bool valid = false;
            source = Resolve(run.Template, valid);
            if (!valid || !manager_.Exists(source)) {
                // Each instantiate of the run, and each add on its placeholder, is skipped.
                if (result_.OutOfOrderPlaceholders > outOfOrder) result_.OutOfOrderPlaceholders += batch - 1;
                // Placeholders go down by one per entity: FirstPlaceholder -4 with a batch of 3
                // covers -4, -5 and -6. They map to Null, so later uses are skipped without
                // counting as out of order.
                for (int i = 0; i < batch; ++i) SetCreated(Entity{run.FirstPlaceholder - i, version}, Entity::Null);
                // 5 instantiates with 2 adds each count as 5 * (1 + 2) = 15 skipped commands.
                result_.Skipped += batch * (1 + static_cast<int>(count));
                return next;
            }
            sourceArchetype = manager_.Find(source)->InChunk->Owner;
        }
        const Pattern& pattern = PatternFor(entries, count, sourceArchetype);
        // Fills n slots of one chunk from first on. done is the number of entities of the batch
        // placed before, so it shifts both the records and the placeholder numbers.
        auto fill = [&](Chunk& chunk, int first, int n, int done) {
            std::byte* const records = values + static_cast<size_t>(done) * stride;
            const Entity* made = chunk.Entities() + first;
            for (int i = 0; i < n; ++i) {
                // Set before this entity's values are remapped, so a value may refer to its own
                // entity.
                SetCreated(Entity{run.FirstPlaceholder - done - i, version}, made[i]);
                if (!pattern.Remaps) continue;
                std::byte* record = records + static_cast<size_t>(i) * stride;
                for (uint32_t k = 0; k < count; ++k) {
                    if (pattern.EntityOffsets[k])
                        RemapFields(record + pattern.ValueOffsets[k], 1, pattern.Sizes[k], *pattern.EntityOffsets[k]);
                }
            }
            // Values in recording order, so the later of two adds of one type stays.
            for (uint32_t k = 0; k < count; ++k) {
                const uint32_t size = pattern.Sizes[k];
                // Nothing to copy, and a type without data may have no column, so this must come
                // before Columns[k] is used.
                if (size == 0) continue;
                std::byte* column = pattern.Target->ColumnData(chunk, pattern.Columns[k]) + static_cast<size_t>(first) * size;
                const std::byte* value = records + pattern.ValueOffsets[k];
                // The column is packed by size, while the same value of the next entity lies
                // stride bytes further on.
                for (int i = 0; i < n; ++i) CopyValue(column + static_cast<size_t>(i) * size, value + static_cast<size_t>(i) * stride, size);
            }
        };
        if (sourceArchetype) {
            manager_.InstantiateBatch(source, *pattern.Target, batch, fill);
        } else {
            manager_.CreateBatch(*pattern.Target, batch, fill);
        }
        result_.Played += batch * (1 + static_cast<int>(count));
        return next;
    }

    // Small values are copied inline: most components are a few words.
    static void CopyValue(void* to, const std::byte* from, uint32_t size) {
        auto* d = static_cast<std::byte*>(to);
        // Two fixed-size copies that may overlap cover the whole range: 12 bytes are copied as 0
        // to 7 and then 4 to 11. The 4-byte branch does the same, so 6 bytes go as 0 to 3 and 2 to
        // 5.
        if (size >= 8 && size <= 16) {
            std::memcpy(d, from, 8);
            std::memcpy(d + size - 8, from + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            std::memcpy(d, from, 4);
            std::memcpy(d + size - 4, from + size - 4, 4);
        } else {
            std::memcpy(d, from, size);
        }
    }

    const Pattern& PatternFor(const std::byte* entries, uint32_t count, Archetype* source) {
        // The last pattern is compared with the raw entries first, so a repeated one costs neither
        // the copy into entries_ nor the cache search.
        if (current_ && current_->Source == source && SameEntries(*current_, entries, count)) return *current_;
        entries_.resize(count);
        if (count > 0) std::memcpy(entries_.data(), entries, sizeof(uint32_t) * count);
        current_ = &PatternOf(entries_, source);
        return *current_;
    }

    static bool SameEntries(const Pattern& p, const std::byte* entries, uint32_t count) {
        return p.Entries.size() == count && (count == 0 || std::memcmp(p.Entries.data(), entries, sizeof(uint32_t) * count) == 0);
    }

    // Main placeholders are created in numbering order (the buffer's own chain plays in recording
    // order), so the count so far tells which exist.
    void SetCreated(Entity placeholder, Entity real) {
        // Index -1 is slot 0 and -5 is slot 4: -(-5 + 1) = 4. Resolve uses the same mapping.
        const size_t k = static_cast<size_t>(-(static_cast<int64_t>(placeholder.Index) + 1));
        if (placeholder.Version == buffer_.id_) {
            buffer_.createdMain_[k] = real;
            buffer_.mainCreated_ = static_cast<int>(k) + 1;
        } else {
            buffer_.createdWriters_[k] = real;
        }
    }

    const Pattern& PatternOf(const std::vector<uint32_t>& entries, Archetype* source) {
        for (size_t i = 0; i < patterns_.size(); ++i) {
            // Entries must match in order too, because ValueOffsets follow the recording order.
            if (patterns_[i].Source == source && patterns_[i].Entries == entries) return patterns_[i];
        }
        Pattern p;
        p.Entries = entries;
        p.Source = source;
        // An instance has the template's types but Prefab.
        std::vector<int> sorted;
        if (source) {
            for (int t : source->Types()) {
                if (t != ComponentTypes::Id<Prefab>()) sorted.push_back(t);
            }
        }
        for (uint32_t e : entries) sorted.push_back(EntryType(e));
        // An add may repeat a type or name one the template already has, and the archetype needs
        // each type once. A template of {3, 7} with adds 7, 5, 5 gives {3, 5, 7}.
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        p.Target = manager_.ArchetypeOfTypes(sorted);
        uint32_t offset = 0;
        for (uint32_t e : entries) {
            const ComponentTypeInfo& info = ComponentTypes::Get(EntryType(e));
            const uint32_t size = EntrySize(e);
            p.Columns.push_back(p.Target->ColumnOf(info.Id));
            p.Sizes.push_back(size);
            p.ValueOffsets.push_back(offset);
            // Offsets are running sums of the padded sizes in entry order, so each add's value
            // sits at the same place in every record of the run.
            offset += Padded(size);
            // A pointer is enough, since registered type infos are not freed.
            p.EntityOffsets.push_back(info.EntityOffsets.empty() || size == 0 ? nullptr : &info.EntityOffsets);
            p.Remaps = p.Remaps || p.EntityOffsets.back() != nullptr;
        }
        // Reserving all slots up front keeps push_back from moving patterns, so current_ and
        // returned references stay valid.
        if (patterns_.capacity() < PatternCacheSize) patterns_.reserve(PatternCacheSize);
        if (patterns_.size() < PatternCacheSize) {
            patterns_.push_back(std::move(p));
            return patterns_.back();
        }
        // A full cache is overwritten in turn: the ninth distinct pattern takes slot 0, the tenth
        // slot 1. current_ may point at the replaced slot, but PatternFor sets it again right
        // after.
        Pattern& slot = patterns_[nextEvicted_];
        nextEvicted_ = (nextEvicted_ + 1) % PatternCacheSize;
        slot = std::move(p);
        return slot;
    }

    // False means the command did nothing and counts as skipped. payload points into the chain,
    // and placeholders in it are replaced in place.
    bool PlayOne(Chain& chain, const Header& h, std::byte* payload) {
        bool valid = true;
        switch (h.Type()) {
            case Op::Create:
                return false;  // played by PlayCreates
            case Op::Destroy: {
                const Entity t = Resolve(h.Target, valid);
                return valid && manager_.DestroyEntity(t);
            }
            case Op::Add:
            case Op::Set: {
                const Entity t = Resolve(h.Target, valid);
                // Tested before the value is remapped, so a skipped command does not also count
                // the out-of-order placeholders inside its value.
                if (!valid || !manager_.Exists(t)) return false;
                const ComponentTypeInfo& info = ComponentTypes::Get(h.TypeId());
                std::byte* value = h.Size ? payload : nullptr;
                if (value) RemapFields(value, 1, info.Size, info.EntityOffsets);
                return h.Type() == Op::Add ? manager_.AddComponentRaw(t, h.TypeId(), value)
                                           : manager_.SetComponentRaw(t, h.TypeId(), value);
            }
            case Op::Remove: {
                const Entity t = Resolve(h.Target, valid);
                return valid && manager_.RemoveComponentRaw(t, h.TypeId());
            }
            case Op::AddBuffer: {
                const Entity t = Resolve(h.Target, valid);
                if (!valid || !manager_.Exists(t)) return false;
                // The payload is only an index into chain.Buffers. The elements live apart because
                // RecordBuffer records the command first and hands out the vector to be filled
                // afterwards.
                uint32_t index = 0;
                std::memcpy(&index, payload, sizeof index);
                std::vector<std::byte>& bytes = chain.Buffers[index];
                const ComponentTypeInfo& info = ComponentTypes::Get(h.TypeId());
                const size_t n = bytes.size() / info.ElementSize;
                RemapFields(bytes.data(), n, info.ElementSize, info.EntityOffsets);
                BufferHeader* b = manager_.AddBufferRaw(t, h.TypeId());
                BufferStorage::Reserve(*b, static_cast<int>(n), info.ElementSize, info.ElementAlign);
                // An empty vector may give a null pointer, which memcpy does not allow even for
                // zero bytes.
                if (n) std::memcpy(b->Data, bytes.data(), n * info.ElementSize);
                // Length is set rather than added to, so the recorded elements replace whatever
                // the buffer held.
                b->Length = static_cast<int>(n);
                return true;
            }
            case Op::Append: {
                const Entity t = Resolve(h.Target, valid);
                BufferHeader* b = valid ? manager_.GetBufferRaw(t, h.TypeId()) : nullptr;
                // Append does not add a missing buffer; the command is skipped.
                if (!b) return false;
                const ComponentTypeInfo& info = ComponentTypes::Get(h.TypeId());
                RemapFields(payload, 1, info.ElementSize, info.EntityOffsets);
                // Reserve may replace the storage, so b->Data is read only after it.
                BufferStorage::Reserve(*b, b->Length + 1, info.ElementSize, info.ElementAlign);
                std::memcpy(b->Data + static_cast<size_t>(b->Length) * info.ElementSize, payload, info.ElementSize);
                ++b->Length;
                return true;
            }
        }
        return false;
    }

    // The entity a recorded reference stands for; not valid for placeholders of other buffers,
    // of skipped creations and of creations that have not played yet.
    Entity Resolve(Entity e, bool& valid) {
        valid = true;
        // Real references pass through without a check that the entity still exists; that is left
        // to the callers.
        if (!e.IsPlaceholder()) return e;
        const size_t k = static_cast<size_t>(-(static_cast<int64_t>(e.Index) + 1));
        Entity real = Entity::Null;
        // With 5 main placeholders of which 2 are created, slots 0 and 1 resolve, 2 to 4 are
        // NotYetCreated, and 5 or more stays Null as not ours.
        if (e.Version == buffer_.id_ && k < static_cast<size_t>(buffer_.mainPlaceholders_)) {
            real = k < static_cast<size_t>(buffer_.mainCreated_) ? buffer_.createdMain_[k] : NotYetCreated;
        } else if (e.Version == buffer_.id_ + 1 && k < buffer_.createdWriters_.size()) {
            real = buffer_.createdWriters_[k];
        }
        if (real == NotYetCreated) ++result_.OutOfOrderPlaceholders;
        if (real == NotYetCreated || real == Entity::Null) {
            valid = false;
            return Entity::Null;
        }
        return real;
    }

    void RemapFields(std::byte* data, size_t count, uint32_t stride, const std::vector<uint32_t>& offsets) {
        for (size_t i = 0; i < count && !offsets.empty(); ++i) {
            // For offsets {0, 8}, stride 16 and count 2 this visits bytes 0, 8, 16 and 24.
            for (uint32_t off : offsets) {
                std::byte* p = data + i * stride + off;
                Entity e;
                std::memcpy(&e, p, sizeof e);
                if (!e.IsPlaceholder()) continue;
                bool valid = false;
                e = Resolve(e, valid);
                // An unresolved placeholder is written back as Null, so no negative index reaches
                // the world.
                std::memcpy(p, &e, sizeof e);
            }
        }
    }

    EntityCommandBuffer& buffer_;
    EntityManager& manager_;
    PlaybackResult& result_;
    // Kept as a member so that its storage is reused from run to run.
    std::vector<uint32_t> entries_;
    std::vector<Pattern> patterns_;
    const Pattern* current_ = nullptr;
    size_t nextEvicted_ = 0;
};

// ---------------------------------------------------------------------------------------------

void EntityCommandBuffer::Chain::OpenRun(RunKey key) {
    CloseLastRun();
    Runs.push_back(Run{key, Used, Used});
    // Keeps later creates from joining a create run in an earlier run, which may play at another
    // point in the order.
    LastCreateRun = NoCreate;
}

// Takes the record being extended back out of the chain: the run's first ExtendAdds entries and
// the values since ExtendStart move to the Build lists, from which SealCreate can write a create
// run of its own.
void EntityCommandBuffer::Chain::SetAside() {
    Extending = false;
    Building = true;
    BuildEntries.clear();
    for (uint32_t k = 0; k < ExtendAdds; ++k) BuildEntries.push_back(RunEntry(k));
    BuildValues.assign(Bytes.data() + ExtendStart, Bytes.data() + Used);
    // Comes last, because the copy above still needs the old end.
    Used = ExtendStart;
}

// Writes the entity being built as a create run of one and notes in the Last fields what the run
// holds, for a following create to be compared with.
void EntityCommandBuffer::Chain::SealCreate() {
    Building = false;
    const auto count = static_cast<uint32_t>(BuildEntries.size());
    const size_t entryBytes = sizeof(uint32_t) * count;
    const size_t valueBytes = BuildValues.size();
    CreateRunHeader run;
    // The add count sits above the op byte: 3 adds contribute 3 << 8 = 768.
    run.Word |= count << 8;
    run.Count = 1;
    run.FirstPlaceholder = BuildTarget.Index;
    run.EntityBytes = static_cast<uint32_t>(valueBytes);
    run.Template = BuildTemplate;
    // Taken before Take moves Used. It is an offset, not a pointer, because growing the chain can
    // move its bytes.
    LastCreateRun = Used;
    LastRunAdds = count;
    // Placeholders count down, so after a run that starts at -4 the next in line is -5.
    LastRunNext = BuildTarget.Index - 1;
    LastRunTemplate = BuildTemplate;
    std::byte* at = Take(sizeof run + entryBytes + valueBytes);
    std::memcpy(at, &run, sizeof run);
    if (count > 0) std::memcpy(at + sizeof run, BuildEntries.data(), entryBytes);
    if (valueBytes > 0) std::memcpy(at + sizeof run + entryBytes, BuildValues.data(), valueBytes);
}

void EntityCommandBuffer::Chain::Grow(size_t bytes) {
    // Doubling keeps repeated appends cheap, and Used + bytes covers one large command. With 4096
    // bytes of which 4000 are used, 200 more give 8192 and 10000 more give 14000. Pointers into
    // Bytes do not survive this.
    Bytes.resize(std::max({Bytes.size() * 2, Used + bytes, size_t{4096}}));
}

void EntityCommandBuffer::Chain::Reset() {
    // Only the counts go back; Bytes and Buffers keep their storage for the next recording.
    Used = 0;
    Runs.clear();
    Building = false;
    Extending = false;
    LastCreateRun = NoCreate;
    NextPlaceholder = 0;
    PlaceholderEnd = 0;
    BuffersUsed = 0;
    Commands = 0;
}

EntityCommandBuffer::EntityCommandBuffer() : id_(nextBufferId.fetch_add(2)) { main_.IsMain = true; }
EntityCommandBuffer::~EntityCommandBuffer() = default;

EntityCommandBuffer::ParallelWriter EntityCommandBuffer::AsParallelWriter() { return ParallelWriter(this); }

void EntityCommandBuffer::OpenMainRun() {
    mainRunClosed_.store(false, std::memory_order_relaxed);
    const int segment = segment_.fetch_add(1, std::memory_order_relaxed) + 1;
    // Main runs get even steps and writers the odd step after: segment 3 gives 6, and writers that
    // follow it 7. Main commands recorded after parallel ones thus play after them. No two main
    // runs share a step, so the rest of the key never decides their place.
    main_.OpenRun(RunKey{2 * segment, INT_MIN, -1, -1});
}

EntityCommandBuffer::Chain& EntityCommandBuffer::Writer(int sortKey) {
    // Reads before writing, so that many threads recording at once do not keep storing to the same
    // flag.
    if (!mainRunClosed_.load(std::memory_order_relaxed)) mainRunClosed_.store(true, std::memory_order_relaxed);
    const JobKey& job = JobScheduler::CurrentKey();
    Chain& chain = chains_.local();
    // The key names the job and chunk, not the thread, so playback order does not depend on which
    // thread ran which chunk.
    chain.Open(RunKey{2 * segment_.load(std::memory_order_relaxed) + 1, sortKey, job.Job, job.Chunk});
    return chain;
}

Entity EntityCommandBuffer::RecordInstantiate(Chain& chain, Entity templateEntity) {
    if (templateEntity == Entity::Null) {
        // Atomic, because writers on several threads can get here at once.
        nullInstantiates_.fetch_add(1);
        EcsLog::Debug("Instantiate of a null template recorded nothing");
        return Entity::Null;
    }
    const Entity placeholder = MakePlaceholder(chain);
    chain.AppendCreate(placeholder, templateEntity);
    return placeholder;
}

std::vector<std::byte>* EntityCommandBuffer::RecordBuffer(Chain& chain, Entity e, int typeId) {
    // Vectors from earlier recordings are cleared and reused with their capacity. A new one is
    // added only when all are taken: with 3 vectors and 3 used, a fourth.
    if (chain.BuffersUsed == chain.Buffers.size()) chain.Buffers.emplace_back();
    std::vector<std::byte>* bytes = &chain.Buffers[chain.BuffersUsed];
    bytes->clear();
    const auto index = static_cast<uint32_t>(chain.BuffersUsed++);
    Record(chain, Op::AddBuffer, e, typeId, &index, sizeof index);
    return bytes;
}

int EntityCommandBuffer::CommandCount() const {
    int n = main_.Commands;
    // Walks the chains of all threads, so call it only while no writer is recording.
    for (const Chain& chain : chains_) n += chain.Commands;
    return n;
}

void EntityCommandBuffer::OrderRuns() {
    order_.clear();
    uint32_t chainIndex = 0;
    auto add = [&](Chain& chain) {
        // These are pointers into chain.Runs, so nothing may be recorded between here and the end
        // of playback.
        for (size_t i = 0; i < chain.Runs.size(); ++i) order_.push_back(RunRef{&chain, &chain.Runs[i], chainIndex, static_cast<uint32_t>(i)});
        ++chainIndex;
    };
    main_.CloseLastRun();
    add(main_);
    for (Chain& chain : chains_) {
        chain.CloseLastRun();
        add(chain);
    }
    // One (job, chunk) records on one thread, so runs of equal keys come from one chain, in order.
    auto before = [](const RunRef& a, const RunRef& b) {
        const RunKey& x = a.Commands->Key;
        const RunKey& y = b.Commands->Key;
        // The chain and run index make the order total, so std::sort, which is not stable, still
        // keeps the recording order of equal keys.
        return std::tie(x.Step, x.Key, x.Job, x.Chunk, a.ChainIndex, a.RunIndex) <
               std::tie(y.Step, y.Key, y.Job, y.Chunk, b.ChainIndex, b.RunIndex);
    };
    // Main runs alone are already in order, as their steps only rise, and need no sort.
    if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
}

PlaybackResult EntityCommandBuffer::Playback(EntityManager& manager, std::vector<Entity>* created) {
    OrderRuns();
    PlaybackResult result;
    result.NullInstantiates = nullInstantiates_.load();
    if (createdMain_.size() < static_cast<size_t>(mainPlaceholders_)) createdMain_.resize(static_cast<size_t>(mainPlaceholders_));
    // Slots of createdMain_ may still hold entities of an earlier playback. Resolve reads only
    // those below mainCreated_, so setting it to 0 hides them.
    mainCreated_ = 0;
    // Writer creations play in key order, not in numbering order, so a count cannot tell which
    // exist and each slot has to start as NotYetCreated.
    createdWriters_.assign(static_cast<size_t>(writerPlaceholders_.load()), NotYetCreated);
    {
        Player player(*this, manager, result);
        for (const RunRef& run : order_) player.PlayRun(*run.Owner, *run.Commands);
    }
    // Appends to the list without clearing it, main creations first and then the writers', in
    // placeholder order. An entity created and destroyed in this same playback is still listed.
    if (created != nullptr) {
        for (int k = 0; k < mainCreated_; ++k) {
            const Entity e = createdMain_[static_cast<size_t>(k)];
            if (e != NotYetCreated && e != Entity::Null) created->push_back(e);
        }
        for (const Entity e : createdWriters_) {
            if (e != NotYetCreated && e != Entity::Null) created->push_back(e);
        }
    }
    if (result.OutOfOrderPlaceholders > 0) {
        EcsLog::Error("command buffer playback: " + std::to_string(result.OutOfOrderPlaceholders) +
                      " uses of placeholders came before their creation in playback order (a lower sort key than the "
                      "create's); those commands were skipped and those values hold Null");
    }
    if (result.Skipped > 0) {
        EcsLog::Debug("command buffer playback skipped " + std::to_string(result.Skipped) +
                      " commands on entities or components that do not exist");
    }
    manager.Stats().SkippedCommands += result.Skipped;
    manager.Stats().NullInstantiates += result.NullInstantiates;
    manager.Stats().OutOfOrderPlaceholders += result.OutOfOrderPlaceholders;
    // Comes after the last use of the created lists' counts and of the recorded runs, both of
    // which it clears.
    Reset();
    return result;
}

void EntityCommandBuffer::Reset() {
    main_.Reset();
    for (Chain& chain : chains_) chain.Reset();
    mainPlaceholders_ = 0;
    writerPlaceholders_.store(0);
    nullInstantiates_.store(0);
    segment_.store(0);
    // Starts as closed, so the next main command has to open a run of its own.
    mainRunClosed_.store(true);
    // Placeholders handed out before this playback must not resolve in the next one.
    id_ = nextBufferId.fetch_add(2);
}

}  // namespace engine
