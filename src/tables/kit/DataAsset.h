/*
 * Turns sheet text into typed rows behind one virtual interface, so callers can load or clear an
 * asset without knowing its row type. Both row-holding forms parse through SheetJsonText::ToRows.
 * The unkeyed form just stores the result, while the keyed form also indexes it and rejects
 * duplicates.
 */
#pragma once
// Authoring-side table assets: the rows of one sheet as read from its text.
//   DataAsset<>        the abstract base with the sheet-source settings;
//   DataAsset<T>       the form every table asset takes: an array of JSON twins;
//   DataAsset<T, J, K> a keyed asset of records (no table of the game uses it).
// Reading failures and duplicate keys are DataTableException.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/IDataRow.h"
#include "tables/kit/DataAssetEnums.h"
#include "tables/kit/DataTableException.h"
#include "tables/kit/KitTypeName.h"
#include "tables/kit/SheetJsonText.h"

namespace OstraKit {

// Only zero, one or three arguments have a definition; any other count fails to compile.
template <class... Ts>
class DataAsset;

template <>
class DataAsset<> {
public:
    virtual ~DataAsset() = default;

    virtual void LoadFromText(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) = 0;
    virtual void Clear() = 0;

    std::string key;
    DataSourceType sourceType = DataSourceType::TEXT;
    std::string googleSheet;
    SheetCellDetectMode googleSheetCellDetectMode = SheetCellDetectMode::MANUAL;
    std::string googleSheetStartCell;
    std::string googleSheetEndCell;
};

template <class T>
class DataAsset<T> : public DataAsset<> {
public:
    void LoadFromText(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) override {
        // The assignment happens after parsing, so if ToRows throws, the earlier rows stay in
        // place.
        datas = SheetJsonText::ToRows<T>(text, format, conversion);
    }
    void Clear() override { datas.reset(); }

    const std::optional<std::vector<T>>& GetDatas() const { return datas; }
    void SetDatas(std::vector<T> rows) { datas = std::move(rows); }

protected:
    // No value means not loaded or cleared, which differs from a loaded sheet with no rows, an
    // empty vector.
    std::optional<std::vector<T>> datas;
};

template <class T, class J, class K>
    requires Ostra79::IDataRow<T, J, K>
class DataAsset<T, J, K> : public DataAsset<> {
public:
    void LoadFromText(std::string_view text, TableTextFormat format, KeyCaseConversion conversion) override {
        SetRows(SheetJsonText::ToRows<T>(text, format, conversion));
    }

    // Replaces all rows, then indexes them. Keys 5, 7, 5 list three rows, map 5 to 0 and 7 to 1,
    // and throw at position 2; the full list and partial map remain after the throw.
    virtual void SetRows(const std::vector<T>& rows) {
        _objectList.emplace();
        for (const T& row : rows) {
            _objectList->push_back(row);
        }
        _objectDic.emplace();
        for (std::size_t i = 0; i < _objectList->size(); ++i) {
            const K rowKey = (*_objectList)[i].GetKey();
            if (_objectDic->contains(rowKey)) {
                // std::to_string limits K to numeric key types.
                throw DataTableException("[" + ShortTypeName(typeid(*this)) + "] 이미 정의된 ID:" + std::to_string(rowKey) + " 입니다.");
            }
            _objectDic->emplace(rowKey, i);
        }
    }

    void Clear() override {
        _objectList.reset();
        _objectDic.reset();
    }

    const std::vector<T>& GetList() const {
        static const std::vector<T> none;
        return _objectList ? *_objectList : none;
    }
    const T* GetAt(int position) const {
        if (!_objectList || position < 0 || static_cast<std::size_t>(position) >= _objectList->size()) {
            return nullptr;
        }
        return &(*_objectList)[static_cast<std::size_t>(position)];
    }
    // Returns null for an unknown key or an unloaded asset. The pointer refers into the list, so
    // it is valid only until the next SetRows or Clear.
    const T* GetByKey(const K& rowKey) const {
        if (!_objectDic) {
            return nullptr;
        }
        auto it = _objectDic->find(rowKey);
        return it == _objectDic->end() ? nullptr : &(*_objectList)[it->second];
    }

protected:
    std::optional<std::vector<T>> _objectList;
    std::optional<std::map<K, std::size_t>> _objectDic;  // key -> position in _objectList
};

}  // namespace OstraKit
