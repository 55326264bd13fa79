/*
 * Answers questions about type codes and about the value held, and gives access to its memory.
 * Questions about the value go through `Ask`, which visits it and raises `Error` for a type that
 * the query's constraint excludes. Questions about a code are range tests, so they depend on the
 * order of the list in VariantTypes.def. `ToType` goes from a code known only at run time to the
 * matching typed conversion.
 */
#include "variant/Variant.h"

#include "foundation/Exception.h"
#include "variant/Categories.h"

namespace ovl {

using namespace held;

namespace {

// Indexed by type code. It is built from the same list as the enumerators, with one entry in front
// for code 0.
constexpr const char* typeNames[] = {
    "Invalid",
#define OVL_VARIANT_TYPE(name, type) #name,
#include "variant/VariantTypes.def"
};

/// What `query` answers for the value. It is constrained to the types that have an answer.
template <typename Result, typename Value, typename Query>
Result Ask(const char* function, Value& value, Query query)
{
    return std::visit(
        [&](auto& x) -> Result {
            // The constraint on the query's parameter decides this at compile time for each type,
            // so a query needs no error branch of its own.
            if constexpr (std::invocable<Query, decltype(x)>)
                return query(x);
            else
                throw Error(String().Format("Variant::%s(): Invalid request for data type '%s'", function,
                                            typeNames[value.index()]));
        },
        value);
}

template <typename T>
concept Unstructured = Number<T> || Run<T>;

template <typename T>
concept Sequence = Run<T> && !Matrix<T>;

} // namespace

void held::RefuseConversion(int source, int target)
{
    // The getters for these two types are `ToInt` and `ToUInt`, so the enumerator's name would
    // point to a method that does not exist.
    const char* name = target == VariantType::Int32    ? "Int"
                       : target == VariantType::UInt32 ? "UInt"
                                                       : typeNames[target];
    throw Error(String().Format("Variant::To%s(): Invalid conversion from %s type", name, typeNames[source]));
}

int held::CheckedLength(uint64 length)
{
    // Compares by value before anything is narrowed: 2147483647 passes and 2147483648 raises.
    if (!std::in_range<int>(length))
        throw Error("Variant: Too many elements for a vector or matrix.");
    return int(length);
}

// Out of line, so that the dispatch over 53 alternatives is compiled once.
Variant::Variant() = default;
Variant::Variant(const Variant&) = default;
Variant& Variant::operator=(const Variant&) = default;
Variant::~Variant() = default;

void Variant::Copy(const Variant& x)
{
    *this = x;
}

void Variant::Clear()
{
    // Assigning `T()` keeps the alternative and thus the type, whereas assigning an empty variant
    // would make it `Invalid`.
    if (!IsScalarType(Type()))
        std::visit([]<typename T>(T& x) { x = T(); }, m_value);
}

const char* Variant::TypeAsString(int type)
{
    // A negative code becomes a huge `size_t`, so one comparison covers both ends.
    return size_t(type) < std::size(typeNames) ? typeNames[type] : "unknown";
}

bool Variant::IsVectorType(int type)
{
    // The matrices lie inside this range and have to be taken out again.
    return type >= VariantType::CharVector && type <= VariantType::IsoString && !IsMatrixType(type);
}

bool Variant::IsStructuredType(int type)
{
    return (type >= VariantType::Point && type <= VariantType::DRect) ||
           (type >= VariantType::StringList && type <= VariantType::IsoStringKeyValueList);
}

int Variant::BytesPerBlockElement() const
{
    return Ask<int>(__func__, Value(), [](const Unstructured auto& x) {
        using Element = typename decltype(Elements(x))::value_type;
        // A complex element is two parts: 8 bytes in single precision give 4.
        return sizeof(Element) / (isComplex<Element> ? 2 : 1);
    });
}

size_t Variant::BlockSize() const
{
    // For a text this leaves out the terminator: a `String` of 5 units has 10 bytes.
    return Ask<size_t>(__func__, Value(), [](const Unstructured auto& x) { return Elements(x).size_bytes(); });
}

int64 Variant::VectorLength() const
{
    return Ask<int64>(__func__, Value(), [](const Sequence auto& x) { return x.Length(); });
}

Rect Variant::MatrixDimensions() const
{
    return Ask<Rect>(__func__, Value(), [](const Matrix auto& x) { return Rect(x.Cols(), x.Rows()); });
}

void* Variant::InternalBlockAddress() const
{
    // Visits `m_value` itself, because `Begin()` detaches a container only when it is not const.
    return Ask<void*>(__func__, m_value, []<Block T>(T& x) -> void* {
        if constexpr (Text<T>) {
            // A host reads a text up to its terminator, which a string without a block has only in c_str().
            if (x.Capacity() == 0)
                return const_cast<typename T::char_type*>(x.c_str());
        }
        if constexpr (Run<T>)
            return x.Begin();
        else
            return &x;
    });
}

Variant Variant::ToType(int type) const
{
    return VisitType(type, [&]<typename T>(As<T>) -> Variant {
        // Both `Invalid` and an unknown code arrive as `std::monostate`.
        if constexpr (std::same_as<T, std::monostate>)
            throw Error(String().Format("Variant::ToType(): Invalid data type '%d'", type));
        else if constexpr (Scalar<T> && sizeof(T) < 4 && !std::same_as<T, bool>)
            return std::is_signed_v<T> ? T(ToInt()) : T(ToUInt());
        else
            return To<T>();
    });
}

} // namespace ovl
