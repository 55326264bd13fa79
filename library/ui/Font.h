#pragma once

#include "foundation/Rectangle.h"
#include "foundation/String.h"
#include "host/UIObject.h"

namespace ovl {

namespace FontFamily {
enum value_type : int32 { Default, SansSerif, Serif, Script, Monospace, Decorative, Symbol };

/// "Sans" for an unknown code.
String FamilyToFace(value_type family);
} // namespace FontFamily

/// A host font. Copies share it until one of them is changed; if the host then refuses the clone, `APIFunctionError`
/// is raised and nothing changes. Measures are in pixels; the units of weight and stretch are the host's.
class Font : public UIObject {
public:
    // A constructor raises `APIFunctionError` when the host makes no font.

    Font(FontFamily::value_type family, double pointSize);
    Font(const String& face, double pointSize);

    explicit Font(AdoptHandle handle) : UIObject(handle) {}

    static Font& Null() { return NullObject<Font>(); }

    /// Empty for a null font. Raises `APIFunctionError` when the host names no face.
    String Face() const;
    void SetFace(const String& face);
    int PixelSize() const;
    void SetPixelSize(int size);
    double PointSize() const;
    void SetPointSize(double size);
    bool IsFixedPitch() const;
    void SetFixedPitch(bool on = true);
    bool IsKerningEnabled() const;
    void EnableKerning(bool on = true);
    void DisableKerning(bool off = true) { EnableKerning(!off); }
    int StretchFactor() const;
    void SetStretchFactor(int factor);
    int Weight() const;
    void SetWeight(int weight);
    bool IsItalic() const;
    void SetItalic(bool on = true);
    bool IsUnderline() const;
    void SetUnderline(bool on = true);
    bool IsOverline() const;
    void SetOverline(bool on = true);
    bool IsStrikeOut() const;
    void SetStrikeOut(bool on = true);

    int Ascent() const;
    int Descent() const;
    int Height() const;
    int LineSpacing() const;
    int MaxWidth() const;
    bool IsExactMatch() const;
    bool IsCharDefined(int c) const;
    int Width(const String& text) const;
    int Width(int c) const;
    Rect BoundingRect(const String& text) const;
    Rect TightBoundingRect(const String& text) const;

    // The installed fonts. Lists are in the host's order; a refused enumeration raises `APIFunctionError`.

    static bool IsScalableFont(const String& face, const String& style);
    static bool IsFixedPitchFont(const String& face, const String& style);
    static bool IsItalicFont(const String& face, const String& style);
    static int FontWeight(const String& face, const String& style);
    /// The filter reaches the host narrowed to 8 bits.
    static StringList AvailableFonts(const String& filter = {});
    static StringList AvailableFontWritingSystems(const String& font);
    static StringList AvailableFontStyles(const String& font);
    static Array<double> OptimalFontPointSizes(const String& face, const String& style);

    void* CloneHandle() const override;
};

} // namespace ovl
