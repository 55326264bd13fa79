#pragma once

#include "foundation/Array.h"
#include "foundation/KeyValue.h"
#include "foundation/Rectangle.h"
#include "foundation/String.h"
#include "linear/Matrix.h"
#include "linear/Vector.h"

#include <variant>

namespace ovl {

namespace VariantType {
enum value_type : int32 {
    Invalid,
#define OVL_VARIANT_TYPE(name, type) name,
#include "variant/VariantTypes.def"
};
} // namespace VariantType

/// The value inside a `Variant`; the index of an alternative is its type code.
using VariantValue = std::variant<std::monostate
#define OVL_VARIANT_TYPE(name, type) , type
#include "variant/VariantTypes.def"
                                  >;

/// The code under which a `Variant` holds a `T`; `Invalid` when it cannot.
template <typename T>
inline constexpr VariantType::value_type variantTypeOf = VariantType::Invalid;
#define OVL_VARIANT_TYPE(name, type)                                                                                   \
    template <>                                                                                                        \
    inline constexpr VariantType::value_type variantTypeOf<type> = VariantType::name;
#include "variant/VariantTypes.def"

template <typename T>
concept Storable = (variantTypeOf<T> != VariantType::Invalid);

/// One value of one of 52 types, or none. Containers are shared with their source and with copies, so that neither
/// construction nor copying allocates or fails.
///
/// A conversion without a rule for the type held raises `Error`. One to the container type held shares the container.
/// Conversions never detach, so any number of threads may convert a variant that nobody changes.
class Variant {
public:
    Variant();

    /// Takes exactly the listed types, so that no pointer becomes a Bool.
    template <Storable T>
    Variant(const T& value) : m_value(std::in_place_index<variantTypeOf<T>>, value)
    {
    }

    /// A text keeps its width, and is copied up to its NUL.
    Variant(const char* text) : Variant(IsoString(text)) {}
    Variant(const char16_t* text) : Variant(String(text)) {}

    // Templates, so that nothing converts to them.
    Variant(std::same_as<long long> auto value) : Variant(int64(value)) {}
    Variant(std::same_as<unsigned long long> auto value) : Variant(uint64(value)) {}

    Variant(const Variant& x);
    Variant& operator=(const Variant& x);
    virtual ~Variant();

    /// Takes the type and value of `x`, as assignment does.
    void Copy(const Variant& x);

    /// Lets go of the value and keeps the type. A scalar stays as it is; anything else becomes empty or zero.
    void Clear();

    VariantType::value_type Type() const { return VariantType::value_type(m_value.index()); }

    /// The name of the enumerator, or "unknown".
    static const char* TypeAsString(int type);

    static bool IsScalarType(int type) { return type >= VariantType::Bool && type <= VariantType::Double; }
    static bool IsComplexType(int type) { return type == VariantType::FComplex || type == VariantType::DComplex; }
    static bool IsMatrixType(int type) { return type >= VariantType::CharMatrix && type <= VariantType::C64Matrix; }
    static bool IsStringType(int type) { return type == VariantType::String || type == VariantType::IsoString; }

    /// The vectors, the byte array and the two strings.
    static bool IsVectorType(int type);

    /// Points, rectangles, lists and key-value pairs.
    static bool IsStructuredType(int type);

    // The value as one block of memory. A type that has no answer raises `Error`.

    /// Of one part, for complex numbers. Neither this nor `BlockSize` is for structured types.
    int BytesPerBlockElement() const;
    size_t BlockSize() const;
    int64 VectorLength() const;

    /// (0, 0, columns, rows).
    Rect MatrixDimensions() const;

    /// For every type but lists and pairs; valid while this variant lives unchanged. A container is detached first, so
    /// this counts as a change between threads, and writing to the block affects no other object. A text always has
    /// an address, that of its terminator when it is empty; an empty vector, matrix or byte array may have none.
    void* InternalBlockAddress() const;

    /// Whether a number, or any part of it, is above or below zero, or else whether the value is not empty. A pair
    /// is judged by its value, and `Invalid` is false. Texts are not parsed.
    bool ToBool() const { return To<bool>(); }

    /// A scalar or the modulus of a complex number, through `ConvertElement`. A string is parsed, an integer in the
    /// base that its prefix names, and may raise `ParseError`.
    int32 ToInt() const { return To<int32>(); }
    int64 ToInt64() const { return To<int64>(); }
    uint32 ToUInt() const { return To<uint32>(); }
    uint64 ToUInt64() const { return To<uint64>(); }
    float ToFloat() const { return To<float>(); }
    double ToDouble() const { return To<double>(); }

    /// A scalar v gives (v, 0); a complex number, point or rectangle its first two parts.
    fcomplex ToFComplex() const { return To<fcomplex>(); }
    dcomplex ToDComplex() const { return To<dcomplex>(); }

