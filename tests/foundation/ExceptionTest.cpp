/*
 * Compares the text that exceptions give through FormatInfo with a table of expected strings; an
 * empty message or a negative line, column or position drops its part of the text.
 */
#include "foundation/Exception.h"

#include <gmock/gmock.h>

namespace ovl {
namespace {

TEST(Exceptions, DescribeThemselves)
{
    struct Classified : Error {
        using Error::Error;
        String ExceptionClass() const override { return "Class"; }
    };
    // The const reference keeps the temporary alive and hides its type, so the expected class
    // names can only come from the virtual override and from typeid.
    const Exception& base = Classified("text");
    // U+2B1B marks the error position, which is limited to the text: position 9 in the four
    // characters of 12x4 puts the mark at the end.
    const std::pair<String, String> cases[] = {
        {Exception().FormatInfo(), ""},
        {ProcessAborted().FormatInfo(), "Process aborted"},
        {base.FormatInfo(), "Class: text"},
        {NotImplemented(base, "Apply").FormatInfo(), typeid(Classified).name() + String(": Not implemented: Apply")},
        {ParseError("Bad", "12x4", 0).FormatInfo(), u"Bad:\n\u2B1B12x4"},
        {ParseError("Bad", "12x4", 9).FormatInfo(), u"Bad:\n12x4\u2B1B"},
        {ParseError("Bad", "", 0).FormatInfo(), "Bad"},
        {ParseError("", "12x4", -1).FormatInfo(), "12x4"},
        {SourceCodeError("Bad", 12, 0).FormatInfo(), "Bad (line=12,column=0)"},
        {SourceCodeError("Bad", -1, 5).FormatInfo(), "Bad (column=5)"},
        {SourceCodeError("", 3, -1).FormatInfo(), " (line=3)"},
        {SourceCodeError("Bad", -1, -1).FormatInfo(), "Bad"}};
    for (const auto& [info, expected] : cases)
        EXPECT_EQ(info, expected);
}

} // namespace
} // namespace ovl
