/*
 * Pins down the type codes of variants, the sharing of their containers, access to their blocks,
 * and the rules for conversion and comparison. The conversion tests compare results as text
 * through a common helper, and then try every pair of types against a table of rules written as a
 * function. Comparison builds on conversion, since the right side is first converted to the left
 * side's type. Expected values are exact, down to wrapping, NaN and the wording of errors.
 */
#include "variant/Variant.h"

#include "support/Raises.h"
#include "support/SampleVariant.h"

#include <numbers>

namespace ovl {
namespace {

namespace Type = VariantType;
using std::as_const;

// Pointers convert implicitly to bool in C++, so without this check such an argument could
// silently become a true variant.
static_assert(!std::constructible_from<Variant, const void*> && !std::constructible_from<Variant, const wchar_t*>);

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr int oneToSix[] = {1, 2, 3, 4, 5, 6};

// Both ends are included.
bool Within(int type, int first, int last)
{
    return type >= first && type <= last;
}

TEST(Variant, TypeCodes)
{
    EXPECT_EQ(Variant().Type(), 0);
    EXPECT_EQ(Variant(1LL).Type(), 5);
    EXPECT_EQ(Variant(1ULL).Type(), 9);
    EXPECT_EQ(Variant(UI64Matrix()).Type(), 39);
    EXPECT_EQ(Variant(u"text").Type(), 45);
    EXPECT_EQ(Variant("text").Type(), 46);
    EXPECT_STREQ(Variant::TypeAsString(52), "IsoStringKeyValueList");
    EXPECT_STREQ(Variant::TypeAsString(53), "unknown");
    EXPECT_STREQ(Variant::TypeAsString(-1), "unknown");
    // The range runs one past each end, so codes that name no type must be neither vector nor
    // structured.
    for (int t = -1; t <= 53; ++t) {
        EXPECT_EQ(Variant::IsVectorType(t), Within(t, 20, 31) || Within(t, 44, 46)) << t;
        EXPECT_EQ(Variant::IsStructuredType(t), Within(t, 14, 19) || Within(t, 47, 52)) << t;
    }
}

TEST(Variant, ContainersAreSharedUntilTheirAddressIsTaken)
{
    const DVector vector(oneToSix, 3);
    const Variant original(vector);
    Variant copy(String("replaced"));
    copy.Copy(original);
    // Assigning a variant to itself must not release the container it is about to copy.
    copy = as_const(copy);
    EXPECT_EQ(copy.ToIsoString(), "{1,2,3}");
    // Converting to the type already held shares the container too: the address is still that of
    // the first vector.
    const DVector shared = copy.ToType(Type::DVector).ToDVector();
    EXPECT_EQ(shared.Begin(), vector.Begin());

    *static_cast<double*>(copy.InternalBlockAddress()) = 9;
    EXPECT_EQ(copy.ToIsoString(), "{9,2,3}");
    // Taking the address gave the copy its own elements, so the 9 written there does not reach the
    // original.
    EXPECT_EQ(original.ToIsoString(), "{1,2,3}");
}

TEST(Variant, ClearingReleasesTheContainerAndKeepsTheType)
{
    const String text = "shared";
    Variant value(text);
    // The variant is a second owner of the text until it is cleared.
    ASSERT_FALSE(text.IsUnique());
    value.Clear();
    EXPECT_TRUE(text.IsUnique());
    EXPECT_EQ(value.Type(), Type::String);
}

TEST(Variant, BlockQueries)
{
    // Sizes are in bytes, while an element is one component: a C32Vector of 3 has 3 * 2 * 4 = 24
    // bytes in elements of 4. Texts count without their terminator, so "abc" takes 6 bytes as a
    // String and 3 as an IsoString.
    const struct {
        Variant value;
        int bytesPerElement;
        size_t size;
    } cases[] = {{true, 1, 1},          {dcomplex(1), 8, 16},     {C32Vector(3), 4, 24}, {FMatrix(2, 3), 4, 24},
                 {String("abc"), 2, 6}, {IsoString("abc"), 1, 3}, {ByteArray(), 1, 0}};
    for (const auto& [value, bytesPerElement, size] : cases)
        EXPECT_EQ(std::pair(value.BytesPerBlockElement(), value.BlockSize()), std::pair(bytesPerElement, size));

    EXPECT_EQ(Variant(String("abc")).VectorLength(), 3);
    // The rectangle is (0, 0, columns, rows), so 2 rows by 3 columns give a width of 3.
    EXPECT_EQ(Variant(FMatrix(2, 3)).MatrixDimensions(), Rect(0, 0, 3, 2));
    EXPECT_EQ(Variant(FMatrix()).InternalBlockAddress(), nullptr);
    // The temporary variant lives until the end of the full expression, which is just long enough
    // to read through its address.
    EXPECT_EQ(*static_cast<Point*>(Variant(Point(3, 4)).InternalBlockAddress()), Point(3, 4));

    // A point has an address but no block size. Errors name both the method and the type, and
    // asking a matrix for a vector's length is refused, not answered with 0.
    EXPECT_RAISES(Variant(Point()).BlockSize(), Error, "Variant::BlockSize(): Invalid request for data type 'Point'");
    EXPECT_RAISES(Variant(StringList()).InternalBlockAddress(), Error,
                  "Variant::InternalBlockAddress(): Invalid request for data type 'StringList'");
    EXPECT_THROW(Variant().BytesPerBlockElement(), Error);
    EXPECT_THROW(Variant(FMatrix()).VectorLength(), Error);
    EXPECT_THROW(Variant(FVector()).MatrixDimensions(), Error);
}

struct Conversion {
    Variant source;
    Type::value_type target;
    const char* text; ///< Of the result.
};

// Converts each source and compares the result's text, so the conversion to IsoString is exercised
// as well.
void ExpectConversions(std::initializer_list<Conversion> cases)
{
    for (const auto& [source, target, text] : cases)
        EXPECT_EQ(source.ToType(target).ToIsoString(), text)
            << Variant::TypeAsString(source.Type()) << " to " << Variant::TypeAsString(target);
}

TEST(VariantConversion, ToScalars)
{
    // Integers wrap: 300 becomes 44 as UInt8, and 3000000001.0 becomes 1. Fractions are cut toward
    // zero, and NaN gives the lowest Int32 but false as Bool. A complex number becomes its
    // magnitude, so (3,-4) gives 5, computed in its own precision: the fcomplex (1,1) gives the
    // float nearest the root of 2. Texts may have spaces around the number and follow C prefixes,
    // so "010" is octal 8, but any nonempty text is true, even "false".
    ExpectConversions({
        {Variant(), Type::Bool, "false"},
        {nan, Type::Bool, "false"},
        {int64(1) << 32, Type::Bool, "true"},
        {DRect(0, 0, 0, -0.1), Type::Bool, "true"},
        {String("false"), Type::Bool, "true"},
        {IMatrix(), Type::Bool, "false"},
        {StringKeyValue("k", ""), Type::Bool, "false"},
        {4294967295u, Type::Int32, "-1"},
        {4294967295u, Type::Int64, "4294967295"},
        {int8(-1), Type::UInt64, "18446744073709551615"},
        {(int64(1) << 32) + 5, Type::Int32, "5"},
        {-2.7, Type::Int32, "-2"},
        {3e9f, Type::UInt32, "3000000000"},
        {1e19, Type::UInt64, "10000000000000000000"},
        {nan, Type::Int32, "-2147483648"},
        {300, Type::UInt8, "44"},
        {3000000001.0, Type::UInt8, "1"},
        {128, Type::Int8, "-128"},
        {dcomplex(3, -4), Type::Int32, "5"},
        {dcomplex(nan, 3), Type::Int32, "-2147483648"},
        {fcomplex(nan, 0), Type::Bool, "false"},
        {dcomplex(nan, -1), Type::Bool, "true"},
        {fcomplex(1, 1), Type::Double, "1.414213538169861"},
        {String(" 0x1F "), Type::Int32, "31"},
        {IsoString("010"), Type::UInt16, "8"},
        {IsoString("-5000000000"), Type::Int64, "-5000000000"},
        {String("0xFFFFFFFFFFFFFFFF"), Type::UInt64, "18446744073709551615"},
        {String("0.1"), Type::Double, "0.1"},
    });
    // The whole text has to be a number, and it must fit the target: 1e300 is beyond the range of
    // a float.
    EXPECT_THROW(Variant(String("12abc")).ToInt(), ParseError);
    EXPECT_THROW(Variant(String("1e300")).ToFloat(), ParseError);
}

TEST(VariantConversion, ToComplexNumbersPointsAndRectangles)
{
    // A scalar fills every coordinate, and a complex number fills a rectangle with its magnitude,
    // here 5. A point becomes the second corner of a rectangle that starts at (0,0), while a
    // rectangle gives its first corner to a complex number.
    ExpectConversions({
        {true, Type::FComplex, "(1,0)"},
        {Rect(1, 2, 3, 4), Type::DComplex, "(1,2)"},
        {DPoint(0.1, 0.2), Type::DComplex, "(0.1,0.2)"},
        {7, Type::Point, "(7,7)"},
        {fcomplex(1.5, -2.5), Type::Point, "(1,-2)"},
        {FPoint(1.5, -2.5), Type::Rect, "(0,0,1,-2)"},
        {dcomplex(3, -4), Type::FRect, "(5,5,5,5)"},
        {DRect(0.5, 1, nan, 3.9), Type::Rect, "(0,1,-2147483648,3)"},
    });
}

TEST(VariantConversion, ToVectorsMatricesAndBytes)
{
    // A lone complex number spreads into its two parts, {3,4}, but a vector of them gives one
    // magnitude each, {5}. 16777217 is 2^24 + 1, which a float cannot hold, so a detour through
    // float would show. IsoString units are signed, making \xE9 -23, while bytes are not. A
    // ByteArray receives the raw little-endian memory: 258 becomes 2,1,0,0, and U+20AC becomes
    // 172,32.
    ExpectConversions({
        {true, Type::FVector, "{1}"},
        {300.7f, Type::CharVector, "{44}"},
        {fcomplex(3, 4), Type::DVector, "{3,4}"},
        {C32Vector({3, 4}, 1), Type::DVector, "{5}"},
        {Point(5, -6), Type::UI16Vector, "{5,65530}"},
        {Rect(1, 2, 3, 4), Type::C32Vector, "{(1,2),(3,4)}"},
        {16777217, Type::C64Vector, "{(16777217,0)}"},
        {Point(16777217, 1), Type::C64Vector, "{(16777217,1)}"},
        {C64Matrix({0.1, -2}, 1, 1), Type::C32Vector, "{(0.1,-2)}"},
        {DMatrix(oneToSix, 2, 3), Type::DVector, "{1,2,3,4,5,6}"},
        {IsoString("\xE9"), Type::DVector, "{-23}"},
        {ByteArray{255}, Type::DVector, "{255}"},
        {String(u"A\u20AC\uFFFD"), Type::IVector, "{65,8364,65533}"},

        {2.5, Type::IMatrix, "{{2}}"},
        {Rect(1, 2, 3, 4), Type::IMatrix, "{{1,2},{3,4}}"},
        {Rect(1, 2, 3, 4), Type::C32Matrix, "{{(1,2),(3,4)}}"},
        {DVector(oneToSix, 3), Type::DMatrix, "{{1,2,3}}"},
        {IMatrix(oneToSix, 2, 3), Type::DMatrix, "{{1,2,3},{4,5,6}}"},
        {IMatrix(), Type::DMatrix, "{}"},
        {String(), Type::DMatrix, "{}"},

        {true, Type::ByteArray, "{1}"},
        {Point(1, 258), Type::ByteArray, "{1,0,0,0,2,1,0,0}"},
        {String(u"A\u20AC"), Type::ByteArray, "{65,0,172,32}"},
        {C32Matrix({1, -2}, 1, 1), Type::ByteArray, "{0,0,128,63,0,0,0,192}"},
    });
}

TEST(VariantConversion, ToTextsAndLists)
{
    // Built by appending, so that the zero character stays inside the text.
    const String withNul = String("a") + u'\0' + "b";
    const StringKeyValueList pairs{{"a", "1"}, {"b", "2"}};
    // Narrowing keeps the low byte, so U+20AC becomes octal 254, and it ends a text at its first
    // zero character. Quotes inside an element are not escaped. A single text turned into a pair
    // becomes the key, with an empty value.
    ExpectConversions({
        {std::numbers::pi_v<float>, Type::String, "3.141593"},
        {1.0 / 3, Type::String, "0.3333333333333333"},
        {FRect(0.5, 1e10, 2.25, 3), Type::String, "(0.5,1e+10,2.25,3)"},
        {IsoStringList{"", "a\",b"}, Type::String, R"({"","a",b"})"},
        {pairs, Type::String, R"({{"a","1"},{"b","2"}})"},
        {String(u"\u20AC") + withNul, Type::IsoString, "\254a"},
        // A pair changes width as one text, a list of pairs string by string.
        {StringKeyValue(withNul, "v"), Type::IsoString, R"({"a)"},
        {StringKeyValue("k", withNul), Type::IsoString, R"({"k","a)"},
        {StringKeyValueList{{withNul, "v"}}, Type::IsoString, R"({{"a","v"}})"},

        {false, Type::StringList, R"({"false"})"},
        {String("a,b"), Type::IsoStringList, R"({"a,b"})"},
        {C32Matrix({1.5, -2}, 2, 1), Type::StringList, R"({"1.5","-2","1.5","-2"})"},
        {ByteArray{0, 255}, Type::StringList, R"({"0","255"})"},
        {pairs, Type::IsoStringList, R"({"a","1","b","2"})"},
        {IsoString("k"), Type::StringKeyValue, R"({"k",""})"},
        {IsoStringKeyValue("k", "v"), Type::StringKeyValueList, R"({{"k","v"}})"},
        {pairs, Type::IsoStringKeyValueList, R"({{"a","1"},{"b","2"}})"},
    });
    // Widening must treat the byte as unsigned: a sign extended \xE9 would end up as U+FFE9.
    EXPECT_EQ(Variant(IsoStringList{"\xE9"}).ToString(), u"{\"\u00E9\"}");
}

// States which conversions exist, by type code. The tests on target run upward, so each one covers
// just the codes that those before it left over. For example, text (45) converts to type 29
// through the "target <= 44" rule but not to 30, which the line before limits to sources up to 44.
bool HasRule(int source, int target)
{
    const bool text = Within(source, 45, 46);
    if (target == 1)
        return true;
    if (target <= 11)
        return Within(source, 1, 13) || text;
    // Targets 14 to 16 refuse Bool, whose code is 1; the other targets in this range accept it.
    if (target <= 19)
        return Within(source, Within(target, 14, 16) ? 2 : 1, 19);
    if (Within(target, 30, 31) || Within(target, 42, 43))
        return Within(source, 1, 44);
    if (target <= 44)
        return Within(source, 1, 46);
    // Anything but an empty variant can become a text or a list of texts.
    if (target <= 48)
        return source != 0;
    return target <= 50 ? text || Within(source, 49, 50) : source >= 49;
}

TEST(VariantConversion, EveryPairConvertsOrIsRefusedByName)
{
    for (int from = 0; from <= 52; ++from)
        for (int to = 1; to <= 52; ++to) {
            const Variant source = SampleVariant(from);
            // The narrow integer targets report their refusal under the names "Int" and "UInt", so
            // the expected message has to use those.
            const IsoString name = Within(to, 2, 4) ? "Int" : Within(to, 6, 8) ? "UInt" : Variant::TypeAsString(to);
            SCOPED_TRACE(IsoString(Variant::TypeAsString(from)) + " to " + name);
            ASSERT_EQ(source.Type(), from);
            if (HasRule(from, to)) {
                const Variant result = source.ToType(to);
                EXPECT_EQ(result.Type(), to);
                // Compare() converts the source to the result's type again, so this holds when
                // both conversions agree.
                EXPECT_EQ(result.Compare(source), 0);
            } else
                EXPECT_RAISES(source.ToType(to), Error,
                              "Variant::To" + name + "(): Invalid conversion from " + Variant::TypeAsString(from) +
                                  " type");
        }
    EXPECT_RAISES(Variant(1).ToType(60), Error, "Variant::ToType(): Invalid data type '60'");
}

TEST(Variant, Compare)
{
    // Both directions are listed because they can differ: 2 against 2.5 is 0, since 2.5 is cut to
    // 2, but 2.5 against 2 is 1. Values that differ without being ordered give 1 both ways, as do
    // (3,4) and (4,3), whose magnitudes are both 5. Points compare by y before x, pairs by key
    // before value, and bytes as unsigned with the first difference outweighing the length.
    const struct {
        Variant a, b;
        int forward, backward;
    } cases[] = {
        {{}, {}, 0, 0},
        {int8(-1), int8(1), -1, 1},
        {~uint64(0), uint64(1), 1, -1},
        {nan, 1.0, 0, 0},
        {2, 2.5, 0, 1},
        {10, String("9"), 1, 1},
        {dcomplex(3, 4), dcomplex(4, 3), 1, 1},
        {fcomplex(0, -7), fcomplex(6, 0), 1, -1},
        {Point(5, 1), Point(1, 2), -1, 1},
        {dcomplex(nan, 1), dcomplex(2, 1), 0, 0},
        {dcomplex(nan, 5), dcomplex(2, 1), 1, 1},
        {DPoint(1, 2), DPoint(3, 2), -1, 1},
        {DPoint(nan, 2), DPoint(nan, 2), 1, 1},
        {FPoint(1, nan), FPoint(1, 2), 1, 1},
        {DPoint(nan, 1), DPoint(0, 2), -1, 1},
        {Rect(10, 10, 0, 0), Rect(0, 0, 10, 10), 1, 1},
        {Rect(0, 0, 9, 1), Rect(1, 2, 0, 0), -1, 1},
        {FRect(0, 0, nan, 1), FRect(0, 0, nan, 1), 1, 1},
        {DRect(nan, 0, 1, 1), DRect(0, 0, 1, 1), 1, 1},
        {DVector(oneToSix, 2), DVector(oneToSix, 3), -1, 1},
        {IMatrix(oneToSix, 2, 3), IMatrix(oneToSix, 3, 2), 1, 1},
        {ByteArray{0x80}, ByteArray{0x7F, 0}, 1, -1},
        {IsoString("a"), IsoString("z"), -1, 1},
        {StringList{"a"}, StringList{"a", ""}, -1, 1},
        {StringKeyValue("a", "z"), StringKeyValue("b", "a"), -1, 1},
        {IsoStringKeyValueList{{"k", "2"}}, IsoStringKeyValueList{{"k", "1"}}, 1, -1},
    };
    for (const auto& [a, b, forward, backward] : cases)
        EXPECT_EQ(std::pair(a.Compare(b), b.Compare(a)), std::pair(forward, backward))
            << Variant::TypeAsString(a.Type());
    // Two empty variants are equal, but a value cannot be converted to the empty type, so this
    // comparison throws.
    EXPECT_RAISES(Variant().Compare(1), Error, "Variant::ToType(): Invalid data type '0'");
}

} // namespace
} // namespace ovl