    /// A scalar v other than a Bool gives (v, v); a complex number, point or rectangle its first two parts.
    Point ToPoint() const { return To<Point>(); }
    FPoint ToFPoint() const { return To<FPoint>(); }
    DPoint ToDPoint() const { return To<DPoint>(); }

    /// A scalar or modulus v gives (v, v, v, v), and a point (0, 0, x, y).
    Rect ToRect() const { return To<Rect>(); }
    FRect ToFRect() const { return To<FRect>(); }
    DRect ToDRect() const { return To<DRect>(); }

    /// The parts of a complex number, point or rectangle, or the elements of a container in order; the bytes of an
    /// `IsoString` count as signed. A complex element becomes real by its modulus. Complex results take the parts in
    /// pairs and refuse strings. More elements than an `int` can count raise `Error`.
    CharVector ToCharVector() const { return To<CharVector>(); }
    ByteVector ToByteVector() const { return To<ByteVector>(); }
    I16Vector ToI16Vector() const { return To<I16Vector>(); }
    UI16Vector ToUI16Vector() const { return To<UI16Vector>(); }
    IVector ToIVector() const { return To<IVector>(); }
    UIVector ToUIVector() const { return To<UIVector>(); }
    I64Vector ToI64Vector() const { return To<I64Vector>(); }
    UI64Vector ToUI64Vector() const { return To<UI64Vector>(); }
    FVector ToFVector() const { return To<FVector>(); }
    DVector ToDVector() const { return To<DVector>(); }
    C32Vector ToC32Vector() const { return To<C32Vector>(); }
    C64Vector ToC64Vector() const { return To<C64Vector>(); }

    /// The elements of the vector conversion in one row; a matrix keeps its shape and a real rectangle is 2 x 2.
    CharMatrix ToCharMatrix() const { return To<CharMatrix>(); }
    ByteMatrix ToByteMatrix() const { return To<ByteMatrix>(); }
    I16Matrix ToI16Matrix() const { return To<I16Matrix>(); }
    UI16Matrix ToUI16Matrix() const { return To<UI16Matrix>(); }
    IMatrix ToIMatrix() const { return To<IMatrix>(); }
    UIMatrix ToUIMatrix() const { return To<UIMatrix>(); }
    I64Matrix ToI64Matrix() const { return To<I64Matrix>(); }
    UI64Matrix ToUI64Matrix() const { return To<UI64Matrix>(); }
    FMatrix ToFMatrix() const { return To<FMatrix>(); }
    DMatrix ToDMatrix() const { return To<DMatrix>(); }
    C32Matrix ToC32Matrix() const { return To<C32Matrix>(); }
    C64Matrix ToC64Matrix() const { return To<C64Matrix>(); }

    /// The bytes of the value as they lie in memory.
    ByteArray ToByteArray() const { return To<ByteArray>(); }

    /// Without blanks or escapes: `(1,2)`, `{{1,2},{3,4}}`, `{"key","value"}`. Here and below, a string changes its
    /// width unit by unit, and ends at its first NUL when narrowed. A pair alone is written in its own width and then
    /// changes width as one text, so that a NUL in its key ends the whole text there.
    String ToString() const { return To<String>(); }
    IsoString ToIsoString() const { return To<IsoString>(); }

    /// One string for each real number or string in the value.
    StringList ToStringList() const { return To<StringList>(); }
    IsoStringList ToIsoStringList() const { return To<IsoStringList>(); }

    /// From a pair, or from a string as the key.
    StringKeyValue ToStringKeyValue() const { return To<StringKeyValue>(); }
    IsoStringKeyValue ToIsoStringKeyValue() const { return To<IsoStringKeyValue>(); }

    /// From a pair or a list of pairs.
    StringKeyValueList ToStringKeyValueList() const { return To<StringKeyValueList>(); }
    IsoStringKeyValueList ToIsoStringKeyValueList() const { return To<IsoStringKeyValueList>(); }

    /// The conversion for a type code. The 8- and 16-bit integers are the low bits of `ToInt` or `ToUInt`.
    Variant ToType(int type) const;

    /// -1, 0 or 1, after `x` is converted to this variant's type, which may lose information or raise. It is no strict
    /// order: a NaN equals every number, and different values of the same rank give 1 both ways. Complex numbers rank
    /// by modulus, points by y and then x, rectangles by their corners once ordered, strings by collation, and
    /// containers lexicographically.
    int Compare(const Variant& x) const;

private:
    /// Defined in Conversion.h, and instantiated beside the rules for each target.
    template <typename Target>
    Target To() const;

    const VariantValue& Value() const { return m_value; }

    mutable VariantValue m_value; // for InternalBlockAddress alone: read it through Value()
};

} // namespace ovl
