/*
 * Checks the conversion of UTF-16 strings and byte strings to and from numbers, Booleans,
 * formatted text and other encodings. Typed tests run one body for both classes, and the plain
 * ones cover what is particular to one class or depends on the locale. Refused input is judged by
 * its whole message, which Refusal catches and returns. The locale belongs to the whole process,
 * so a test that changes it sets it back to C at its end.
 */
#include "foundation/Exception.h"
#include "foundation/Version.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <clocale>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>

namespace ovl {
namespace {

using testing::ElementsAre;

template <typename S>
class Conversions : public testing::Test {
};
using StringTypes = testing::Types<String, IsoString>;
TYPED_TEST_SUITE(Conversions, StringTypes);

/// The message of the `ParseError` that `parse` raises.
template <typename Parse>
String Refusal(Parse parse)
{
    // An exception of another type passes through and fails the test. The word returned for
    // success cannot match an expected message, as those begin with "Parsing".
    try {
        parse();
    } catch (const ParseError& error) {
        return error.Message();
    }
    return "accepted";
}

TYPED_TEST(Conversions, NumbersBecomeText)
{
    using S = TypeParam;
    // The float 0.1f must give the shortest text that identifies it as a float; widened to double
    // first, it would show as 0.10000000149011612.
    EXPECT_THAT(Array<S>({S(-5), S(4294967295u), S(INT64_MIN), S(UINT64_MAX), S(0.1f), S(1.0 / 3), S(1e20), S(false)}),
                ElementsAre("-5", "4294967295", "-9223372036854775808", "18446744073709551615", "0.1",
                            "0.3333333333333333", "1e+20", "false"));
}

TYPED_TEST(Conversions, FormatReplacesOrAppendsTextOfAnyLength)
{
    using S = TypeParam;
    // The width n includes the single byte \xE9, which leaves n - 1 blanks before it.
    for (const int n : {1, 255, 256, 257, 5000}) {
        const S old = "old", padded = S(' ', n - 1) + "\xE9";
        EXPECT_EQ(S(old).Format("%*s", n, "\xE9"), padded);
        EXPECT_EQ(S(old).AppendFormat("%*s", n, "\xE9"), "old" + padded);
    }
    // A typed null selects the narrow format; a literal nullptr would also suit the wide overload
    // of String. Format then empties the text, while AppendFormat leaves it alone.
    const char* none = nullptr;
    EXPECT_EQ(S("old").Format(none, 0), "");
    EXPECT_EQ(S("old").AppendFormat(none, 0), "old");
}

TEST(Format, ArgumentsMayPointIntoTheTarget)
{
    IsoString text('x', 200);
    // Both arguments point into the buffer being replaced, so the result must be complete before
    // the old text is overwritten or released. Here 1 + 200 + 200 + 1 characters result, and the
    // append below doubles them.
    text.Format("<%s%s>", text.c_str(), text.c_str());
    const IsoString once = "<" + IsoString('x', 400) + ">";
    EXPECT_EQ(text.AppendFormat("%s", text.c_str()), once + once);
}

TEST(Format, WideFormatsMakeSurrogatePairsAndReportEncodingErrors)
{
    String text;
    // The width counts wide characters, and wchar_t has 32 bits here: 999 blanks and one
    // character, which then becomes two UTF-16 units, 1001 in all.
    EXPECT_EQ(text.Format(L"%1000ls", L"\U0001F600"), String(' ', 999) + u"\U0001F600");
    text = "kept";
    // Neither argument can be converted in the C locale. The failure must surface as an Error
    // before the target is touched.
    EXPECT_THROW(text.Format(L"%s", "\xFF"), Error);
    EXPECT_THROW(text.Format("%ls", L"\u20AC"), Error);
    EXPECT_EQ(text, "kept");
}

/// The exit status of a program found on the path, or -1 if it cannot be run.
int RunProgram(std::vector<const char*> arguments)
{
    // posix_spawnp needs a null pointer after the last argument; the vector is passed by value, so
    // the caller's list stays as it was.
    arguments.push_back(nullptr);
    pid_t child;
    int status;
    // posix_spawnp returns an error number instead of setting errno. A child ended by a signal has
    // no exit status and also gives -1, which WEXITSTATUS cannot yield.
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments.data()), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(Format, NumbersKeepAMultibyteDecimalPointWhole)
{
    // This locale's decimal point, U+066B, takes two bytes in UTF-8. It is built here from the system's sources.
    const TemporaryFolder folder;
    const std::string locale = folder / "ps_AF.UTF-8";
    ASSERT_EQ(RunProgram({"localedef", "-i", "ps_AF", "-f", "UTF-8", locale.c_str()}), 0)
        << "the locale cannot be built";
    // The C library searches LOCPATH when a locale is loaded, so it must be set before the call of
    // setlocale.
    setenv("LOCPATH", folder.Path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "ps_AF.UTF-8"));

