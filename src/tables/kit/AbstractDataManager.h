#pragma once
// Authoring-side manager of one table: builds the keyed rows from an array of JSON twins and
// serves them by key. T is the manager type itself (its name goes into the messages), J the twin,
// E the record and K the key. Failures are DataTableException; only Get and duplicate keys fail.
// Like the kit's other managers it is a kit singleton over T: one in the scene, found or made by
// Instance; a plain object of it (the table tool's) builds and serves rows all the same.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/kit/MonoSingleton.h"
#include "tables/IDataRow.h"
#include "tables/TableTraits.h"
#include "tables/kit/DataTableException.h"
#include "tables/kit/KitTypeName.h"

namespace OstraKit {

template <class T, class J, class E, class K>
    requires Ostra79::IDataRow<E, J, K>
class AbstractDataManager : public MonoSingleton<T> {
public:
    void Build(const std::vector<J>& datas) {
        objectList.emplace();
        objectDic.emplace();
        for (const J& data : datas) {
            E row;
            row.SetData(data);
            Add(row);
        }
    }

    // The row stays in the list even when its key is a duplicate; the dictionary keeps the first.
    virtual void Add(const E& row) {
        if (!objectList) {
            objectList.emplace();
            objectDic.emplace();
        }
        objectList->push_back(row);
        const K key = row.GetKey();
        if (objectDic->contains(key)) {
            throw DataTableException("[" + ShortTypeName<T>() + "] 이미 정의된 ID:" + KeyText(key) + " 입니다.");
        }
        objectDic->emplace(key, objectList->size() - 1);
    }

    virtual bool Contains(const K& key) const { return objectDic && objectDic->contains(key); }

    virtual int Count() const { return objectList ? static_cast<int>(objectList->size()) : 0; }

    virtual const E& Get(const K& key) const {
        if (!objectDic) {
            throw DataTableException("아직 초기화 되지 않았습니다." + ShortTypeName<T>());
        }
        auto it = objectDic->find(key);
        if (it == objectDic->end()) {
            throw DataTableException("[" + ShortTypeName<T>() + "] 정의되지 않은 id:" + KeyText(key) + " 입니다.");
        }
        return (*objectList)[it->second];
    }

    // Empty before the first Build.
    virtual const std::vector<E>& GetList() const {
        static const std::vector<E> none;
        return objectList ? *objectList : none;
    }

    // The first row whose member `memberName` equals value (same type only, as the value's own
    // equality would have it), or nullptr.
    template <class Q>
    const E* FindFirst(const Q& value, std::string_view memberName) const {
        for (const E& row : GetList()) {
            if (MemberEquals(row, value, memberName)) {
                return &row;
            }
        }
        return nullptr;
    }

    template <class Q>
    std::vector<E> FindAll(const Q& value, std::string_view memberName) const {
        std::vector<E> found;
        for (const E& row : GetList()) {
            if (MemberEquals(row, value, memberName)) {
                found.push_back(row);
            }
        }
        return found;
    }

protected:
    std::optional<std::vector<E>> objectList;
    std::optional<std::map<K, std::size_t>> objectDic;  // key -> position in objectList

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_arithmetic_v<K>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }

    template <class Q>
    static bool MemberEquals(const E& row, const Q& value, std::string_view memberName) {
        bool equal = false;
        Ostra79::ForEachField<E>([&](const auto& field) {
            using V = typename std::remove_cvref_t<decltype(field)>::Value;
            if (field.Name != memberName) {
                return;
            }
            const V& member = row.*(field.template MemberOf<E>());
            if constexpr (std::is_same_v<std::decay_t<Q>, V>) {
                equal = member == value;
            } else if constexpr (std::is_same_v<V, std::string> && std::is_convertible_v<const Q&, std::string_view>) {
                equal = member == std::string_view(value);
            }
        });
        return equal;
    }
};

}  // namespace OstraKit
