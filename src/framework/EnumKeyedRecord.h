#pragma once
// A record whose values arrive as a row of text cells addressed by the members of an enum: a
// member's value is the index of its cell. Typed readers parse a cell on first use and keep the
// value per cell, so later reads of the key are a map look-up (a cell changed afterwards keeps
// reading as its first value through the cached readers). Cells that do not parse read as 0; an
// index outside the row reads as an absent cell.
//
// Disposal follows the server records: Dispose() and destruction call Dispose(true), which releases
// the cells and caches once.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/CellNumberParser.h"

template <class TKey>
class EnumKeyedRecord {
    static_assert(std::is_enum_v<TKey>, "cells are addressed by an enum");

public:
    EnumKeyedRecord() = default;
    EnumKeyedRecord(const EnumKeyedRecord&) = default;
    EnumKeyedRecord& operator=(const EnumKeyedRecord&) = default;
    virtual ~EnumKeyedRecord() { Dispose(true); }

    void Dispose() { Dispose(true); }
    bool IsDisposed() const { return disposed_; }

    static int KeyToIndex(TKey key) { return static_cast<int>(key); }

    // Replaces the cells by `count` absent texts.
    void CreateCells(int count) {
        hasCells_ = true;
        cells_.assign(count > 0 ? static_cast<std::size_t>(count) : 0u, std::nullopt);
    }
    void SetCell(int index, std::string text) {
        if (!hasCells_ || !InRange(index)) return;
        cells_[static_cast<std::size_t>(index)] = std::move(text);
    }
    void SetCell(int index, int value) { SetCell(index, std::to_string(value)); }

    std::optional<std::string> GetText(TKey key) const { return GetText(KeyToIndex(key)); }
    std::optional<std::string> GetText(int index) const {
        if (!hasCells_ || !InRange(index)) return std::nullopt;
        return cells_[static_cast<std::size_t>(index)];
    }
    // The cell split at every ','; an absent cell gives no entries.
    std::vector<std::string> GetTextArray(TKey key) const { return SplitCell(KeyToIndex(key)); }
    std::vector<std::string> SplitCell(int index) const {
        std::vector<std::string> parts;
        const auto text = GetText(index);
        if (!text) return parts;
        for (const std::string_view part : SplitAtComma(*text)) parts.emplace_back(part);
        return parts;
    }

    int GetInt(TKey key) { return Cached(intCache_, KeyToIndex(key), [&](int i) { return ParseInt(i); }); }
    std::int64_t GetLong(TKey key) {
        return Cached(longCache_, KeyToIndex(key), [&](int i) { return ParseLong(i); });
    }
    float GetFloat(TKey key) { return Cached(floatCache_, KeyToIndex(key), [&](int i) { return ParseFloat(i); }); }

    int ParseInt(int index) const { return ParseIntText(GetText(index)); }
    std::int64_t ParseLong(int index) const {
        const auto text = GetText(index);
        return text ? CellNumberParser::ParseInt64(*text).value_or(0) : 0;
    }
    float ParseFloat(int index) const { return ParseFloatText(GetText(index)); }

    // Newly parsed arrays of the cell (not cached): one entry per ','-separated part.
    virtual std::vector<int> GetIntArray(TKey key) const { return GetIntArray(KeyToIndex(key)); }
    virtual std::vector<int> GetIntArray(int index) const { return ParseIntArray(index); }
    virtual int GetIntArrayItem(TKey key, int i) { return Item(GetCachedIntArray(KeyToIndex(key)), i); }
    int GetIntArrayLength(TKey key) { return static_cast<int>(GetCachedIntArray(KeyToIndex(key)).size()); }
    const std::vector<int>& GetCachedIntArray(int index) { return CacheIntArray(index); }

    virtual std::vector<float> GetFloatArray(TKey key) const { return GetFloatArray(KeyToIndex(key)); }
    virtual std::vector<float> GetFloatArray(int index) const { return ParseFloatArray(index); }
    virtual float GetFloatArrayItem(TKey key, int i) { return Item(GetCachedFloatArray(KeyToIndex(key)), i); }
    int GetFloatArrayLength(TKey key) { return static_cast<int>(GetCachedFloatArray(KeyToIndex(key)).size()); }
    const std::vector<float>& GetCachedFloatArray(TKey key) { return CacheFloatArray(KeyToIndex(key)); }
    const std::vector<float>& GetCachedFloatArray(int index) { return CacheFloatArray(index); }

    std::vector<int> ParseIntArray(int index) const {
        std::vector<int> values;
        for (const std::string& part : PartsOf(index)) values.push_back(ParseIntText(part));
        return values;
    }
    std::vector<float> ParseFloatArray(int index) const {
        std::vector<float> values;
        for (const std::string& part : PartsOf(index)) values.push_back(ParseFloatText(part));
        return values;
    }

protected:
    virtual void Dispose(bool disposing) {
        if (disposed_) return;
        if (disposing) {
            for (auto& cell : cells_) cell.reset();
            cells_.clear();
            hasCells_ = false;
            intArrayCache_.clear();
            intCache_.clear();
            floatCache_.clear();
            floatArrayCache_.clear();
            longCache_.clear();
        }
        disposed_ = true;
    }

private:
    bool InRange(int index) const { return index >= 0 && static_cast<std::size_t>(index) < cells_.size(); }

    static std::vector<std::string_view> SplitAtComma(std::string_view text) {
        std::vector<std::string_view> parts;
        std::size_t start = 0;
        while (true) {
            const std::size_t at = text.find(',', start);
            if (at == std::string_view::npos) {
                parts.push_back(text.substr(start));
                return parts;
            }
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }

    // An absent cell parses like an empty one: one part.
    std::vector<std::string> PartsOf(int index) const {
        const auto text = GetText(index);
        std::vector<std::string> parts;
        for (const std::string_view part : SplitAtComma(text ? std::string_view(*text) : std::string_view()))
            parts.emplace_back(part);
        return parts;
    }

    static int ParseIntText(const std::optional<std::string>& text) {
        return text ? CellNumberParser::ParseInt(*text).value_or(0) : 0;
    }
    static float ParseFloatText(const std::optional<std::string>& text) {
        return text ? CellNumberParser::ParseFloat(*text, false).value_or(0.0f) : 0.0f;
    }

    template <class V, class Parse>
    static V Cached(std::map<int, V>& cache, int index, Parse parse) {
        const auto it = cache.find(index);
        if (it != cache.end()) return it->second;
        return cache.emplace(index, parse(index)).first->second;
    }

    const std::vector<int>& CacheIntArray(int index) {
        auto it = intArrayCache_.find(index);
        if (it == intArrayCache_.end()) it = intArrayCache_.emplace(index, ParseIntArray(index)).first;
        return it->second;
    }
    const std::vector<float>& CacheFloatArray(int index) {
        auto it = floatArrayCache_.find(index);
        if (it == floatArrayCache_.end()) it = floatArrayCache_.emplace(index, ParseFloatArray(index)).first;
        return it->second;
    }

    // An entry past the end reads as 0.
    template <class V>
    static V Item(const std::vector<V>& values, int i) {
        return (i >= 0 && static_cast<std::size_t>(i) < values.size()) ? values[static_cast<std::size_t>(i)] : V{};
    }

    bool disposed_ = false;
    bool hasCells_ = false;
    std::vector<std::optional<std::string>> cells_;
    std::map<int, int> intCache_;
    std::map<int, std::int64_t> longCache_;
    std::map<int, float> floatCache_;
    std::map<int, std::vector<int>> intArrayCache_;
    std::map<int, std::vector<float>> floatArrayCache_;
};
