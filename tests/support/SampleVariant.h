#pragma once

#include "variant/Variant.h"

namespace ovl {

/// A value of the type with this code that is neither zero nor empty. The strings hold a number.
inline Variant SampleVariant(int type)
{
    const double elements[] = {1.5, -2, 3, 400, 5, 6e6};
    if (type == VariantType::Invalid)
        return {};
    if (Variant::IsScalarType(type))
        return Variant(-100.5).ToType(type);
    if (type <= VariantType::DRect)
        return Variant(DRect(1.5, -2, 3, 4)).ToType(type);
    if (type <= VariantType::ByteArray)
        return Variant(DMatrix(elements, 2, 3)).ToType(type);
    return (Variant::IsStringType(type) ? Variant(42) : Variant(StringKeyValue("key", "value"))).ToType(type);
}

} // namespace ovl
