/*
 * Keeps components sorted by key in two parallel arrays, so that a walk can go straight through
 * them. Outside a walk, additions collect in a pending list that Flush sorts and merges in one
 * pass; during a walk they go straight into the arrays, and the walk's position is corrected.
 * Removal only leaves a null hole, which keeps indexes steady until a merge or Compact closes it.
 */
#include "engine/core/ComponentPhaseList.h"

#include <algorithm>

namespace engine {

void ComponentPhaseList::Add(std::uint64_t key, Component* c) {
    if (!walking_) {
        pending_.push_back({key, c});
        return;
    }
    // Rare: a callback switched something on. Insert in place so the walk order stays the scene order.
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key);
    const std::size_t index = static_cast<std::size_t>(at - keys_.begin());
    keys_.insert(at, key);
    components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(index), c);
    // An insert at or before the current entry pushes that entry one to the right. With the cursor
    // at 3 and an insert at 2, the cursor moves to 4; otherwise the same component would be
    // visited twice.
    if (index <= cursor_) ++cursor_;
    // A key below the limit lands inside the part being walked, which grows by one. Other keys
    // land behind it and wait.
    if (key < limit_) ++end_;
}

void ComponentPhaseList::Remove(std::uint64_t key, const Component* c) {
    if (!walking_) Flush();  // a whole level destroyed right after it was built stays one merge
    const auto first = std::lower_bound(keys_.begin(), keys_.end(), key);
    for (std::size_t i = static_cast<std::size_t>(first - keys_.begin()); i < keys_.size() && keys_[i] == key; ++i) {
        if (components_[i] == c) {
            components_[i] = nullptr;
            ++holes_;
            return;
        }
    }
}

void ComponentPhaseList::Clear() {
    keys_.clear();
    components_.clear();
    pending_.clear();
    holes_ = 0;
}

void ComponentPhaseList::Flush() {
    if (pending_.empty()) {
        if (holes_ > 0) Compact();
        return;
    }
    std::stable_sort(pending_.begin(), pending_.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    mergedKeys_.clear();
    mergedComponents_.clear();
    mergedKeys_.reserve(keys_.size() + pending_.size());
    mergedComponents_.reserve(keys_.size() + pending_.size());
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < keys_.size() || j < pending_.size()) {
        // On equal keys the entry already listed goes first, and the stable sort keeps pending
        // ones in the order they were added.
        const bool takeOld = j == pending_.size() || (i < keys_.size() && !(pending_[j].key < keys_[i]));
        const std::uint64_t key = takeOld ? keys_[i] : pending_[j].key;
        Component* c = takeOld ? components_[i++] : pending_[j++].component;
        if (c == nullptr) continue;
        mergedKeys_.push_back(key);
        mergedComponents_.push_back(c);
    }
    // Swapping keeps both pairs of buffers allocated for the next merge.
    keys_.swap(mergedKeys_);
    components_.swap(mergedComponents_);
    pending_.clear();
    holes_ = 0;
}

void ComponentPhaseList::Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i] == nullptr) continue;
        keys_[out] = keys_[i];
        components_[out] = components_[i];
        ++out;
    }
    keys_.resize(out);
    components_.resize(out);
    holes_ = 0;
}

}  // namespace engine
