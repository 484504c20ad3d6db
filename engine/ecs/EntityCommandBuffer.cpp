#include "engine/ecs/EntityCommandBuffer.h"

#include <algorithm>
#include <string>

#include "engine/ecs/EcsLog.h"
#include "engine/ecs/EntityManager.h"
#include "engine/ecs/JobScheduler.h"

namespace engine {

namespace {
std::atomic<int> nextBufferId{1};
}

EntityCommandBuffer::EntityCommandBuffer() : id_(nextBufferId.fetch_add(1)) {}
EntityCommandBuffer::~EntityCommandBuffer() = default;

EntityCommandBuffer::ParallelWriter EntityCommandBuffer::AsParallelWriter() { return ParallelWriter(this); }

EntityCommandBuffer::SortKey EntityCommandBuffer::ParallelKey(int sortKey) {
    const JobKey& job = JobScheduler::CurrentKey();
    return SortKey{sortKey, job.Job, job.Chunk};
}

EntityCommandBuffer::Chain& EntityCommandBuffer::LocalChain() { return chains_.local(); }

Entity EntityCommandBuffer::MakePlaceholder() {
    const int k = nextPlaceholder_.fetch_add(1);
    return Entity{-(k + 1), id_};
}

Entity EntityCommandBuffer::RecordCreate(SortKey key, Entity templateEntity, bool instantiate) {
    if (instantiate && templateEntity == Entity::Null) {
        nullInstantiates_.fetch_add(1);
        EcsLog::Debug("Instantiate of a null template recorded nothing");
        return Entity::Null;
    }
    Chain& chain = ChainFor(key);
    Command c;
    c.Key = key;
    c.Sequence = chain.NextSequence++;
    c.Type = instantiate ? CommandType::Instantiate : CommandType::Create;
    c.Source = templateEntity;
    const Entity placeholder = MakePlaceholder();
    c.Placeholder = -placeholder.Index - 1;
    chain.Commands.push_back(c);
    return placeholder;
}

void EntityCommandBuffer::Record(SortKey key, CommandType type, Entity e, int typeId, const void* payload, uint32_t size) {
    Chain& chain = ChainFor(key);
    Command c;
    c.Key = key;
    c.Sequence = chain.NextSequence++;
    c.Type = type;
    c.TypeId = typeId;
    c.Target = e;
    if (size > 0) {
        c.PayloadOffset = static_cast<uint32_t>(chain.Payload.size());
        c.PayloadSize = size;
        chain.Payload.resize(chain.Payload.size() + size);
        std::memcpy(chain.Payload.data() + c.PayloadOffset, payload, size);
    }
    chain.Commands.push_back(c);
}

std::vector<std::byte>* EntityCommandBuffer::RecordBuffer(SortKey key, CommandType type, Entity e, int typeId) {
    Chain& chain = ChainFor(key);
    Command c;
    c.Key = key;
    c.Sequence = chain.NextSequence++;
    c.Type = type;
    c.TypeId = typeId;
    c.Target = e;
    c.BufferPayload = static_cast<int>(chain.Buffers.size());
    chain.Buffers.emplace_back();
    chain.Commands.push_back(c);
    return &chain.Buffers.back();
}

bool EntityCommandBuffer::IsEmpty() const { return CommandCount() == 0; }

int EntityCommandBuffer::CommandCount() const {
    size_t n = main_.Commands.size();
    for (const Chain& chain : chains_) n += chain.Commands.size();
    return static_cast<int>(n);
}

Entity EntityCommandBuffer::Resolve(Entity e, const std::vector<Entity>& created, bool& valid) const {
    valid = true;
    if (!e.IsPlaceholder()) return e;
    const int k = -e.Index - 1;
    if (e.Version != id_ || k >= static_cast<int>(created.size()) || created[static_cast<size_t>(k)] == Entity::Null) {
        valid = false;
        return Entity::Null;
    }
    return created[static_cast<size_t>(k)];
}

void EntityCommandBuffer::RemapFields(std::byte* data, size_t count, uint32_t stride, const std::vector<uint32_t>& offsets,
                                      const std::vector<Entity>& created) const {
    if (offsets.empty()) return;
    for (size_t i = 0; i < count; ++i) {
        for (uint32_t off : offsets) {
            std::byte* p = data + i * stride + off;
            Entity e;
            std::memcpy(&e, p, sizeof e);
            if (!e.IsPlaceholder()) continue;
            bool valid = false;
            e = Resolve(e, created, valid);
            std::memcpy(p, &e, sizeof e);
        }
    }
}

PlaybackResult EntityCommandBuffer::Playback(EntityManager& manager) {
    struct Ref {
        Command* C;
        Chain* Owner;
        int ChainIndex;
    };
    std::vector<Ref> order;
    order.reserve(static_cast<size_t>(CommandCount()));
    for (Command& c : main_.Commands) order.push_back(Ref{&c, &main_, 0});
    int chainIndex = 1;
    for (Chain& chain : chains_) {
        for (Command& c : chain.Commands) order.push_back(Ref{&c, &chain, chainIndex});
        ++chainIndex;
    }
    // One chain recorded in order needs no sort (the usual main-thread buffer).
    if (order.size() != main_.Commands.size())
        std::stable_sort(order.begin(), order.end(), [](const Ref& a, const Ref& b) {
        const SortKey& x = a.C->Key;
        const SortKey& y = b.C->Key;
        if (x.Key != y.Key) return x.Key < y.Key;
        if (x.Job != y.Job) return x.Job < y.Job;
        if (x.Chunk != y.Chunk) return x.Chunk < y.Chunk;
        if (a.ChainIndex != b.ChainIndex && a.C->Sequence == b.C->Sequence) return a.ChainIndex < b.ChainIndex;
        return a.C->Sequence < b.C->Sequence;
    });

    PlaybackResult result;
    result.NullInstantiates = nullInstantiates_.load();
    std::vector<Entity> created(static_cast<size_t>(nextPlaceholder_.load()), Entity::Null);
    std::vector<int> batchTypes;
    for (size_t at = 0; at < order.size(); ++at) {
        const Ref& ref = order[at];
        Command& c = *ref.C;
        bool valid = true;
        bool ok = true;
        switch (c.Type) {
            case CommandType::Create: {
                // The adds that directly follow a create go into the entity's final archetype at
                // once instead of moving it once per component.
                const Entity placeholder{-(c.Placeholder + 1), id_};
                size_t last = at;
                batchTypes.clear();
                while (last + 1 < order.size()) {
                    const Command& next = *order[last + 1].C;
                    if (next.Type != CommandType::Add || next.Target != placeholder) break;
                    batchTypes.push_back(next.TypeId);
                    ++last;
                }
                const Entity e = manager.CreateEntityWithTypes(batchTypes);
                created[static_cast<size_t>(c.Placeholder)] = e;
                for (size_t k = at + 1; k <= last; ++k) {
                    const Ref& add = order[k];
                    if (add.C->PayloadSize == 0) continue;
                    const ComponentTypeInfo& info = ComponentTypes::Get(add.C->TypeId);
                    std::byte* payload = add.Owner->Payload.data() + add.C->PayloadOffset;
                    RemapFields(payload, 1, info.Size, info.EntityOffsets, created);
                    manager.SetComponentRaw(e, add.C->TypeId, payload);
                }
                result.Played += static_cast<int>(last - at);
                at = last;
                break;
            }
            case CommandType::Instantiate: {
                const Entity src = Resolve(c.Source, created, valid);
                ok = valid && manager.Exists(src);
                if (ok) created[static_cast<size_t>(c.Placeholder)] = manager.Instantiate(src);
                break;
            }
            case CommandType::Destroy: {
                const Entity t = Resolve(c.Target, created, valid);
                ok = valid && manager.DestroyEntity(t);
                break;
            }
            case CommandType::Add:
            case CommandType::Set: {
                const Entity t = Resolve(c.Target, created, valid);
                ok = valid && manager.Exists(t);
                if (!ok) break;
                const ComponentTypeInfo& info = ComponentTypes::Get(c.TypeId);
                std::byte* payload = c.PayloadSize ? ref.Owner->Payload.data() + c.PayloadOffset : nullptr;
                if (payload) RemapFields(payload, 1, info.Size, info.EntityOffsets, created);
                ok = c.Type == CommandType::Add ? manager.AddComponentRaw(t, c.TypeId, payload)
                                                : manager.SetComponentRaw(t, c.TypeId, payload);
                break;
            }
            case CommandType::Remove: {
                const Entity t = Resolve(c.Target, created, valid);
                ok = valid && manager.RemoveComponentRaw(t, c.TypeId);
                break;
            }
            case CommandType::AddBuffer: {
                const Entity t = Resolve(c.Target, created, valid);
                ok = valid && manager.Exists(t);
                if (!ok) break;
                const ComponentTypeInfo& info = ComponentTypes::Get(c.TypeId);
                std::vector<std::byte>& bytes = ref.Owner->Buffers[static_cast<size_t>(c.BufferPayload)];
                const size_t n = bytes.size() / info.ElementSize;
                RemapFields(bytes.data(), n, info.ElementSize, info.EntityOffsets, created);
                BufferHeader* h = manager.AddBufferRaw(t, c.TypeId);
                BufferStorage::Reserve(*h, static_cast<int>(n), info.ElementSize, info.ElementAlign);
                if (n) std::memcpy(h->Data, bytes.data(), n * info.ElementSize);
                h->Length = static_cast<int>(n);
                break;
            }
            case CommandType::Append: {
                const Entity t = Resolve(c.Target, created, valid);
                BufferHeader* h = valid ? manager.GetBufferRaw(t, c.TypeId) : nullptr;
                ok = h != nullptr;
                if (!ok) break;
                const ComponentTypeInfo& info = ComponentTypes::Get(c.TypeId);
                std::byte* payload = ref.Owner->Payload.data() + c.PayloadOffset;
                RemapFields(payload, 1, info.ElementSize, info.EntityOffsets, created);
                BufferStorage::Reserve(*h, h->Length + 1, info.ElementSize, info.ElementAlign);
                std::memcpy(h->Data + static_cast<size_t>(h->Length) * info.ElementSize, payload, info.ElementSize);
                ++h->Length;
                break;
            }
        }
        if (ok) {
            ++result.Played;
        } else {
            ++result.Skipped;
        }
    }
    if (result.Skipped > 0) {
        EcsLog::Debug("command buffer playback skipped " + std::to_string(result.Skipped) +
                      " commands on entities or components that do not exist");
    }
    manager.Stats().SkippedCommands += result.Skipped;
    manager.Stats().NullInstantiates += result.NullInstantiates;
    chains_.clear();
    main_ = Chain{};
    nextPlaceholder_.store(0);
    nullInstantiates_.store(0);
    return result;
}

}  // namespace engine