    EXPECT_EQ(String(3.25), String(u"3\u066B25"));
    EXPECT_EQ(String(0.5f), String(u"0\u066B5"));
    EXPECT_EQ(String(-7), "-7");
    // The literal is split because a hexadecimal escape takes all hexadecimal digits that follow:
    // \xAB25 would be read as one escape.
    EXPECT_EQ(IsoString(3.25), "3\xD9\xAB"
                               "25");
    // Later tests expect a plain decimal point, so the change must not outlive this one.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(Format, ArgumentListsAreCountedAndNotConsumed)
{
    String text;
    // One va_list serves two calls, so VFormat must read a copy: a list already read through has
    // no defined next argument. Both calls return the length they produced, 3 for -12, even though
    // the text is 6 long after the append.
    const auto twice = [&](int length, ...) {
        va_list arguments;
        va_start(arguments, length);
        EXPECT_EQ(text.VFormat("%d", arguments), length);
        EXPECT_EQ(text.AppendVFormat(L"%d", arguments), length);
        va_end(arguments);
    };
    twice(3, -12);
    EXPECT_EQ(text, "-12-12");
}

TEST(Format, LibraryVersion)
{
    EXPECT_EQ(Version::AsString(), "OVL 02.01.00.0749");
}

TYPED_TEST(Conversions, TextBecomesNumbers)
{
    using S = TypeParam;
    EXPECT_EQ(S(" \t-2147483648\r\n").ToInt(), INT32_MIN);
    // Base 0 takes the base from the prefix. The default is 10, so a leading zero does not make
    // the next number octal.
    EXPECT_EQ(S("0x1F").ToInt(0), 31);
    EXPECT_EQ(S("010").ToInt(), 10);
    // A form feed is not among the blanks that are trimmed, yet it is accepted before the digits;
    // after them it is an error, as the next test shows.
    EXPECT_EQ(S("\f12").ToInt(), 12);
    // A negative number wraps modulo 2^32 as long as its magnitude fits: 4294967296 - 4294967295 =
    // 1. With -4294967296 the magnitude no longer fits and the text is refused.
    EXPECT_EQ(S("-4294967295").ToUInt(), 1);
    EXPECT_EQ(S("4294967297").ToInt64(), 4294967297);
    EXPECT_EQ(S("-1").ToUInt64(), UINT64_MAX);
    EXPECT_EQ(S("0.1").ToFloat(), 0.1f);
    EXPECT_EQ(S("1e39").ToDouble(), 1e39);

    // The digit z is worth 35 in base 36. The failed attempts below must leave that value
    // untouched.
    int value = 0;
    EXPECT_TRUE(S("z").TryToInt(value, 36));
    for (const char* bad : {"", "1x", "2147483648"})
        EXPECT_FALSE(S(bad).TryToInt(value)) << bad;
    EXPECT_EQ(value, 35);
}

TYPED_TEST(Conversions, BadNumbersSayWhatAndWhere)
{
    using S = TypeParam;
    // The mark stands before the first character that could not be converted, counted in the
    // untrimmed text: in " 42x " it follows the blank and two digits. An embedded null stops the
    // conversion like other characters. Range errors and an invalid base show the text without a
    // mark.
    const String range = " expression: out of the representable range:\n", syntax = " expression: conversion error:\n";
    const std::pair<String, String> cases[] = {
        {Refusal([] { S("  ").ToInt(); }), "integer expression: empty string"},
        {Refusal([] { S(" 42x ").ToInt(); }), "integer" + syntax + u" 42\u2B1Bx "},
        {Refusal([] { S("12\f").ToInt(); }), "integer" + syntax + u"12\u2B1B\f"},
        {Refusal([] { S("12").ToInt(1); }), "integer" + syntax + "12"},
        {Refusal([] { (S("1") + '\0' + "2").ToInt(); }), "integer" + syntax + u"1\u2B1B" + '\0' + "2"},
        {Refusal([] { S("4294967297").ToInt(); }), "integer" + range + "4294967297"},
        {Refusal([] { S("-4294967296").ToUInt(); }), "unsigned integer" + range + "-4294967296"},
        {Refusal([] { S(UINT64_MAX).ToUInt(); }), "unsigned integer" + range + "18446744073709551615"},
        {Refusal([] { S(UINT64_MAX).ToInt64(); }), "64-bit integer" + range + "18446744073709551615"},
        {Refusal([] { S("\xE9").ToUInt64(); }), "64-bit unsigned integer" + syntax + u"\u2B1B\u00E9"},
        {Refusal([] { S("1e39").ToFloat(); }), "32-bit floating point" + range + "1e39"},
        {Refusal([] { S("1,5").ToDouble(); }), "64-bit floating point" + syntax + u"1\u2B1B,5"},
        {Refusal([] { S(" ").ToBool(); }), "Boolean expression: empty string"},
        {Refusal([] { S(" yes").ToBool(); }), "Boolean expression: invalid Boolean literal:  yes"}};
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(message, "Parsing " + expected);
}

TYPED_TEST(Conversions, TextBecomesBooleans)
{
    for (const char* word : {"TRUE", " True\n", "t", "1"})
        EXPECT_TRUE(TypeParam(word).ToBool()) << word;
    for (const char* word : {"fAlSe", "F", "0"})
        EXPECT_FALSE(TypeParam(word).ToBool()) << word;
    // \x11 differs from the digit 1 only in bit 0x20, so lowering the case by setting that bit
    // would accept it. The entries "tru" and "10" make sure that a word must match whole.
    for (bool value; const char* word : {"", "on", "2", "tru", "10", "\x11"})
        EXPECT_FALSE(TypeParam(word).TryToBool(value)) << word;
}

TEST(Encodings, AgreeWithTheCompilerAtEveryBoundary)
{
// These code points lie on either side of each change of length in UTF-8 and UTF-16 and of the
// surrogate range. One literal with three prefixes makes the compiler supply the reference
// encodings.
#define BOUNDARIES(prefix) prefix##"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFD\U00010000\U0010FFFF"
    const IsoString utf8 = reinterpret_cast<const char*>(BOUNDARIES(u8));
    const String utf16 = BOUNDARIES(u);
    // std::end of a literal lies past its terminating zero, which belongs in the array because
    // UTF16ToUTF32 returns one too.
    const Array<uint32> utf32(std::begin(BOUNDARIES(U)), std::end(BOUNDARIES(U)));
#undef BOUNDARIES
    EXPECT_EQ(String::UTF16ToUTF8(utf16.c_str()), utf8);
    EXPECT_EQ(String::UTF8ToUTF16(utf8.c_str()), utf16);
    EXPECT_EQ(String::UTF16ToUTF32(utf16.c_str()), utf32);
    EXPECT_EQ(String::UTF32ToUTF16(utf32.Begin()), utf16);

    // The C locale cannot represent these characters, and the result is empty, not partial. Under
    // C.UTF-8 the same call yields the UTF-8 text.
    EXPECT_EQ(utf16.ToMBS(), "");
    ASSERT_TRUE(std::setlocale(LC_CTYPE, "C.UTF-8"));
    EXPECT_EQ(utf16.ToMBS(), utf8);
    EXPECT_EQ(utf8.MBSToWCS(), utf16);
    EXPECT_EQ(IsoString("a\xFF").MBSToWCS(), "");
    std::setlocale(LC_CTYPE, "C");
}

TEST(Encodings, MalformedInputIsReplaced)
{
    // A question mark in the patterns stands for U+FFFD. A leading byte order mark is dropped. A
    // complete but forbidden sequence (overlong, surrogate, beyond U+10FFFF or U+FFFF) gives one
    // replacement, while a truncated one gives one for each of its bytes and keeps the character
    // after it.
    const std::pair<const char*, const char*> cases[] = {
        {"\xEF\xBB\xBFx", "x"}, {"\xEF\xBB\xBF", ""}, {"\xC0\x80", "?"},     {"\xE2\x82x", "??x"},
        {"x\xF0\x9F", "x??"},   {"\xF0x", "?x"},      {"\xED\xA0\x80", "?"}, {"\xF4\x90\x80\x80", "?"},
        {"\xEF\xBF\xBF", "?"},  {"\x80\xF8", "??"}};
    for (const auto& [bytes, pattern] : cases) {
        String expected = pattern;
        std::ranges::replace(expected, u'?', u'\uFFFD');
        EXPECT_EQ(String::UTF8ToUTF16(bytes), expected);
    }
    // A lone surrogate passes unchanged, a value beyond 0x10FFFF is replaced, and the zero ends
    // the input.
    const uint32 codePoints[] = {0xD800, 0x110000, 0};
    EXPECT_EQ(String::UTF32ToUTF16(codePoints), u"\xD800\uFFFD");
}

TEST(Encodings, RangesAreLimitedToTheText)
{
    // Start and length count UTF-16 units, so this cuts the pair in half; the high surrogate
    // 0xD83D is encoded on its own in three bytes.
    EXPECT_EQ(String::UTF16ToUTF8(u"a\U0001F600", 1, 1), "\xED\xA0\xBD");
    EXPECT_EQ(String::UTF8ToUTF16("abc", 1), "bc");
    EXPECT_EQ(String::UTF8ToUTF16("abc", 9), "");
    EXPECT_THAT(String::UTF16ToUTF32(nullptr), ElementsAre(0));
    EXPECT_THAT(String(u"a\U0001F600").ToWCharArray(1, 5), ElementsAre(0xD83D, 0xDE00, 0));
    EXPECT_THAT(String("a").ToWCharArray(2), ElementsAre(0));
}

TEST(Encodings, WhatDoesNotFitBecomesAQuestionMark)
{
    String text;
    // Start 1 and count 4 select b, the emoji, U+0100 and U+00E9. The emoji does not fit one
    // UTF-16 unit, U+0100 does not fit a byte, and U+00E9 does not fit seven bits, so each
    // narrower target shows one more question mark.
    text.Assign(L"ab\U0001F600\u0100\u00E9z", 1, 4);
    EXPECT_EQ(text, u"b?\u0100\u00E9");
    EXPECT_EQ(text.ToIsoString(), "b??\xE9");
    EXPECT_EQ(text.To7BitASCII(), "b???");
    EXPECT_EQ((std::ostringstream() << text).str(), "b??\xE9");
}

} // namespace
} // namespace ovl
