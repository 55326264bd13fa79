/*
 * Translates property records of the host into variants and back. `HostCode` alone states which
 * code belongs to which type, and the reverse direction searches it, so the two cannot disagree.
 * Reading turns the code into a type, and `VisitType` then selects the `Read` that copies the
 * data. Writing stores a scalar in the record itself and the address of anything larger, then the
 * dimensions and the code.
 */
#include "variant/PropertyBridge.h"

#include "host/APIError.h"
#include "variant/Categories.h"

#include <cstring>

namespace ovl {

using namespace held;

namespace {

namespace Code = abi::PropertyType;

// The element size scales the code and a flag tells the kind: 16-bit integers give `Vector8` * 2.
// A complex element counts by one part, so single precision gives `Vector8` * 4 with the complex
// flag. Signed integers add no flag, which relies on `Invalid` being 0.
template <typename T>
constexpr uint64 VectorCode()
{
    if constexpr (isComplex<T>)
        return Code::Vector8 * sizeof(typename T::component) | Code::ComplexVector;
    else if constexpr (std::floating_point<T>)
        return Code::Vector8 * sizeof(T) | Code::FloatVector;
    else
        return Code::Vector8 * sizeof(T) | (std::is_unsigned_v<T> ? Code::UnsignedVector : Code::Invalid);
}

/// The host's code for a `T`, or `Invalid`.
template <typename T>
constexpr uint64 HostCode(As<T>)
{
    // In the order of `VariantType`.
    constexpr uint64 numbers[] = {Code::Invalid, Code::Bool,   Code::Int8,     Code::Int16,   Code::Int32,
                                  Code::Int64,   Code::UInt8,  Code::UInt16,   Code::UInt32,  Code::UInt64,
                                  Code::Float,   Code::Double, Code::FComplex, Code::DComplex};
    // `Number` keeps the index inside the table. A matrix has the code of a vector of its
    // elements, shifted left by `matrixShift`.
    if constexpr (Number<T>)
        return numbers[variantTypeOf<T>];
    else if constexpr (Vector<T>)
        return VectorCode<typename T::value_type>();
    else if constexpr (Matrix<T>)
        return VectorCode<typename T::value_type>() << Code::matrixShift;
    else if constexpr (Text<T>)
        return std::same_as<T, String> ? Code::String : Code::IsoString;
    else
        return std::same_as<T, ByteArray> ? VectorCode<uint8>() : Code::Invalid;
}

// `Invalid` and unknown types arrive as `std::monostate`, which fits no category and so yields
// `Invalid`.
uint64 HostCode(int type)
{
    return VisitType(type, [](auto as) { return HostCode(as); });
}

// To be called only once the record is known to have elements, because an empty one may carry a
// null address.
template <typename T>
const T* BlockOf(const api_property_value& record)
{
    if (!record.data.blockValue)
        throw APIError("VariantFromAPIPropertyValue(): Null data pointer");
    return static_cast<const T*>(record.data.blockValue);
}

template <typename T>
Variant Read(const api_property_value& record, As<T>)
{
    if constexpr (std::same_as<T, bool>)
        return record.data.boolValue != 0;
    else if constexpr (Scalar<T>) {
        // A scalar lies at the start of the data, and only its own size is read: one byte for an
        // 8-bit integer, eight for a double.
        T value;
        std::memcpy(&value, &record.data, sizeof value);
        return value;
    } else if constexpr (ComplexNumber<T>)
        return *BlockOf<T>(record);
    else if constexpr (Vector<T> || Matrix<T> || Text<T>) {
        // The result is an empty `T`, not an `Invalid` variant, so the type survives. For a
        // matrix, `count` is the number of columns.
        if (record.count <= 0 || (Matrix<T> && record.rows <= 0))
            return T();
        // Only the type of this expression is used; no `T` is made.
        const auto* block = BlockOf<std::remove_cvref_t<decltype(*T().Begin())>>(record);
        if constexpr (Vector<T>)
            return T(block, CheckedLength(record.count));
        else if constexpr (Matrix<T>)
            return T(block, CheckedLength(record.rows), CheckedLength(record.count));
        else {
            T text; // not from pointer and count, which would end at a NUL
            text.SetLength(record.count);
            std::copy_n(block, record.count, text.Begin());
            return text;
        }
    } else
        return {};
}

} // namespace

// Types without a code, such as points, answer `Invalid` here and could match only 0, which the
// first step has already taken.
VariantType::value_type VariantTypeFromAPIPropertyType(uint64 code)
{
    // The first match: `Invalid` for 0, and the byte vector rather than the byte array.
    for (int type = VariantType::Invalid; type <= VariantType::IsoString; ++type)
        if (HostCode(type) == code)
            return VariantType::value_type(type);
    return VariantType::Invalid;
}

Variant VariantFromAPIPropertyValue(const api_property_value& record)
{
    return VisitType(VariantTypeFromAPIPropertyType(record.type), [&](auto as) { return Read(record, as); });
}

void APIPropertyValueFromVariant(api_property_value& record, const Variant& variant)
{
    const int type = variant.Type();
    // Refused before the first write, so that a failure cannot leave a half-filled record.
    if (Variant::IsStructuredType(type))
        throw APIError(
            String().Format("APIPropertyValueFromVariant(): Unsupported data type '%s'", Variant::TypeAsString(type)));

    // Complex numbers take the last branch and go by address like the containers, just as `Read`
    // expects them.
    if (type == VariantType::Invalid)
        record.data.int64Value = 0;
    else if (type == VariantType::Bool)
        record.data.boolValue = variant.ToBool();
    else if (Variant::IsScalarType(type))
        std::memcpy(&record.data, variant.InternalBlockAddress(), variant.BlockSize());
    else
        record.data.blockValue = variant.InternalBlockAddress();

    // Counted in elements, not bytes: a `String` of 5 units gives 5, without its terminator.
    if (Variant::IsVectorType(type))
        record.count = variant.VectorLength();
    else if (Variant::IsMatrixType(type)) {
        // The width is the number of columns: a matrix of 2 rows and 3 columns gives a count of 3
        // and 2 rows.
        const Rect dimensions = variant.MatrixDimensions();
        record.count = dimensions.Width();
        record.rows = dimensions.Height();
    }
    record.type = HostCode(type);
}

} // namespace ovl
