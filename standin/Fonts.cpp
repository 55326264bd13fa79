/*
 * Answers the Font group of host functions with a fixed list of faces and computed metrics,
 * without loading any font. A font object is a `FontStyle`, and the measurements come from its
 * `PixelSize` and `Width`, so only the point size and the text length affect them. The
 * enumerations work on constant lists and refuse a face that is not installed.
 */
#include "standin/Fonts.h"

#include "standin/Property.h"

#include <cmath>

namespace standin {
namespace {

// At 96 pixels and 72 points to the inch, 12 points make 16 pixels.
constexpr double pixelsPerPoint = 96.0 / 72;

using Names = std::vector<std::u16string_view>;

/// Without a routine, reports the room that the longest name needs.
bool Enumerate(const Names& names, FontNameRoutine routine, char16_t* buffer, size_t* length, void* data)
{
    // The length only grows here, so the caller's starting value counts: from 0, the faces give
    // 10, for the nine letters of "Monospace" and the terminator. With a routine, a name that
    // cannot be answered or a 0 from the routine ends the loop.
    for (const std::u16string_view name : names)
        if (routine == nullptr)
            *length = std::max(*length, name.size() + 1);
        else if (!AnswerText(name, buffer, length) || !routine(buffer, data))
            break;
    // An enumeration that was stopped early is still a success.
    return true;
}

const Names faces = {u"Sans", u"Serif", u"Monospace"};

bool IsInstalled(std::u16string_view face)
{
    // The comparison is exact, so "sans" is not installed.
    return std::ranges::find(faces, face) != faces.end();
}

void BindEnumerations(Host& host)
{
    auto& api = host.api.Font;
    const auto ofInstalledFace = [](const Names& names) {
        // Captures the names by value, because the list passed in is a temporary that is gone once
        // the binding is done.
        return [names](FontNameRoutine routine, char16_t* name, size_t* length, void* data, const char16_t* face) {
            return IsInstalled(face) && Enumerate(names, routine, name, length, data);
        };
    };
    api.EnumerateFonts = [](FontNameRoutine routine, char16_t* name, size_t* length, void* data, const char*) {
        return Enumerate(faces, routine, name, length, data);
    };
    api.EnumerateWritingSystems = ofInstalledFace({u"Latin"});
    api.EnumerateFontStyles = ofInstalledFace({u"Regular", u"Italic"});
    api.EnumerateOptimalFontPointSizes = [](FontSizeRoutine routine, double* size, void* data, const char16_t* face,
                                            const char16_t*) {
        if (!IsInstalled(face))
            return false;
        // The size is stored before each call, so after an early stop it holds the last one
        // offered.
        for (const double optimal : {9, 12, 18})
            if (*size = optimal; !routine(size, data))
                break;
        return true;
    };
}

} // namespace

int32 FontStyle::PixelSize() const
{
    // Rounds to the nearest pixel: 10 points are 13.33 pixels and give 13.
    return int32(std::lrint(pointSize * pixelsPerPoint));
}

Fonts::Fonts(Host& host)
{
    auto& api = host.api.Font;
    const auto find = [&host](Handle h) -> FontStyle& { return host.Find<Font>(h); };
    // As a constant, it can be used in the lambdas below without being captured.
    constexpr auto create = CreateValue<Font, FontStyle>;

    api.CreateFontByFace = [](Handle module, const char16_t* face, double size) {
        return create(module, {.face = face, .pointSize = size});
    };
    api.CreateFontByFamily = [](Handle module, int32 family, double size) {
        // Every other family number falls back to "Sans", so the face is always an installed one.
        return create(module, {.face = family == 2   ? u"Serif"
                                       : family == 4 ? u"Monospace"
                                                     : u"Sans",
                               .pointSize = size});
    };
    api.CloneFont = [=](Handle module, Handle h) { return create(module, find(h)); };

    STANDIN_PROPERTY(api, FontFace, Font::face);
    STANDIN_PROPERTY(api, FontPointSize, Font::pointSize);
    STANDIN_PROPERTY(api, FontStretchFactor, Font::stretchFactor);
    STANDIN_PROPERTY(api, FontWeight, Font::weight);
    STANDIN_PROPERTY(api, FontFixedPitch, Font::fixedPitch);
    STANDIN_PROPERTY(api, FontKerning, Font::kerning);
    STANDIN_PROPERTY(api, FontItalic, Font::italic);
    STANDIN_PROPERTY(api, FontUnderline, Font::underline);
    STANDIN_PROPERTY(api, FontOverline, Font::overline);
    STANDIN_PROPERTY(api, FontStrikeOut, Font::strikeOut);
    // Only the point size is stored: setting 16 pixels stores 12 points, which `PixelSize` turns
    // back into 16.
    api.SetFontPixelSize = [=](Handle h, int32 size) { find(h).pointSize = size / pixelsPerPoint; };

    const auto height = [=](Handle h) { return find(h).PixelSize(); };
    api.GetFontPixelSize = height;
    api.GetFontHeight = height;
    api.GetFontLineSpacing = [=](Handle h) { return height(h) + 2; };
    api.GetFontDescent = [=](Handle h) { return height(h) / 4; };
    // Subtracts the descent instead of taking three quarters, so that both add up to the height
    // despite the integer division: 13 pixels split into 10 and 3.
    api.GetFontAscent = [=](Handle h) { return height(h) - height(h) / 4; };
    api.GetFontMaxWidth = [=](Handle h) { return find(h).Width(u"M"); };
    api.GetCharPixelWidth = [=](Handle h, int32) { return find(h).Width(u"M"); };
    // Halves the total, not each character: at 13 pixels "M" is 6 wide but "MM" is 13, so adding
    // up character widths can fall short.
    api.GetStringPixelWidth = [=](Handle h, const char16_t* text) { return find(h).Width(text); };
    api.GetStringPixelRect = [=](Handle h, const char16_t* text, int32* x0, int32* y0, int32* x1, int32* y1, Bool) {
        *x0 = *y0 = 0;
        *x1 = find(h).Width(text);
        *y1 = height(h);
    };
    api.GetFontExactMatch = [=](Handle h) { return IsInstalled(find(h).face); };
    BindEnumerations(host);
}

} // namespace standin
