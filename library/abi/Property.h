#pragma once

#include "abi/Types.h"

/// A typed value, such as a view's property, on its way to or from the host. It owns nothing.
struct api_property_value {
    /// A scalar in place, by its type; otherwise the address of a complex number's two parts, or of the first element
    /// of a vector, a row-major matrix or a string.
    union {
        ovl::abi::Bool boolValue;
        ovl::abi::int64 int64Value; ///< Narrower integers take the first bytes.
        float floatValue;
        double doubleValue;
        void* blockValue;
    } data;
    ovl::abi::int64 count; ///< The length of a vector or string, or the columns of a matrix.
    ovl::abi::int64 rows;  ///< Of a matrix.
    ovl::abi::uint64 reserved[2];
    ovl::abi::uint64 type; ///< An `ovl::abi::PropertyType`.
};

static_assert(sizeof(api_property_value) == 48 && offsetof(api_property_value, count) == 8 &&
              offsetof(api_property_value, rows) == 16 && offsetof(api_property_value, type) == 40);

/// A vector's code is the width of an element (of one part, if complex) combined with at most one kind; signed
/// integers have none. A matrix's code is that of the vector shifted left by `matrixShift`.
namespace ovl::abi::PropertyType {

enum value_type : uint64 {
    Invalid = 0,
    Bool = 0x1,
    Int8 = 0x10,
    Int16 = 0x20,
    Int32 = 0x40,
    Int64 = 0x80,
    UInt8 = 0x100,
    UInt16 = 0x200,
    UInt32 = 0x400,
    UInt64 = 0x800,
    Float = 0x4000,
    Double = 0x8000,

    Vector8 = 0x10000,
    Vector16 = 0x20000,
    Vector32 = 0x40000,
    Vector64 = 0x80000,
    UnsignedVector = 0x100000,
    FloatVector = 0x200000,
    ComplexVector = 0x400000,

    IsoString = 0x100000000,
    String = 0x200000000,
    FComplex = 0x4000000000,
    DComplex = 0x8000000000,
};

inline constexpr int matrixShift = 8;

} // namespace ovl::abi::PropertyType
