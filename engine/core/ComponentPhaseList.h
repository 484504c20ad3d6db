#pragma once
// The components one scene phase calls, in scene order (object creation order, then attachment
// order). Entries are added when a component may have become callable and dropped lazily when a
// walk finds it no longer is, so switching objects on and off costs nothing until the next walk.
// A component added during a walk lands in its place: ahead of the walk it is still called in this
// pass, behind it it waits for the next, exactly as a walk over every object would have it; one on
// an object made during the walk waits for the next pass.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class ComponentPhaseList {
public:
    // Scene order key: the object's instance id, then the component's attachment order.
    static std::uint64_t Key(int objectId, int order) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(objectId)) << 32) |
               static_cast<std::uint32_t>(order);
    }

    void Add(std::uint64_t key, Component* c);
    void Remove(std::uint64_t key, const Component* c);
    void Clear();
    std::size_t size() const { return components_.size() + pending_.size() - holes_; }

    // Calls visit(c) for every entry with a key below `limit`, in key order; an entry is dropped when
    // visit returns false. Every entry there is when the walk starts must be below the limit.
    template <class Visit>
    void Walk(std::uint64_t limit, Visit&& visit) {
        Flush();
        walking_ = true;
        limit_ = limit;
        end_ = components_.size();
        for (cursor_ = 0; cursor_ < end_; ++cursor_) {
            Component* c = components_[cursor_];
            if (c == nullptr) continue;
            if (!visit(c)) {
                components_[cursor_] = nullptr;  // visit may have inserted before: cursor_ moved
                ++holes_;
            }
        }
        walking_ = false;
        if (holes_ > 0) Compact();
    }

private:
    struct Entry {
        std::uint64_t key;
        Component* component;
    };
    void Flush();
    void Compact();

    // Sorted by key, side by side so a walk reads only the components; null ones are holes.
    std::vector<std::uint64_t> keys_;
    std::vector<Component*> components_;
    std::vector<Entry> pending_;  // added outside a walk, merged before the next one
    std::vector<std::uint64_t> mergedKeys_;
    std::vector<Component*> mergedComponents_;
    std::size_t holes_ = 0;
    std::size_t cursor_ = 0;
    std::size_t end_ = 0;        // entries below the limit sit before end_
    std::uint64_t limit_ = 0;
    bool walking_ = false;
};

}  // namespace engine
