#pragma once
// Queries: the entities whose archetype has every `With` type and no `Without` type (and one of
// the `WithAny` types when any are given); templates are never seen unless IncludePrefab() is set.
// Order is fixed: chunks in creation order, entities in chunk order, so the same operations give
// the same order. Structural changes are not allowed while a query iterates (use a command buffer).
//
// ForEach/ScheduleParallel call a function once per entity. Its parameters may be, in any order:
//   T& (read-write component), const T& or T (read-only component), DynamicBuffer<T>, Entity,
//   ForEachIndex (chunk index = sort key of the job, index in chunk, index of the entity in the query).
#include <atomic>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/ecs/Archetype.h"
#include "engine/ecs/ComponentType.h"
#include "engine/ecs/DynamicBuffer.h"
#include "engine/ecs/EcsLog.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/JobScheduler.h"
#include "engine/ecs/ChunkView.h"
#include "engine/ecs/QueryData.h"
#include "engine/ecs/QueryDesc.h"

namespace engine {

class EntityManager;

namespace detail {

template <class F>
struct CallTraits : CallTraits<decltype(&std::remove_cvref_t<F>::operator())> {};
template <class C, class R, class... A>
struct CallTraits<R (C::*)(A...) const> {
    using Args = std::tuple<A...>;
    static constexpr bool IsConst = true;
};
template <class C, class R, class... A>
struct CallTraits<R (C::*)(A...)> {
    using Args = std::tuple<A...>;
    static constexpr bool IsConst = false;
};
template <class R, class... A>
struct CallTraits<R (*)(A...)> {
    using Args = std::tuple<A...>;
    static constexpr bool IsConst = true;
};

template <class T>
struct IsDynamicBuffer : std::false_type {};
template <class T>
struct IsDynamicBuffer<DynamicBuffer<T>> : std::true_type {
    using Element = T;
};

// Supplies one parameter of a ForEach function from a chunk.
template <class P>
struct ParamFetch {
    using V = std::remove_cvref_t<P>;

    static constexpr bool IsEntity = std::is_same_v<V, Entity>;
    static constexpr bool IsIndex = std::is_same_v<V, ForEachIndex>;
    static constexpr bool IsBuffer = IsDynamicBuffer<V>::value;

    void* base = nullptr;
    int chunkIndex = 0;
    int firstInQuery = 0;

    static int TypeId() {
        if constexpr (IsBuffer) {
            return ComponentTypes::BufferId<typename IsDynamicBuffer<V>::Element>();
        } else {
            return ComponentTypes::Id<V>();
        }
    }

    bool Bind(Chunk& chunk, int ci, int first) {
        chunkIndex = ci;
        firstInQuery = first;
        if constexpr (IsEntity) {
            base = chunk.Entities();
            return true;
        } else if constexpr (IsIndex) {
            return true;
        } else if constexpr (!IsBuffer && std::is_empty_v<V>) {
            return chunk.Owner->Has(TypeId());
        } else {
            const int col = chunk.Owner->ColumnOf(TypeId());
            if (col < 0) return false;
            base = chunk.Owner->ColumnData(chunk, col);
            return true;
        }
    }

    decltype(auto) Get(int i) const {
        if constexpr (IsEntity) {
            return static_cast<const Entity*>(base)[i];
        } else if constexpr (IsIndex) {
            return ForEachIndex{chunkIndex, i, firstInQuery + i};
        } else if constexpr (IsBuffer) {
            return V(static_cast<BufferHeader*>(base) + i);
        } else if constexpr (std::is_empty_v<V>) {
            static V tag{};
            return static_cast<P>(tag);
        } else if constexpr (std::is_lvalue_reference_v<P>) {
            return static_cast<P>(static_cast<V*>(base)[i]);
        } else {
            return static_cast<const V&>(static_cast<V*>(base)[i]);
        }
    }
};

// Each column of a chunk is a short array, so the hardware prefetcher starts cold at every chunk;
// touching the heads of the next chunk's columns while this one runs hides that start.
inline void PrefetchColumnHeads(const Chunk& c) {
    const Archetype& a = *c.Owner;
    for (int col = 0; col < static_cast<int>(a.Types().size()); ++col) {
        if (a.ColumnSize(col) == 0) continue;
        const std::byte* p = a.ColumnData(c, col);
        for (int line = 0; line < 4; ++line) __builtin_prefetch(p + line * 64, 1, 3);
    }
}

template <class F, class Tuple>
struct ChunkRunner;

template <class F, class... P>
struct ChunkRunner<F, std::tuple<P...>> {
    // Returns false when the chunk lacks a component the function takes.
    static bool Run(F& f, Chunk& chunk, int chunkIndex, int firstInQuery) { return Run(f, chunk, chunkIndex, firstInQuery, 0, chunk.Count); }
    // Entities [begin, end) of the chunk only.
    static bool Run(F& f, Chunk& chunk, int chunkIndex, int firstInQuery, int begin, int end) {
        std::tuple<ParamFetch<P>...> fetch;
        const bool ok = std::apply([&](auto&... p) { return (p.Bind(chunk, chunkIndex, firstInQuery) && ... && true); }, fetch);
        if (!ok) return false;
        if constexpr (CallTraits<F>::IsConst && std::is_trivially_copyable_v<std::remove_const_t<F>>) {
            // The function goes in by value: its captured values become the loop's own locals,
            // which writes to components cannot touch, so they stay in registers.
            std::apply([&](const auto&... p) { RunLoop<std::remove_const_t<F>>(f, begin, end, p...); }, fetch);
        } else {
            // A function with state of its own (mutable) keeps it across entities and chunks.
            std::apply([&](const auto&... p) { RunLoop<F&>(f, begin, end, p...); }, fetch);
        }
        return true;
    }

