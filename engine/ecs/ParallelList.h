#pragma once
// A list that parallel jobs append to without locks and without a fixed capacity (it grows).
// Like command buffers, each value carries a sort key; ToVector() returns the values ordered by
// (sort key, job and chunk that appended it, order of appending), so the result is the same for
// any number of workers. Clear() empties it for the next use.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <tbb/enumerable_thread_specific.h>

#include "engine/ecs/JobScheduler.h"

namespace engine {

template <class T>
class ParallelList {
public:
    void Append(int sortKey, const T& value) {
        Local& local = locals_.local();
        const JobKey& job = JobScheduler::CurrentKey();
        local.Items.push_back(Item{sortKey, job.Job, job.Chunk, local.Next++, value});
    }

    std::vector<T> ToVector() const {
        std::vector<const Item*> all;
        for (const Local& local : locals_)
            for (const Item& item : local.Items) all.push_back(&item);
        std::stable_sort(all.begin(), all.end(), [](const Item* a, const Item* b) {
            if (a->Key != b->Key) return a->Key < b->Key;
            if (a->Job != b->Job) return a->Job < b->Job;
            if (a->Chunk != b->Chunk) return a->Chunk < b->Chunk;
            return a->Sequence < b->Sequence;
        });
        std::vector<T> out;
        out.reserve(all.size());
        for (const Item* item : all) out.push_back(item->Value);
        return out;
    }

    int Count() const {
        size_t n = 0;
        for (const Local& local : locals_) n += local.Items.size();
        return static_cast<int>(n);
    }

    void Clear() {
        for (Local& local : locals_) {
            local.Items.clear();
            local.Next = 0;
        }
    }

private:
    struct Item {
        int Key;
        int Job;
        int Chunk;
        uint32_t Sequence;
        T Value;
    };
    struct Local {
        std::vector<Item> Items;
        uint32_t Next = 0;
    };
    tbb::enumerable_thread_specific<Local> locals_;
};

}  // namespace engine
