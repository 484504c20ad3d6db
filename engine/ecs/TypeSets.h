#pragma once
// Ids for the fixed lists of types that code creates entities with (CreateEntity<A, B>()), so a
// manager finds the archetype of such a list by index instead of building and sorting a vector of
// type ids for every entity. Ids only identify lists inside one process.
#include <vector>

namespace engine {

class TypeSets {
public:
    // The same id for the same types in any order or with repeats.
    static int Register(std::vector<int> typeIds);
    // The sorted types of a list without repeats.
    static std::vector<int> Types(int setId);
    // Where a type of the list stands among its sorted types (an archetype's column), -1 if absent.
    static int PositionOf(int setId, int typeId);
};

}  // namespace engine
