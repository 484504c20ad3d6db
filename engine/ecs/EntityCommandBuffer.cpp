#include "engine/ecs/EntityCommandBuffer.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/ecs/EcsLog.h"
#include "engine/ecs/EntityManager.h"

namespace engine {

namespace {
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
            Header h;
            std::memcpy(&h, at, sizeof h);
            std::byte* payload = at + sizeof h;
            std::byte* next = payload + Padded(h.Size);
            if (h.Type() == Op::Create) {
                next = PlayCreate(h, next, end);
            } else {
                Count(PlayOne(chain, h, payload));
            }
            at = next;
        }
    }

private:
    // The archetype that a create and the adds right after it lead to, and where each add goes.
    struct Pattern {
        std::vector<int> Types;  // the added types in recording order
        Archetype* Target = nullptr;
        std::vector<int> Columns;
        std::vector<const std::vector<uint32_t>*> EntityOffsets;  // null for values without Entity fields
    };
    static constexpr size_t PatternCacheSize = 8;

    void Count(bool played) {
        if (played) {
            ++result_.Played;
        } else {
            ++result_.Skipped;
        }
    }

    // A create and the adds on its placeholder that directly follow it: one new slot in the final
    // archetype, each value written in place.
    std::byte* PlayCreate(const Header& create, std::byte* after, std::byte* end) {
        types_.clear();
        std::byte* last = after;
        while (last < end) {
            Header h;
            std::memcpy(&h, last, sizeof h);
            if (h.Type() != Op::Add || h.Target != create.Target) break;
            types_.push_back(h.TypeId());
            last += sizeof h + Padded(h.Size);
        }
        const Pattern& pattern = PatternOf(types_);
        // Each distinct type of the archetype is written by at least one add: no defaults needed.
        const EntityManager::NewSlot slot = manager_.CreateInArchetype(*pattern.Target, false);
        buffer_.created_[static_cast<size_t>(-create.Target.Index - 1)] = slot.Id;
        size_t k = 0;
        for (std::byte* at = after; at < last; ++k) {
            Header h;
            std::memcpy(&h, at, sizeof h);
            std::byte* payload = at + sizeof h;
            if (h.Size > 0) {
                if (pattern.EntityOffsets[k]) RemapFields(payload, 1, h.Size, *pattern.EntityOffsets[k]);
                std::memcpy(pattern.Target->ComponentPtr(*slot.InChunk, pattern.Columns[k], slot.Index), payload, h.Size);
            }
            at = payload + Padded(h.Size);
        }
        result_.Played += 1 + static_cast<int>(types_.size());
        return last;
    }

    const Pattern& PatternOf(const std::vector<int>& types) {
        for (size_t i = 0; i < patterns_.size(); ++i) {
            if (patterns_[i].Types == types) return patterns_[i];
        }
        Pattern p;
        p.Types = types;
        std::vector<int> sorted = types;
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
        p.Target = manager_.ArchetypeOfTypes(sorted);
        for (int t : types) {
            const ComponentTypeInfo& info = ComponentTypes::Get(t);
            p.Columns.push_back(p.Target->ColumnOf(t));
            p.EntityOffsets.push_back(info.EntityOffsets.empty() ? nullptr : &info.EntityOffsets);
        }
        if (patterns_.size() < PatternCacheSize) {
            patterns_.push_back(std::move(p));
            return patterns_.back();
        }
        Pattern& slot = patterns_[nextEvicted_];
        nextEvicted_ = (nextEvicted_ + 1) % PatternCacheSize;
        slot = std::move(p);
        return slot;
    }

    bool PlayOne(Chain& chain, const Header& h, std::byte* payload) {
        bool valid = true;
        switch (h.Type()) {
            case Op::Create:
                return false;  // handled by PlayCreate
            case Op::Instantiate: {
                Entity source;
                std::memcpy(&source, payload, sizeof source);
                const Entity src = Resolve(source, valid);
                const bool ok = valid && manager_.Exists(src);
                buffer_.created_[static_cast<size_t>(-h.Target.Index - 1)] = ok ? manager_.Instantiate(src) : Entity::Null;
                return ok;
            }
            case Op::Destroy: {
                const Entity t = Resolve(h.Target, valid);
                return valid && manager_.DestroyEntity(t);
            }
            case Op::Add:
            case Op::Set: {
                const Entity t = Resolve(h.Target, valid);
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
                uint32_t index = 0;
                std::memcpy(&index, payload, sizeof index);
                std::vector<std::byte>& bytes = chain.Buffers[index];
                const ComponentTypeInfo& info = ComponentTypes::Get(h.TypeId());
                const size_t n = bytes.size() / info.ElementSize;
                RemapFields(bytes.data(), n, info.ElementSize, info.EntityOffsets);
                BufferHeader* b = manager_.AddBufferRaw(t, h.TypeId());
                BufferStorage::Reserve(*b, static_cast<int>(n), info.ElementSize, info.ElementAlign);
                if (n) std::memcpy(b->Data, bytes.data(), n * info.ElementSize);
                b->Length = static_cast<int>(n);
                return true;
            }
            case Op::Append: {
                const Entity t = Resolve(h.Target, valid);
                BufferHeader* b = valid ? manager_.GetBufferRaw(t, h.TypeId()) : nullptr;
                if (!b) return false;
                const ComponentTypeInfo& info = ComponentTypes::Get(h.TypeId());
                RemapFields(payload, 1, info.ElementSize, info.EntityOffsets);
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
        if (!e.IsPlaceholder()) return e;
        const size_t k = static_cast<size_t>(-(static_cast<int64_t>(e.Index) + 1));
        const std::vector<Entity>& created = buffer_.created_;
        const Entity real = e.Version == buffer_.id_ && k < created.size() ? created[k] : Entity::Null;
        if (real == NotYetCreated) ++result_.OutOfOrderPlaceholders;
        if (real == NotYetCreated || real == Entity::Null) {
            valid = false;
            return Entity::Null;
        }
        return real;
    }

    void RemapFields(std::byte* data, size_t count, uint32_t stride, const std::vector<uint32_t>& offsets) {
        for (size_t i = 0; i < count && !offsets.empty(); ++i) {
            for (uint32_t off : offsets) {
                std::byte* p = data + i * stride + off;
                Entity e;
                std::memcpy(&e, p, sizeof e);
                if (!e.IsPlaceholder()) continue;
                bool valid = false;
                e = Resolve(e, valid);
                std::memcpy(p, &e, sizeof e);
            }
        }
    }

    EntityCommandBuffer& buffer_;
    EntityManager& manager_;
    PlaybackResult& result_;
    std::vector<int> types_;
    std::vector<Pattern> patterns_;
    size_t nextEvicted_ = 0;
};

// ---------------------------------------------------------------------------------------------

void EntityCommandBuffer::Chain::Grow(size_t bytes) {
    Bytes.resize(std::max({Bytes.size() * 2, Used + bytes, size_t{4096}}));
}

void EntityCommandBuffer::Chain::Reset() {
    Used = 0;
    Runs.clear();
    BuffersUsed = 0;
    Commands = 0;
}

EntityCommandBuffer::EntityCommandBuffer() : id_(nextBufferId.fetch_add(1)) {}
EntityCommandBuffer::~EntityCommandBuffer() = default;

EntityCommandBuffer::ParallelWriter EntityCommandBuffer::AsParallelWriter() { return ParallelWriter(this); }

EntityCommandBuffer::Where EntityCommandBuffer::Writer(int sortKey) {
    if (!writerRecorded_.load(std::memory_order_relaxed)) writerRecorded_.store(true, std::memory_order_relaxed);
    const JobKey& job = JobScheduler::CurrentKey();
    return Where{&chains_.local(), RunKey{2 * segment_.load(std::memory_order_relaxed) + 1, sortKey, job.Job, job.Chunk}};
}

Entity EntityCommandBuffer::MakePlaceholder() {
    const int k = nextPlaceholder_.fetch_add(1, std::memory_order_relaxed);
    return Entity{-(k + 1), id_};
}

Entity EntityCommandBuffer::RecordCreate(Where where, Entity templateEntity, bool instantiate) {
    if (instantiate && templateEntity == Entity::Null) {
        nullInstantiates_.fetch_add(1);
        EcsLog::Debug("Instantiate of a null template recorded nothing");
        return Entity::Null;
    }
    const Entity placeholder = MakePlaceholder();
    if (instantiate) {
        Record(where, Op::Instantiate, placeholder, -1, &templateEntity, sizeof templateEntity);
    } else {
        Record(where, Op::Create, placeholder, -1, nullptr, 0);
    }
    return placeholder;
}

std::vector<std::byte>* EntityCommandBuffer::RecordBuffer(Where where, Entity e, int typeId) {
    Chain& chain = *where.Into;
    if (chain.BuffersUsed == chain.Buffers.size()) chain.Buffers.emplace_back();
    std::vector<std::byte>* bytes = &chain.Buffers[chain.BuffersUsed];
    bytes->clear();
    const auto index = static_cast<uint32_t>(chain.BuffersUsed++);
    Record(where, Op::AddBuffer, e, typeId, &index, sizeof index);
    return bytes;
}

int EntityCommandBuffer::CommandCount() const {
    int n = main_.Commands;
    for (const Chain& chain : chains_) n += chain.Commands;
    return n;
}

void EntityCommandBuffer::OrderRuns() {
    order_.clear();
    uint32_t chainIndex = 0;
    auto add = [&](Chain& chain) {
        for (size_t i = 0; i < chain.Runs.size(); ++i) order_.push_back(RunRef{&chain, &chain.Runs[i], chainIndex, static_cast<uint32_t>(i)});
        ++chainIndex;
    };
    add(main_);
    for (Chain& chain : chains_) add(chain);
    // One (job, chunk) records on one thread, so runs of equal keys come from one chain, in order.
    auto before = [](const RunRef& a, const RunRef& b) {
        const RunKey& x = a.Commands->Key;
        const RunKey& y = b.Commands->Key;
        return std::tie(x.Step, x.Key, x.Job, x.Chunk, a.ChainIndex, a.RunIndex) <
               std::tie(y.Step, y.Key, y.Job, y.Chunk, b.ChainIndex, b.RunIndex);
    };
    if (!std::is_sorted(order_.begin(), order_.end(), before)) std::sort(order_.begin(), order_.end(), before);
}

PlaybackResult EntityCommandBuffer::Playback(EntityManager& manager) {
    OrderRuns();
    PlaybackResult result;
    result.NullInstantiates = nullInstantiates_.load();
    created_.assign(static_cast<size_t>(nextPlaceholder_.load()), NotYetCreated);
    {
        Player player(*this, manager, result);
        for (const RunRef& run : order_) player.PlayRun(*run.Owner, *run.Commands);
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
    Reset();
    return result;
}

void EntityCommandBuffer::Reset() {
    main_.Reset();
    for (Chain& chain : chains_) chain.Reset();
    nextPlaceholder_.store(0);
    nullInstantiates_.store(0);
    segment_.store(0);
    writerRecorded_.store(false);
    // Placeholders handed out before this playback must not resolve in the next one.
    id_ = nextBufferId.fetch_add(1);
}

}  // namespace engine