    // The fetchers arrive by value too: the loop works on local pointers the compiler knows are
    // not changed by the writes of the function. G is the function's type (a copy) or a reference.
    template <class G, class... Fetch>
    static void RunLoop(G f, int begin, int end, Fetch... fetch) {
        for (int i = begin; i < end; ++i) {
            f(fetch.Get(i)...);
        }
    }
};

}  // namespace detail

class EntityQuery {
public:
    EntityQuery() = default;
    EntityQuery(EntityManager* manager, QueryData* data) : manager_(manager), data_(data) {}

    bool IsValid() const { return data_ != nullptr; }
    int CalculateEntityCount() const;
    bool IsEmpty() const { return CalculateEntityCount() == 0; }
    std::vector<Entity> ToEntityArray() const;
    template <class T>
    std::vector<T> ToComponentDataArray() const {
        std::vector<T> out;
        ForEachChunk([&](const ChunkView& c) {
            const T* data = c.Components<T>();
            if (data) out.insert(out.end(), data, data + c.Count());
        });
        return out;
    }

    // Chunks in query order (creation order), empty ones included, so a chunk's index is stable
    // between calls without structural changes.
    const std::vector<Chunk*>& Chunks() const;
    EntityManager& Manager() const { return *manager_; }
    QueryData* Data() const { return data_; }

    // Calls f(ChunkView) for each non-empty chunk, on the calling thread.
    template <class F>
    void ForEachChunk(F&& f) const {
        const auto& chunks = Chunks();
        int first = 0;
        for (size_t ci = 0; ci < chunks.size(); ++ci) {
            if (chunks[ci]->Count == 0) continue;
            f(ChunkView(chunks[ci], static_cast<int>(ci), first));
            first += chunks[ci]->Count;
        }
    }

    // Calls f(ChunkView) for each non-empty chunk on the workers and waits.
    template <class F>
    void ScheduleParallelChunks(F&& f) const {
        const auto& chunks = Chunks();
        const std::vector<int>& firsts = ChunkFirsts();
        Scheduler().ParallelFor(static_cast<int>(chunks.size()), [&](int ci) {
            Chunk* c = chunks[static_cast<size_t>(ci)];
            if (c->Count == 0) return;
            f(ChunkView(c, ci, firsts[static_cast<size_t>(ci)]));
        });
    }

    // Per entity, on the calling thread.
    template <class F>
    void ForEach(F&& f) const {
        using Runner = detail::ChunkRunner<std::remove_reference_t<F>, typename detail::CallTraits<F>::Args>;
        const auto& chunks = Chunks();
        int first = 0;
        for (size_t ci = 0; ci < chunks.size(); ++ci) {
            Chunk* c = chunks[ci];
            if (c->Count == 0) continue;
            if (ci + 1 < chunks.size()) detail::PrefetchColumnHeads(*chunks[ci + 1]);
            if (!Runner::Run(f, *c, static_cast<int>(ci), first)) {
                ReportMissing();
                return;
            }
            first += c->Count;
        }
    }

    // Per entity, partitioned over the workers by pieces of at most PieceEntities entities of one
    // chunk (a large chunk would otherwise keep one worker busy while the others wait); returns
    // when every piece is done. The function must write only the entity it is given (and command
    // buffers through sort keys). Pieces run in query order as far as anything recorded can tell:
    // the records of a job are ordered by piece, and a chunk's pieces follow its entities.
    template <class F>
    void ScheduleParallel(F&& f) const {
        using Runner = detail::ChunkRunner<std::remove_reference_t<F>, typename detail::CallTraits<F>::Args>;
        const auto& chunks = Chunks();
        const std::vector<int>& firsts = ChunkFirsts();
        const std::vector<QueryData::Piece>& pieces = Pieces();
        std::atomic<bool> missing{false};
        Scheduler().ParallelFor(static_cast<int>(pieces.size()), [&](int pi) {
            const QueryData::Piece& p = pieces[static_cast<size_t>(pi)];
            Chunk* c = chunks[static_cast<size_t>(p.Chunk)];
            const int first = firsts[static_cast<size_t>(p.Chunk)];
            bool ok;
            if constexpr (std::is_trivially_copyable_v<std::remove_cvref_t<F>>) {
                // Each piece gets its own copy of the job, as a worker would: no shared mutable state.
                std::remove_cvref_t<F> local = f;
                ok = detail::ChunkRunner<std::remove_cvref_t<F>, typename detail::CallTraits<F>::Args>::Run(
                    local, *c, p.Chunk, first, p.Begin, p.End);
            } else {
                ok = Runner::Run(f, *c, p.Chunk, first, p.Begin, p.End);
            }
            if (!ok) missing = true;
        });
        if (missing) ReportMissing();
    }

    static constexpr int PieceEntities = 256;

private:
    JobScheduler& Scheduler() const;
    // Index in the query of each chunk's first entity, in storage the query keeps.
    const std::vector<int>& ChunkFirsts() const;
    // The non-empty chunks cut into pieces of at most PieceEntities entities, in query order.
    const std::vector<QueryData::Piece>& Pieces() const;
    void ReportMissing() const;

    EntityManager* manager_ = nullptr;
    QueryData* data_ = nullptr;
};

}  // namespace engine
