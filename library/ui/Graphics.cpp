#include "ui/Graphics.h"

#include "host/OutParameters.h"
#include "ui/Bitmap.h"

/// The host function of this name for coordinates of type `T`.
#define OVL_DRAWING(name) Choose<T>(API->Graphics.name, API->Graphics.name##D)

namespace ovl {
namespace {

template <typename T>
auto Choose(auto forIntegers, auto forReals)
{
    if constexpr (std::is_integral_v<T>)
        return forIntegers;
    else
        return forReals;
}

template <typename T>
const T* Coordinates(const GenericPoint<T>* points)
{
    static_assert(sizeof(GenericPoint<T>) == 2 * sizeof(T));
    return reinterpret_cast<const T*>(points);
}

} // namespace

template <typename T>
GenericRectangle<T> GenericGraphics<T>::ClipRect() const
{
    return ReadRect<GenericRectangle<T>>(OVL_DRAWING(GetGraphicsClipRect), Handle());
}

template <typename T>
void GenericGraphics<T>::SetClipRect(T x0, T y0, T x1, T y1)
{
    OVL_DRAWING(SetGraphicsClipRect)(Handle(), x0, y0, x1, y1);
}

template <typename T>
GenericPoint<T> GenericGraphics<T>::BrushOrigin() const
{
    return ReadPoint<GenericPoint<T>>(OVL_DRAWING(GetGraphicsBrushOrigin), Handle());
}

template <typename T>
void GenericGraphics<T>::SetBrushOrigin(T x, T y)
{
    OVL_DRAWING(SetGraphicsBrushOrigin)(Handle(), x, y);
}

template <typename T>
void GenericGraphics<T>::DrawPoint(T x, T y)
{
    OVL_DRAWING(DrawPoint)(Handle(), x, y);
}

template <typename T>
void GenericGraphics<T>::DrawLine(T x0, T y0, T x1, T y1)
{
    OVL_DRAWING(DrawLine)(Handle(), x0, y0, x1, y1);
}

template <typename T>
void GenericGraphics<T>::DrawPolyline(const GenericPoint<T>* points, size_t count)
{
    OVL_DRAWING(DrawPolyline)(Handle(), Coordinates(points), count);
}

template <typename T>
void GenericGraphics<T>::DrawEllipticArc(T x0, T y0, T x1, T y1, double a1, double a2)
{
    OVL_DRAWING(DrawArc)(Handle(), x0, y0, x1, y1, a1, a2);
}

template <typename T>
void GenericGraphics<T>::DrawRect(T x0, T y0, T x1, T y1)
{
    OVL_DRAWING(DrawRect)(Handle(), x0, y0, x1, y1);
}

template <typename T>
void GenericGraphics<T>::StrokeRect(T x0, T y0, T x1, T y1, const ovl::Pen& pen)
{
    OVL_DRAWING(StrokeRect)(Handle(), x0, y0, x1, y1, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillRect(T x0, T y0, T x1, T y1, const ovl::Brush& brush)
{
    OVL_DRAWING(FillRect)(Handle(), x0, y0, x1, y1, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry)
{
    OVL_DRAWING(DrawRoundedRect)(Handle(), x0, y0, x1, y1, rx, ry);
}

template <typename T>
void GenericGraphics<T>::StrokeRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry, const ovl::Pen& pen)
{
    OVL_DRAWING(StrokeRoundedRect)(Handle(), x0, y0, x1, y1, rx, ry, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillRoundedRect(T x0, T y0, T x1, T y1, double rx, double ry, const ovl::Brush& brush)
{
    OVL_DRAWING(FillRoundedRect)(Handle(), x0, y0, x1, y1, rx, ry, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawEllipse(T x0, T y0, T x1, T y1)
{
    OVL_DRAWING(DrawEllipse)(Handle(), x0, y0, x1, y1);
}

template <typename T>
void GenericGraphics<T>::StrokeEllipse(T x0, T y0, T x1, T y1, const ovl::Pen& pen)
{
    OVL_DRAWING(StrokeEllipse)(Handle(), x0, y0, x1, y1, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillEllipse(T x0, T y0, T x1, T y1, const ovl::Brush& brush)
{
    OVL_DRAWING(FillEllipse)(Handle(), x0, y0, x1, y1, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawPolygon(const GenericPoint<T>* points, size_t count, FillRule rule)
{
    OVL_DRAWING(DrawPolygon)(Handle(), Coordinates(points), count, rule);
}

template <typename T>
void GenericGraphics<T>::StrokePolygon(const GenericPoint<T>* points, size_t count, const ovl::Pen& pen, FillRule rule)
{
    OVL_DRAWING(StrokePolygon)(Handle(), Coordinates(points), count, rule, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillPolygon(const GenericPoint<T>* points, size_t count, const ovl::Brush& brush,
                                     FillRule rule)
{
    OVL_DRAWING(FillPolygon)(Handle(), Coordinates(points), count, rule, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2)
{
    OVL_DRAWING(DrawChord)(Handle(), x0, y0, x1, y1, a1, a2);
}

template <typename T>
void GenericGraphics<T>::StrokeEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Pen& pen)
{
    OVL_DRAWING(StrokeChord)(Handle(), x0, y0, x1, y1, a1, a2, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillEllipticChord(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Brush& brush)
{
    OVL_DRAWING(FillChord)(Handle(), x0, y0, x1, y1, a1, a2, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2)
{
    OVL_DRAWING(DrawPie)(Handle(), x0, y0, x1, y1, a1, a2);
}

template <typename T>
void GenericGraphics<T>::StrokeEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Pen& pen)
{
    OVL_DRAWING(StrokePie)(Handle(), x0, y0, x1, y1, a1, a2, pen.Handle());
}

template <typename T>
void GenericGraphics<T>::FillEllipticPie(T x0, T y0, T x1, T y1, double a1, double a2, const ovl::Brush& brush)
{
    OVL_DRAWING(FillPie)(Handle(), x0, y0, x1, y1, a1, a2, brush.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawBitmap(T x, T y, const Bitmap& bitmap)
{
    OVL_DRAWING(DrawBitmap)(Handle(), x, y, bitmap.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawBitmapRect(T x, T y, const Bitmap& bitmap, T sx0, T sy0, T sx1, T sy1)
{
    OVL_DRAWING(DrawBitmapRect)(Handle(), x, y, bitmap.Handle(), sx0, sy0, sx1, sy1);
}

template <typename T>
void GenericGraphics<T>::DrawScaledBitmap(T x0, T y0, T x1, T y1, const Bitmap& bitmap)
{
    OVL_DRAWING(DrawScaledBitmap)(Handle(), x0, y0, x1, y1, bitmap.Handle());
}

template <typename T>
void GenericGraphics<T>::DrawScaledBitmapRect(T x0, T y0, T x1, T y1, const Bitmap& bitmap, T sx0, T sy0, T sx1, T sy1)
{
    OVL_DRAWING(DrawScaledBitmapRect)(Handle(), x0, y0, x1, y1, bitmap.Handle(), sx0, sy0, sx1, sy1);
}

template <typename T>
void GenericGraphics<T>::DrawTiledBitmap(T x0, T y0, T x1, T y1, const Bitmap& bitmap, T dx, T dy)
{
    OVL_DRAWING(DrawTiledBitmap)(Handle(), x0, y0, x1, y1, bitmap.Handle(), dx, dy);
}

template <typename T>
void GenericGraphics<T>::DrawText(T x, T y, const String& text)
{
    OVL_DRAWING(DrawText)(Handle(), x, y, text.c_str());
}

template <typename T>
void GenericGraphics<T>::DrawTextRect(T x0, T y0, T x1, T y1, const String& text, TextAlignments alignment)
{
    OVL_DRAWING(DrawTextRect)(Handle(), x0, y0, x1, y1, text.c_str(), alignment);
}

template <typename T>
GenericRectangle<T> GenericGraphics<T>::TextRect(T x0, T y0, T x1, T y1, const String& text,
                                                 TextAlignments alignment) const
{
    return ReadRect<GenericRectangle<T>>(OVL_DRAWING(GetTextRect), Handle(), x0, y0, x1, y1, text.c_str(), alignment);
}

template class GenericGraphics<int>;
template class GenericGraphics<double>;

} // namespace ovl
