/*
 * Wraps the host's plain, stippled and gradient brushes. Each constructor has the host create the
 * brush and raises if it does not; the gradient classes pass the raw handle up through
 * `GradientBrush`, which adopts it. Setters work on `UniqueHandle()`, so a change does not reach
 * the copies, while getters read the shared handle. Gradients have no setters here: their stops,
 * spread and geometry are fixed at construction and read back from the host.
 */
#include "ui/Brush.h"

#include "host/API.h"
#include "ui/Bitmap.h"

#include <cmath>

namespace ovl {
namespace {

// Resolves one focal coordinate, so x and y can be defaulted separately: with the centre at (50,
// 40), a focus of (`atCenter`, 20) becomes (50, 20). NaN needs its own test because it compares
// unequal to everything, itself included.
double Focal(double given, double center)
{
    return given == RadialGradientBrush::atCenter || std::isnan(given) ? center : given;
}

} // namespace

Brush::Brush(uint32 color, BrushStyle style) : UIObject(OVL_CHECKED(Brush, CreateBrush, ModuleHandle(), color, style))
{
}

Brush::Brush(const Bitmap& stipple) : UIObject(OVL_CHECKED(Brush, CreateBitmapBrush, ModuleHandle(), stipple.Handle()))
{
}

void* Brush::CloneHandle() const { return OVL_CHECKED(Brush, CloneBrush, ModuleHandle(), Handle()); }

uint32 Brush::Color() const { return API->Brush.GetBrushColor(Handle()); }
void Brush::SetColor(uint32 color) { API->Brush.SetBrushColor(UniqueHandle(), color); }
BrushStyle Brush::Style() const { return API->Brush.GetBrushStyle(Handle()); }
void Brush::SetStyle(BrushStyle style) { API->Brush.SetBrushStyle(UniqueHandle(), style); }
// The returned bitmap takes over the handle and releases it in the end.
Bitmap Brush::Stipple() const { return Bitmap(AdoptHandle(API->Brush.GetBrushBitmap(Handle()))); }
void Brush::SetStipple(const Bitmap& stipple) { API->Brush.SetBrushBitmap(UniqueHandle(), stipple.Handle()); }

Array<GradientBrush::Stop> GradientBrush::Stops() const
{
    // The first call passes no buffer and only asks for the number of stops. `count` starts at 0,
    // so an answer that the host leaves unwritten gives an empty array.
    size_t count = 0;
    if (!IsNull())
        API->Brush.GetBrushGradientStops(Handle(), nullptr, &count);
    if (count == 0)
        return {};
    Array<Stop> stops(count);
    OVL_CHECKED(Brush, GetBrushGradientStops, Handle(), stops.Begin(), &count);
    // `count` now holds what the second call reported. If 5 stops were announced and 3 delivered,
    // only the first 3 are returned, not the unfilled rest.
    if (count < stops.Length())
        return Array<Stop>(stops.Begin(), stops.Begin() + count);
    return stops;
}

GradientSpreadMode GradientBrush::SpreadMode() const
{
    // This host call returns the code itself and no success flag, so a value outside 0 to 2 is
    // what reveals a refusal.
    const GradientSpreadMode spread = API->Brush.GetBrushGradientSpread(Handle());
    if (spread < 0 || spread > 2)
        ThrowHostRefusal("GetBrushGradientSpread");
    return spread;
}

LinearGradientBrush::LinearGradientBrush(double x1, double y1, double x2, double y2, const Array<Stop>& stops,
                                         GradientSpreadMode spread)
    : GradientBrush(OVL_CHECKED(Brush, CreateLinearGradientBrush, ModuleHandle(), x1, y1, x2, y2, spread, stops.Begin(),
                                stops.Length()))
{
}

void LinearGradientBrush::GetParameters(double& x1, double& y1, double& x2, double& y2) const
{
    OVL_CHECKED(Brush, GetBrushLinearGradientParameters, Handle(), &x1, &y1, &x2, &y2);
}

RadialGradientBrush::RadialGradientBrush(double cx, double cy, double r, double fx, double fy, const Array<Stop>& stops,
                                         GradientSpreadMode spread)
    : GradientBrush(OVL_CHECKED(Brush, CreateRadialGradientBrush, ModuleHandle(), cx, cy, r, Focal(fx, cx),
                                Focal(fy, cy), spread, stops.Begin(), stops.Length()))
{
}

void RadialGradientBrush::GetParameters(double& cx, double& cy, double& r, double& fx, double& fy) const
{
    // The focus comes back as plain coordinates; one that was given as `atCenter` is not turned
    // back into that marker.
    OVL_CHECKED(Brush, GetBrushRadialGradientParameters, Handle(), &cx, &cy, &r, &fx, &fy);
}

ConicalGradientBrush::ConicalGradientBrush(double cx, double cy, double angle, const Array<Stop>& stops)
    : GradientBrush(
          OVL_CHECKED(Brush, CreateConicalGradientBrush, ModuleHandle(), cx, cy, angle, stops.Begin(), stops.Length()))
{
}

void ConicalGradientBrush::GetParameters(double& cx, double& cy, double& angle) const
{
    OVL_CHECKED(Brush, GetBrushConicalGradientParameters, Handle(), &cx, &cy, &angle);
}

} // namespace ovl
