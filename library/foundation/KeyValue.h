#pragma once

#include "foundation/String.h"

namespace ovl {

/// Ordered by key, then by value.
template <typename K, typename V>
struct KeyValue {
    K key;
    V value;

    KeyValue() = default;
    KeyValue(K key, V value = V()) : key(std::move(key)), value(std::move(value)) {}

    friend auto operator<=>(const KeyValue&, const KeyValue&) = default;
};

using StringKeyValue = KeyValue<String, String>;
using IsoStringKeyValue = KeyValue<IsoString, IsoString>;
using StringKeyValueList = Array<StringKeyValue>;
using IsoStringKeyValueList = Array<IsoStringKeyValue>;

} // namespace ovl
