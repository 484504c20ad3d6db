#pragma once
// One loaded table: its rows in table order (the order of the table file) and a dictionary from
// index to row. Rows never change after loading, so references into a table stay valid for its life.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Ostra79 {

template <class T>
class DataTable {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    // Adds the row under its key; false (and nothing added) when the key is already there.
    bool Add(int key, T row) {
        if (positions_.contains(key)) {
            return false;
        }
        positions_.emplace(key, rows_.size());
        rows_.push_back(std::move(row));
        return true;
    }

    // The row under the index, or nullptr.
    const T* Find(int index) const {
        auto it = positions_.find(index);
        return it == positions_.end() ? nullptr : &rows_[it->second];
    }
    bool Contains(int index) const { return positions_.contains(index); }
    std::size_t Count() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    void Clear() {
        rows_.clear();
        positions_.clear();
    }

    // Table order.
    const std::vector<T>& Rows() const { return rows_; }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

    // The first row in table order that satisfies pred, or nullptr.
    template <class Pred>
    const T* FindFirst(Pred&& pred) const {
        for (const T& row : rows_) {
            if (pred(row)) {
                return &row;
            }
        }
        return nullptr;
    }

private:
    std::vector<T> rows_;
    std::unordered_map<int, std::size_t> positions_;
};

}  // namespace Ostra79
