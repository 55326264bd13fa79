#pragma once

#include "abi/Property.h"
#include "variant/Variant.h"

namespace ovl {

/// `Invalid` for a code that is not one of the host's.
VariantType::value_type VariantTypeFromAPIPropertyType(uint64 code);

/// A copy of what the record describes; `Invalid` for an unknown code, and empty for a count of 0 or less. Raises
/// `Error` for a count that a vector or matrix cannot hold, and `APIError` when there are elements but no address.
Variant VariantFromAPIPropertyValue(const api_property_value& record);

/// Sets the code and the fields that it uses. The record points into `variant`, by `InternalBlockAddress`. A byte
/// array goes as a byte vector; a structured type raises `APIError` and leaves the record as it was.
void APIPropertyValueFromVariant(api_property_value& record, const Variant& variant);

} // namespace ovl
