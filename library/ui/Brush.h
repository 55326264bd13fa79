#pragma once

#include "abi/Gradient.h"
#include "foundation/Array.h"
#include "foundation/Rectangle.h"
#include "host/UIObject.h"

namespace ovl {

class Bitmap;

/// The host's code for a fill pattern.
using BrushStyle = int32;

/// The host's code, 0 to 2, for the way in which a gradient goes on beyond its ends.
using GradientSpreadMode = int32;

/// How areas are filled. Copies share the host's brush until one of them is changed; if the host then refuses the
/// clone, `APIFunctionError` is raised and nothing changes.
class Brush : public UIObject {
public:
    // A constructor, here and below, raises `APIFunctionError` when the host makes no brush.

    Brush(uint32 color, BrushStyle style);
    explicit Brush(const Bitmap& stipple);

    explicit Brush(AdoptHandle handle) : UIObject(handle) {}

    static Brush& Null() { return NullObject<Brush>(); }

    uint32 Color() const;
    void SetColor(uint32 color);
    BrushStyle Style() const;
    void SetStyle(BrushStyle style);

    /// Null without one.
    Bitmap Stipple() const;
    void SetStipple(const Bitmap& stipple);

    void* CloneHandle() const override;

    /// Goes by the class alone: false for a gradient that a pen or a graphics context has handed back.
    virtual bool IsGradient() const { return false; }
};

/// A fill that blends between colour stops. Its own getters, and `GetParameters` of each kind, raise `APIFunctionError`
/// when the host refuses. `GetParameters` leaves the caller's variables to the host: what it does not write stays.
class GradientBrush : public Brush {
public:
    using Stop = abi::GradientStop;

    bool IsGradient() const override { return true; }

    /// In the host's order; none for a null brush.
    Array<Stop> Stops() const;
    GradientSpreadMode SpreadMode() const;

protected:
    explicit GradientBrush(void* created) : Brush(AdoptHandle(created)) {}
};

/// A gradient along the line from (x1, y1) to (x2, y2), or from a rectangle's first corner to its second.
class LinearGradientBrush : public GradientBrush {
public:
    LinearGradientBrush(double x1, double y1, double x2, double y2, const Array<Stop>& stops,
                        GradientSpreadMode spread);

    template <typename T>
    LinearGradientBrush(const GenericRectangle<T>& r, const Array<Stop>& stops, GradientSpreadMode spread)
        : LinearGradientBrush(r.x0, r.y0, r.x1, r.y1, stops, spread)
    {
    }

    void GetParameters(double& x1, double& y1, double& x2, double& y2) const;
};

/// A gradient from the focal point (fx, fy) to the circle of radius `r` about (cx, cy).
class RadialGradientBrush : public GradientBrush {
public:
    /// As a focal coordinate this, like NaN, stands for that of the centre.
    static constexpr double atCenter = 4294967295.0;

    RadialGradientBrush(double cx, double cy, double r, double fx, double fy, const Array<Stop>& stops,
                        GradientSpreadMode spread);

    template <typename T>
    RadialGradientBrush(const GenericPoint<T>& center, double r, const GenericPoint<T>& focus, const Array<Stop>& stops,
                        GradientSpreadMode spread)
        : RadialGradientBrush(center.x, center.y, r, focus.x, focus.y, stops, spread)
    {
    }

    void GetParameters(double& cx, double& cy, double& r, double& fx, double& fy) const;
};

/// A gradient that sweeps round (cx, cy) from an angle, whose unit is the host's.
class ConicalGradientBrush : public GradientBrush {
public:
    ConicalGradientBrush(double cx, double cy, double angle, const Array<Stop>& stops);

    template <typename T>
    ConicalGradientBrush(const GenericPoint<T>& center, double angle, const Array<Stop>& stops)
        : ConicalGradientBrush(center.x, center.y, angle, stops)
    {
    }

    void GetParameters(double& cx, double& cy, double& angle) const;
};

} // namespace ovl
