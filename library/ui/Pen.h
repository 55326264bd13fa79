#pragma once

#include "ui/Brush.h"

namespace ovl {

// The host's codes for the pattern of a line, the shape of its ends and the shape of its corners.
using PenStyle = int32;
using PenCap = int32;
using PenJoin = int32;

/// How lines and outlines are drawn. Copies share the host's pen until one of them is changed; if the host then refuses
/// the clone, `APIFunctionError` is raised and nothing changes. The unit of the width is the host's.
class Pen : public UIObject {
public:
    /// Raises `APIFunctionError` when the host makes no pen.
    Pen(uint32 color, float width, PenStyle style, PenCap cap, PenJoin join);

    explicit Pen(AdoptHandle handle) : UIObject(handle) {}

    static Pen& Null() { return NullObject<Pen>(); }

    /// Unlike the other getters, raises `APIFunctionError` when the host refuses.
    float Width() const;
    void SetWidth(float width);
    uint32 Color() const;
    void SetColor(uint32 color);
    PenStyle Style() const;
    void SetStyle(PenStyle style);
    PenCap Cap() const;
    void SetCap(PenCap cap);
    PenJoin Join() const;
    void SetJoin(PenJoin join);

    /// What fills the strokes; null without one.
    ovl::Brush Brush() const;
    void SetBrush(const ovl::Brush& brush);

    void* CloneHandle() const override;
};

} // namespace ovl
