#pragma once
// Lets go of what a component's fields hold when it is destroyed. Each class that derives from
// BaseMonoBehaviour hands its fields, in declaration order, to the releaser:
//   - a collection with clear() (vectors, lists, maps, sets) is emptied;
//   - a fixed array has its elements reset to their default values;
//   - a shared collection (std::shared_ptr) is emptied first, so every other holder sees it empty,
//     and then the pointer is dropped; a shared queue or stack (no clear()) is only dropped;
//   - pointers become null, texts empty, enums 0, structures their default value;
//   - plain numbers and flags (int, float, bool, char ...) keep their values.
#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

class FieldReleaser {
public:
    template <class... Fields>
    void operator()(Fields&... fields) {
        (Release(fields), ...);
    }

    template <class T>
    static void Release(T& field) {
        if constexpr (std::is_arithmetic_v<T>) {
            // kept
        } else if constexpr (std::is_enum_v<T>) {
            field = T{};
        } else if constexpr (std::is_pointer_v<T>) {
            field = nullptr;
        } else if constexpr (IsSharedPtr<T>::value) {
            if (field) EmptyCollection(*field);
            field.reset();
        } else if constexpr (HasClear<T>::value) {
            field.clear();
        } else if constexpr (IsStdArray<T>::value) {
            field.fill(typename T::value_type{});
        } else {
            field = T{};
        }
    }

private:
    template <class T, class = void>
    struct HasClear : std::false_type {};
    template <class T>
    struct HasClear<T, std::void_t<decltype(std::declval<T&>().clear())>> : std::true_type {};

    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    template <class T>
    struct IsStdArray : std::false_type {};
    template <class T, std::size_t N>
    struct IsStdArray<std::array<T, N>> : std::true_type {};

    template <class C>
    static void EmptyCollection(C& collection) {
        if constexpr (HasClear<C>::value) {
            collection.clear();
        } else if constexpr (IsStdArray<C>::value) {
            collection.fill(typename C::value_type{});
        }
    }
};
