/*
 * Checks fonts against a test host that counts and records the calls it gets and refuses them when
 * told to. The tests go from the family code table through copy-on-write setters to measuring,
 * listing and the global settings. A refusal is armed just before the call that must meet it, and
 * EXPECT_REFUSED gives the host function that the error must name.
 */
#include "ui/Font.h"

#include "UITest.h"
#include "host/GlobalSettings.h"

namespace ovl {
namespace {

using testing::ElementsAre;

using FontTest = UITest;

TEST_F(FontTest, NamesAFaceForEveryFamilyCode)
{
    // The table starts at code -1, so Serif belongs to code 2 and Symbol to 6. The codes at both
    // ends, -1 and 7, give Sans.
    const char* const faces[] = {"Sans",   "Sans", "Sans", "Serif", "Script", "Monospace", "Bookman Old Style",
                                 "Symbol", "Sans"};
    for (int code = -1; const char* face : faces)
        EXPECT_EQ(FontFamily::FamilyToFace(FontFamily::value_type(code++)), face);
}

TEST_F(FontTest, EverySetterDetachesACopyExactlyOnce)
{
    // The values must differ from those of a 12 point font. Here 20 pixels are 15 points, but 16
    // pixels would be 12 points again, and the check for a change would fail.
    void (*const setters[])(Font&) = {[](Font& f) { f.SetFace("Serif"); }, [](Font& f) { f.SetPixelSize(20); },
                                      [](Font& f) { f.SetPointSize(20); }, [](Font& f) { f.SetFixedPitch(); },
                                      [](Font& f) { f.DisableKerning(); }, [](Font& f) { f.SetStretchFactor(20); },
                                      [](Font& f) { f.SetWeight(20); },    [](Font& f) { f.SetItalic(); },
                                      [](Font& f) { f.SetUnderline(); },   [](Font& f) { f.SetOverline(); },
                                      [](Font& f) { f.SetStrikeOut(); }};
    const auto properties = [](const Font& f) {
        return std::tuple(f.Face(), f.PointSize(), f.IsFixedPitch(), f.IsKerningEnabled(), f.StretchFactor(),
                          f.Weight(), f.IsItalic(), f.IsUnderline(), f.IsOverline(), f.IsStrikeOut());
    };
    const Font original(FontFamily::Monospace, 12);
    for (long clones = 0; const auto set : setters) {
        Font copy = original;
        set(copy);
        set(copy);
        // The second call of the setter finds a copy that shares nothing any more, so the count
        // rises by just one per setter.
        EXPECT_EQ(host.api.Font.CloneFont.Calls(), ++clones);
        EXPECT_NE(properties(copy), properties(original)) << clones;
    }

    Font copy = original;
    host.api.Font.CloneFont.Refuse();
    EXPECT_REFUSED(copy.SetItalic(), "CloneFont");
    EXPECT_EQ(copy.Handle(), original.Handle());
}

TEST_F(FontTest, MustHaveAFaceUnlessItIsNull)
{
    EXPECT_EQ(Font::Null().Face(), "");
    // An empty face name is a failure, while the null font simply answers with an empty string.
    EXPECT_REFUSED(Font("", 9).Face(), "GetFontFace");
    host.api.Font.GetFontFace.Refuse(2);
    EXPECT_REFUSED(Font("Sans", 9).Face(), "GetFontFace");
}

TEST_F(FontTest, MeasuresText)
{
    window.SetFont(Font("Sans", 12)); // 8 by 16 pixels for each character
    const Font font = window.Font();
    EXPECT_EQ(font.Width("abc"), 24);
    EXPECT_EQ(font.BoundingRect("abc"), Rect(24, 16));
    // The last argument in the log tells the two measurements apart: 0 for the plain rectangle, 1
    // for the tight one.
    EXPECT_THAT(host.Record([&] { font.BoundingRect("a"), font.TightBoundingRect("a"); }),
                ElementsAre(testing::EndsWith(", 0)"), testing::EndsWith(", 1)")));
}

TEST_F(FontTest, ListsWhatIsInstalled)
{
    EXPECT_THAT(Font::AvailableFonts(), ElementsAre("Sans", "Serif", "Monospace"));
    EXPECT_THAT(Font::AvailableFontStyles("Sans"), ElementsAre("Regular", "Italic"));
    EXPECT_THAT(Font::AvailableFontWritingSystems("Sans"), ElementsAre("Latin"));
    EXPECT_THAT(Font::OptimalFontPointSizes("Sans", "Italic"), ElementsAre(9, 12, 18));

    EXPECT_TRUE(Font::AvailableFontStyles("Unknown").IsEmpty());
    EXPECT_REFUSED(Font::OptimalFontPointSizes("Unknown", ""), "EnumerateOptimalFontPointSizes");
    host.api.Font.EnumerateFonts.Refuse(2);
    EXPECT_REFUSED(Font::AvailableFonts(), "EnumerateFonts");

    // A listing takes two calls, one with null arrays to learn the count and one to fill the
    // arrays. U+0141 is logged as A, which is its low byte 0x41.
    EXPECT_THAT(host.Record([] { Font::AvailableFonts(), Font::AvailableFonts(u"\u0141b"); }),
                ElementsAre("EnumerateFonts(null, null, *, null, null)", "EnumerateFonts(*, *, *, *, null)",
                            "EnumerateFonts(null, null, *, null, \"Ab\")", "EnumerateFonts(*, *, *, *, \"Ab\")"));
}

TEST_F(FontTest, IsStoredInTheGlobalSettingsInWholePoints)
{
    EXPECT_TRUE(OrvalisSettings::GlobalFont("Font").IsNull());
    EXPECT_REFUSED(OrvalisSettings::SetGlobalFont("Font", Font("Serif", 9)), "SetGlobalFont");

    OrvalisSettings::BeginUpdate();
    // Both sizes are exact halves and go to the even neighbour. Cutting would store 11 for 11.5,
    // and rounding halves up would store 11 for 10.5.
    for (const auto& [size, stored] : {std::pair(10.5, 10), {11.5, 12}}) {
        OrvalisSettings::SetGlobalFont("Font", Font("Serif", size));
        EXPECT_EQ(OrvalisSettings::GlobalFont("Font").PointSize(), stored);
    }
    OrvalisSettings::EndUpdate();
    EXPECT_EQ(OrvalisSettings::GlobalFont("Font").Face(), "Serif");

    host.api.Global.GetGlobalFont.Refuse(2);
    EXPECT_REFUSED(OrvalisSettings::GlobalFont("Font"), "GetGlobalFont");
}

} // namespace
} // namespace ovl
