#pragma once

#include "standin/Host.h"

namespace standin {

/// A font with simple metrics: every character is one pixel size high and half as wide.
struct FontStyle {
    int32 PixelSize() const;
    int32 Width(std::u16string_view text) const { return int32(text.size()) * PixelSize() / 2; }

    std::u16string face = u"Sans";
    double pointSize = 9;
    int32 stretchFactor = 100, weight = 50;
    bool fixedPitch = false, kerning = true, italic = false, underline = false, overline = false, strikeOut = false;
};

struct Font : Object, FontStyle {
    explicit Font(FontStyle style) : Object("Font"), FontStyle(std::move(style)) {}
};

/// The installed faces are "Sans", "Serif" and "Monospace", each with the styles "Regular" and "Italic".
class Fonts : public Service {
public:
    explicit Fonts(Host& host);
};

} // namespace standin
