/*
 * Declares a frame that shows text and has no fields of its own, since its properties live in the
 * host's control.
 */
#pragma once

#include "ui/Frame.h"
#include "ui/TextAlign.h"

namespace ovl {

/// A text that the user cannot change.
class Label : public Frame {
public:
    // Without arguments this makes an empty label under the null control.
    explicit Label(const String& text = {}, Control& parent = Null());

    String Text() const;
    void SetText(const String& text);
    int Margin() const;
    void SetMargin(int margin);
    int TextAlignment() const; ///< `TextAlign` bits.
    void SetTextAlignment(int alignment);
    bool IsWordWrappingEnabled() const;
    void EnableWordWrapping(bool on = true);
    bool IsRichTextEnabled() const;
    void EnableRichText(bool on = true);
};

} // namespace ovl
