#pragma once
#include <cstddef>
#include <vector>

class ListFilterUtil {
public:
    // Removes every null item, walking from the last index to the first.
    template <class T>
    static void RemoveNullItems(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i] == nullptr) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
};
