#pragma once

#include "ui/Control.h"

namespace ovl {

/// The host's code for the look of a frame.
using FrameStyle = int32;

/// A framed area. Widths are in the host's units.
class Frame : public Control {
public:
    explicit Frame(Control& parent = Null());

    FrameStyle Style() const;
    void SetStyle(FrameStyle style);
    int LineWidth() const;
    void SetLineWidth(int width);
    int BorderWidth() const;

protected:
    explicit Frame(std::nullptr_t) : Control(nullptr) {}
};

} // namespace ovl
