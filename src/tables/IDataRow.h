#pragma once
// A record that can be filled from its JSON twin J and that names its key of type K. Records are
// plain structs; the interface is a compile-time contract rather than a base class, so a record
// stays an aggregate that tests and builders can write with designated initialisers.
#include <concepts>

namespace Ostra79 {

template <class E, class J, class K>
concept IDataRow = std::default_initializable<E> && requires(E row, const E& constRow, const J& data) {
    row.SetData(data);
    { constRow.GetKey() } -> std::convertible_to<K>;
};

}  // namespace Ostra79
