/*
 * Checks the translation between variants and the host's property records, in both directions. The
 * first tests write variants into records and look at the raw fields; the next reads handmade
 * records with odd counts and pointers; the last sends each bridged type through a view's property
 * and back. A record points at a block instead of holding it, so the block's lifetime matters
 * throughout.
 */
#include "variant/PropertyBridge.h"

#include "host/APIError.h"
#include "process/ImageWindow.h"
#include "support/HostTest.h"
#include "support/Raises.h"
#include "support/SampleVariant.h"

#include <cstring>

namespace ovl {
namespace {

/// The host's code for each variant type up to the strings.
constexpr uint64 hostCodes[] = {
    0,          0x1,        0x10,       0x20,       0x40,         0x80,         0x100,      0x200,
    0x400,      0x800,      0x4000,     0x8000,     0x4000000000, 0x8000000000, 0,          0,
    0,          0,          0,          0,          0x10000,      0x110000,     0x20000,    0x120000,
    0x40000,    0x140000,   0x80000,    0x180000,   0x240000,     0x280000,     0x440000,   0x480000,
    0x1000000,  0x11000000, 0x2000000,  0x12000000, 0x4000000,    0x14000000,   0x8000000,  0x18000000,
    0x24000000, 0x28000000, 0x44000000, 0x48000000, 0x110000,     0x200000000,  0x100000000};

api_property_value Record(int type, const void* block, int64 count, int64 rows = 0)
{
    return {{.blockValue = const_cast<void*>(block)}, count, rows, {}, hostCodes[type]};
}

TEST(PropertyBridge, EveryTypeHasItsCodeOrIsRefused)
{
    // The table ends at type 46. Types 47 to 52 are structured and take the refusing branch, so
    // they never index it.
    for (int type = 0; type <= 52; ++type) {
        SCOPED_TRACE(Variant::TypeAsString(type));
        const Variant value = SampleVariant(type);
        api_property_value record{};
        // A marker value: a refused type must leave the record as it was.
        record.type = 77;
        if (Variant::IsStructuredType(type)) {
            EXPECT_RAISES(APIPropertyValueFromVariant(record, value), APIError,
                          String("APIPropertyValueFromVariant(): Unsupported data type '") +
                              Variant::TypeAsString(type) + "'");
            EXPECT_EQ(record.type, 77);
        } else {
            APIPropertyValueFromVariant(record, value);
            EXPECT_EQ(record.type, hostCodes[type]);
        }
    }
    EXPECT_EQ(VariantTypeFromAPIPropertyType(0x3), VariantType::Invalid);
}

TEST(PropertyBridge, WritesOnlyTheFieldsOfItsType)
{
    api_property_value record;
    // The pattern reveals which bytes are written. An int8 changes the lowest byte alone, giving
    // 11...11FF, while a bool fills four bytes with 00000001 and leaves the upper four.
    std::memset(&record, 0x11, sizeof record);
    APIPropertyValueFromVariant(record, int8(-1));
    EXPECT_EQ(record.data.int64Value, 0x11111111111111FF);
    APIPropertyValueFromVariant(record, true);
    EXPECT_EQ(record.data.int64Value, 0x1111111100000001);
    EXPECT_EQ(record.count, 0x1111111111111111);

    // A matrix of 2 rows and 3 columns has its columns in count. The variant shares the matrix's
    // elements at first, so the differing address shows that it took its own copy before exposing
    // them.
    const DMatrix matrix(1.0, 2, 3);
    const Variant value = matrix;
    APIPropertyValueFromVariant(record, value);
    EXPECT_TRUE(record.count == 3 && record.rows == 2);
    EXPECT_NE(record.data.blockValue, matrix.Begin());
}

TEST(PropertyBridge, AnEmptyTextIsATerminator)
{
    api_property_value record{};
    // The variant is a temporary that is gone when the pointer is read, so the terminator must not
    // live inside it.
    APIPropertyValueFromVariant(record, String());
    ASSERT_NE(record.data.blockValue, nullptr);
    EXPECT_EQ(*static_cast<const char16_t*>(record.data.blockValue), 0);
    EXPECT_EQ(record.count, 0);

    APIPropertyValueFromVariant(record, IsoString());
    ASSERT_NE(record.data.blockValue, nullptr);
    EXPECT_EQ(*static_cast<const char*>(record.data.blockValue), 0);
}

TEST(PropertyBridge, ReadsOddRecordsSafely)
{
    const auto read = [](auto... fields) { return VariantFromAPIPropertyValue(Record(fields...)); };
    const char bytes[] = "a\0b";
    // Cut to 32 bits this would be 1, so a careless narrowing would pass for a valid length.
    const int64 tooMany = (int64(1) << 32) + 1;

    // The low byte of 0x100 is zero, but the flag is nonzero as a whole and must read as true.
    EXPECT_TRUE(VariantFromAPIPropertyValue({{.boolValue = 0x100}, 0, 0, {}, 0x1}).ToBool());
    EXPECT_EQ(read(VariantType::IsoString, bytes, 3).ToIsoString().Units(), std::string_view(bytes, 3));
    // Negative counts read as empty, including 1 - 2^32, whose low 32 bits are also 1. Zero rows
    // make an empty matrix before the huge column count matters.
    EXPECT_EQ(read(VariantType::String, bytes, -1).VectorLength(), 0);
    EXPECT_EQ(read(VariantType::DVector, nullptr, 1 - (int64(1) << 32)).VectorLength(), 0);
    EXPECT_EQ(read(VariantType::DMatrix, nullptr, tooMany, 0).BlockSize(), 0);

    const char* const tooLong = "Variant: Too many elements for a vector or matrix.";
    EXPECT_RAISES(read(VariantType::ByteVector, bytes, tooMany), Error, tooLong);
    EXPECT_RAISES(read(VariantType::ByteMatrix, bytes, 1, tooMany), Error, tooLong);
    // A null block is accepted just for empty data; here the count is 1.
    for (const int type : {VariantType::DComplex, VariantType::FVector, VariantType::FMatrix, VariantType::String})
        EXPECT_THROW(read(type, nullptr, 1, 1), APIError);
}

using ViewProperty = HostTest;

TEST_F(ViewProperty, EveryBridgedTypeComesBackUnchanged)
{
    View view = ImageWindow(1, 1, 1, 8, false, false, false, "Image").MainView();
    for (int type = 0; type <= VariantType::IsoString; ++type) {
        if (Variant::IsStructuredType(type))
            continue;
        SCOPED_TRACE(Variant::TypeAsString(type));
        view.SetPropertyValue("p", SampleVariant(type)); // the variant is gone before the property is read
        const Variant value = view.PropertyValue("p");
        // ByteArray and ByteVector share the code 0x110000, so the host cannot tell them apart and
        // the vector type comes back.
        EXPECT_EQ(value.Type(), type == VariantType::ByteArray ? VariantType::ByteVector : type);
        EXPECT_EQ(view.PropertyType("p"), value.Type());
        EXPECT_EQ(value.Compare(SampleVariant(type)), 0);
    }

    view.SetPropertyValue("p", DMatrix());
    EXPECT_EQ(view.PropertyValue("p").MatrixDimensions(), Rect());
    view.SetPropertyValue("p", String()); // the host reads a text through its terminator
    EXPECT_EQ(view.PropertyValue("p").ToString(), "");
}

} // namespace
} // namespace ovl
