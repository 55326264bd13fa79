/*
 * Checks case folding over all 16-bit units and the Latin-1 tables, then string comparison by unit
 * and by the rules of a locale. Comparisons go through one helper that passes explicit lengths,
 * since several inputs contain null characters or lack a terminator.
 */
#include "foundation/CharTraits.h"

#include <gmock/gmock.h>

#include <clocale>

namespace ovl {
namespace {

using namespace std::literals;

template <typename T>
int Compare(std::basic_string_view<T> a, std::basic_string_view<T> b, bool caseSensitive = true)
{
    // The last argument admits the locale's collation; a test below passes false and gets the
    // order by unit.
    return GenericCharTraits<T>::Compare(a.data(), a.size(), b.data(), b.size(), caseSensitive, true);
}

TEST(CaseFolding, IsThatOfUnicode7)
{
    int changed = 0, sum = 0;
    for (int c = 0; c <= 0xFFFF; ++c) {
        const int offset = OVL_ToCaseFolded(char16_t(c)) - c;
        changed += offset != 0;
        // Count and sum together reveal a stray change anywhere in the range without a full table.
        sum += offset;
    }
    EXPECT_EQ(changed, 1022);
    EXPECT_EQ(sum, -135137);

    const char16_t cases[][2] = {{0xB5, 0x3BC},    {0x1C5, 0x1C6}, {0x1E9E, 0xDF}, {0xA640, 0xA641},
                                 {0xA641, 0xA641}, {0x130, 0x130}, {0x3C2, 0x3C2}, {0xAB70, 0xAB70}};
    for (const auto& [unit, folded] : cases)
        EXPECT_EQ(OVL_ToCaseFolded(unit), folded);
}

TEST(CaseFolding, Latin1TablesHoldTheLettersWithBothCases)
{
    for (int c = 0; c < 256; ++c) {
        // 0xB5 folds to 0x3BC, outside Latin-1, so the tables leave it alone.
        const int lower = c == 0xB5 ? c : OVL_ToCaseFolded(char16_t(c));
        EXPECT_EQ(CharTraits::ToCaseFolded(char16_t(c)), lower);
        EXPECT_EQ(uint8(IsoCharTraits::ToLowercase(char(c))), lower);
        EXPECT_EQ(OVL_toLowercaseLatin1[OVL_toUppercaseLatin1[c]], lower);
        if (lower != c) {
            EXPECT_EQ(OVL_toUppercaseLatin1[lower], c);
        }
    }
}

TEST(CharTraits, PlainOrderIsByUnit)
{
    // Narrow units compare as signed, 0x80 being -128, while 16-bit ones compare as unsigned.
    EXPECT_EQ(Compare("\x80"sv, "a"sv), -1);
    EXPECT_EQ(Compare(u"\u8000"sv, u"a"sv), 1);
    EXPECT_EQ(Compare({}, "\0x"sv), 0);
    EXPECT_EQ(Compare("\x80"sv, {}), 1);
    EXPECT_EQ(Compare("a\0b"sv, "a\0c"sv), -1);
    EXPECT_EQ(Compare("ab"sv, "abc"sv), -1);
    EXPECT_EQ(Compare("a\xC9"sv, "A\xE9"sv, false), 0);
    EXPECT_EQ(Compare(u"\u212A\u039C"sv, u"k\u03BC"sv, false), 0);
    EXPECT_EQ(Compare(u"\u00B5"sv, u"\u03BC"sv, false), -1);
}

TEST(CharTraits, OtherLocalesCollateWithinTheGivenLengths)
{
    ASSERT_TRUE(std::setlocale(LC_COLLATE, "C.UTF-8"));
    EXPECT_GT(Compare("\x80"sv, "a"sv), 0);
    EXPECT_EQ(IsoCharTraits::Compare("\x80", 1, "a", 1, true, false), -1);
    EXPECT_EQ(Compare("abc"sv, "abc\0d"sv), 0);
    EXPECT_EQ(Compare(u"abc"sv, u"abc\0d"sv), -1);
    EXPECT_EQ(Compare("aB"sv, "Abc"sv, false), -1);
    EXPECT_EQ(Compare(u"\u212A"sv, u"k"sv, false), 0);
    // The views differ just past their ends, so collation must not read on to a terminator.
    EXPECT_EQ(Compare("abx"sv.substr(0, 2), "aby"sv.substr(0, 2)), 0);
    EXPECT_EQ(Compare(u"abx"sv.substr(0, 2), u"aby"sv.substr(0, 2)), 0);
    // The locale belongs to the whole process and would affect later tests.
    std::setlocale(LC_COLLATE, "C");
}

} // namespace
} // namespace ovl
