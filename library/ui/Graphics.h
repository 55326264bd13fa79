#pragma once

#include "ui/GraphicsContextBase.h"
#include "ui/TextAlign.h"

namespace ovl {

/// The host's code for the rule that tells the inside of a polygon from its outside.
using FillRule = int32;

/// The drawing operations in coordinates of type `T`, which is `int` or `double`. Draw... uses the context's tools,
/// Stroke... the given pen and Fill... the given brush.
///
/// (x0, y0) and (x1, y1) are opposite corners, of the bounding rectangle in the case of an ellipse and its parts. The
/// meaning of the angles `a1` and `a2` and of the corner roundings `rx` and `ry` is the host's.
template <typename T>
class GenericGraphics : public GraphicsContextBase {
public:
    using GraphicsContextBase::GraphicsContextBase;

    GenericRectangle<T> ClipRect() const;
    void SetClipRect(T x0, T y0, T x1, T y1);
    GenericPoint<T> BrushOrigin() const;
    void SetBrushOrigin(T x, T y);

    void DrawPoint(T x, T y);
    void DrawLine(T x0, T y0, T x1, T y1);
    void DrawPolyline(const GenericPoint<T>* points, size_t count);
    void DrawEllipticArc(T x0, T y0, T x1, T y1, double a1, double a2);

    void DrawRect(T x0, T y0, T x1, T y1);
    void StrokeRect(T x0, T y0, T x1, T y1, const ovl::Pen& pen);
    void FillRect(T x0, T y0, T x1, T y1, const ovl::Brush& brush);

    void DrawRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry);
    void StrokeRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry, const ovl::Pen& pen);
    void FillRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry, const ovl::Brush& brush);

    void DrawEllipse(T x0, T y0, T x1, T y1);
    void StrokeEllipse(T x0, T y0, T x1, T y1, const ovl::Pen& pen);
    void FillEllipse(T x0, T y0, T x1, T y1, const ovl::Brush& brush);

    void DrawPolygon(const GenericPoint<T>* points, size_t count, FillRule rule);
    void StrokePolygon(const GenericPoint<T>* points, size_t count, const ovl::Pen& pen, FillRule rule);
    void FillPolygon(const GenericPoint<T>* points, size_t count, const ovl::Brush& brush, FillRule rule);

    void DrawEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2);
    void StrokeEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Pen& pen);
    void FillEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Brush& brush);

    void DrawEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2);
    void StrokeEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Pen& pen);
    void FillEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Brush& brush);

    // (sx0, sy0, sx1, sy1) is a part of the bitmap, and (dx, dy) the offset of the tiles.

    void DrawBitmap(T x, T y, const Bitmap& bitmap);
    void DrawBitmapRect(T x, T y, const Bitmap& bitmap, T sx0, T sy0, T sx1, T sy1);
    void DrawScaledBitmap(T x0, T y0, T x1, T y1, const Bitmap& bitmap);
    void DrawScaledBitmapRect(T x0, T y0, T x1, T y1, const Bitmap& bitmap, T sx0, T sy0, T sx1, T sy1);
    void DrawTiledBitmap(T x0, T y0, T x1, T y1, const Bitmap& bitmap, T dx, T dy);

    void DrawText(T x, T y, const String& text);
    void DrawTextRect(T x0, T y0, T x1, T y1, const String& text, TextAlignments alignment);
    /// The area that `DrawTextRect` would cover.
    GenericRectangle<T> TextRect(T x0, T y0, T x1, T y1, const String& text, TextAlignments alignment) const;
};

extern template class GenericGraphics<int>;
extern template class GenericGraphics<double>;

class Graphics : public GenericGraphics<int> {
public:
    using GenericGraphics::GenericGraphics;

    static Graphics& Null() { return NullObject<Graphics>(); }
};

class VectorGraphics : public GenericGraphics<double> {
public:
    using GenericGraphics::GenericGraphics;

    static VectorGraphics& Null() { return NullObject<VectorGraphics>(); }
};

} // namespace ovl
