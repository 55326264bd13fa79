#include "ui/Font.h"

#include "host/Enumerator.h"
#include "host/OutParameters.h"

namespace ovl {
namespace {

struct InternalFontEnumerator {
    static abi::Bool FontCallback(const char16_t* name, void* data) { return Enumerator<String>::Append(name, data); }
    static abi::Bool PtSizeCallback(const double* size, void* data) { return Enumerator<double>::Append(*size, data); }
};

/// The first call learns how much room a name needs; the second hands over each name in a buffer of that length.
StringList EnumerateNames(const char* function, auto enumerate, auto subject)
{
    size_t length = 0;
    enumerate(nullptr, nullptr, &length, nullptr, subject);
    if (length == 0)
        return {};
    String buffer(u'\0', length);
    return Enumerator<String>::CollectChecked(function, [&](void* data) {
        return enumerate(InternalFontEnumerator::FontCallback, buffer.Begin(), &length, data, subject);
    });
}

Rect Bounds(const Font& font, const String& text, bool tight)
{
    return ReadRect([&](auto... edges) { API->Font.GetStringPixelRect(font.Handle(), text.c_str(), edges..., tight); });
}

} // namespace

String FontFamily::FamilyToFace(value_type family)
{
    switch (family) {
    case Serif: return "Serif";
    case Script: return "Script";
    case Monospace: return "Monospace";
    case Decorative: return "Bookman Old Style";
    case Symbol: return "Symbol";
    default: return "Sans";
    }
}

Font::Font(FontFamily::value_type family, double pointSize)
    : UIObject(OVL_CHECKED(Font, CreateFontByFamily, ModuleHandle(), family, pointSize))
{
}

Font::Font(const String& face, double pointSize)
    : UIObject(OVL_CHECKED(Font, CreateFontByFace, ModuleHandle(), face.c_str(), pointSize))
{
}

void* Font::CloneHandle() const { return OVL_CHECKED(Font, CloneFont, ModuleHandle(), Handle()); }

String Font::Face() const
{
    return IsNull() ? String()
                    : *CheckedHostResult("GetFontFace", OVL_OPTIONAL_HOST_TEXT(String, Font, GetFontFace, Handle()));
}

void Font::SetFace(const String& face) { API->Font.SetFontFace(UniqueHandle(), face.c_str()); }
int Font::PixelSize() const { return API->Font.GetFontPixelSize(Handle()); }
void Font::SetPixelSize(int size) { API->Font.SetFontPixelSize(UniqueHandle(), size); }
double Font::PointSize() const { return ReadValue<double>(API->Font.GetFontPointSize, Handle()); }
void Font::SetPointSize(double size) { API->Font.SetFontPointSize(UniqueHandle(), size); }
bool Font::IsFixedPitch() const { return API->Font.GetFontFixedPitch(Handle()); }
void Font::SetFixedPitch(bool on) { API->Font.SetFontFixedPitch(UniqueHandle(), on); }
bool Font::IsKerningEnabled() const { return API->Font.GetFontKerning(Handle()); }
void Font::EnableKerning(bool on) { API->Font.SetFontKerning(UniqueHandle(), on); }
int Font::StretchFactor() const { return API->Font.GetFontStretchFactor(Handle()); }
void Font::SetStretchFactor(int factor) { API->Font.SetFontStretchFactor(UniqueHandle(), factor); }
int Font::Weight() const { return API->Font.GetFontWeight(Handle()); }
void Font::SetWeight(int weight) { API->Font.SetFontWeight(UniqueHandle(), weight); }
bool Font::IsItalic() const { return API->Font.GetFontItalic(Handle()); }
void Font::SetItalic(bool on) { API->Font.SetFontItalic(UniqueHandle(), on); }
bool Font::IsUnderline() const { return API->Font.GetFontUnderline(Handle()); }
void Font::SetUnderline(bool on) { API->Font.SetFontUnderline(UniqueHandle(), on); }
bool Font::IsOverline() const { return API->Font.GetFontOverline(Handle()); }
void Font::SetOverline(bool on) { API->Font.SetFontOverline(UniqueHandle(), on); }
bool Font::IsStrikeOut() const { return API->Font.GetFontStrikeOut(Handle()); }
void Font::SetStrikeOut(bool on) { API->Font.SetFontStrikeOut(UniqueHandle(), on); }

int Font::Ascent() const { return API->Font.GetFontAscent(Handle()); }
int Font::Descent() const { return API->Font.GetFontDescent(Handle()); }
int Font::Height() const { return API->Font.GetFontHeight(Handle()); }
int Font::LineSpacing() const { return API->Font.GetFontLineSpacing(Handle()); }
int Font::MaxWidth() const { return API->Font.GetFontMaxWidth(Handle()); }
bool Font::IsExactMatch() const { return API->Font.GetFontExactMatch(Handle()); }
bool Font::IsCharDefined(int c) const { return API->Font.GetFontCharDefined(Handle(), c); }
int Font::Width(const String& text) const { return API->Font.GetStringPixelWidth(Handle(), text.c_str()); }
int Font::Width(int c) const { return API->Font.GetCharPixelWidth(Handle(), c); }
Rect Font::BoundingRect(const String& text) const { return Bounds(*this, text, false); }
Rect Font::TightBoundingRect(const String& text) const { return Bounds(*this, text, true); }

bool Font::IsScalableFont(const String& face, const String& style)
{
    return API->Font.GetFontScalable(face.c_str(), style.c_str());
}

bool Font::IsFixedPitchFont(const String& face, const String& style)
{
    return API->Font.GetNominalFontFixedPitch(face.c_str(), style.c_str());
}

bool Font::IsItalicFont(const String& face, const String& style)
{
    return API->Font.GetNominalFontItalic(face.c_str(), style.c_str());
}

int Font::FontWeight(const String& face, const String& style)
{
    return API->Font.GetNominalFontWeight(face.c_str(), style.c_str());
}

StringList Font::AvailableFonts(const String& filter)
{
    const IsoString narrow(filter);
    return EnumerateNames("EnumerateFonts", API->Font.EnumerateFonts, narrow.IsEmpty() ? nullptr : narrow.c_str());
}

StringList Font::AvailableFontWritingSystems(const String& font)
{
    return EnumerateNames("EnumerateWritingSystems", API->Font.EnumerateWritingSystems, font.c_str());
}

StringList Font::AvailableFontStyles(const String& font)
{
    return EnumerateNames("EnumerateFontStyles", API->Font.EnumerateFontStyles, font.c_str());
}

Array<double> Font::OptimalFontPointSizes(const String& face, const String& style)
{
    return Enumerator<double>::CollectChecked("EnumerateOptimalFontPointSizes", [&](void* data) {
        double size = 0;
        return API->Font.EnumerateOptimalFontPointSizes(InternalFontEnumerator::PtSizeCallback, &size, data,
                                                        face.c_str(), style.c_str());
    });
}

} // namespace ovl
