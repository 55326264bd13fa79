/*
 * Passes zooming, scrolling, coordinate conversion and redrawing of a window's viewport on to the
 * host, which does all the arithmetic. Conversions work in place on the caller's variables or
 * arrays, with separate host functions for `int` and `double`; arrays of points are first viewed
 * as flat arrays of numbers. Rectangles to regenerate or update can be given in viewport
 * coordinates, as integers, or in image coordinates, as doubles. Refusals are not reported by the
 * conversions or the redrawing calls.
 */
#include "process/ImageWindow.h"

#include "host/API.h"
#include "host/OutParameters.h"
#include "ui/Bitmap.h"

namespace ovl {
namespace {

// Views an array of points as the flat list of numbers that the host works on, without copying:
// the points (1, 2) and (3, 4) are seen as 1, 2, 3, 4. Whatever the host writes there lands in the
// caller's points.
template <typename T>
T* Coordinates(GenericPoint<T>* points)
{
    // Guards the cast below: padding or a further member in the point type would shift every
    // number after the first point. It checks the size only; the order of x and y has to match as
    // well.
    static_assert(sizeof(GenericPoint<T>) == 2 * sizeof(T));
    return reinterpret_cast<T*>(points);
}

} // namespace

void ImageWindow::SetViewport(double centerX, double centerY, int zoom)
{
    API->ImageWindow.SetImageWindowViewport(Handle(), centerX, centerY, zoom);
}

void ImageWindow::FitWindow()
{
    API->ImageWindow.FitImageWindow(Handle());
}

void ImageWindow::ZoomToFit(bool flag)
{
    API->ImageWindow.ZoomImageWindowToFit(Handle(), flag);
}

int ImageWindow::ZoomFactor() const
{
    return API->ImageWindow.GetImageWindowZoomFactor(Handle());
}

void ImageWindow::SetZoomFactor(int zoom)
{
    API->ImageWindow.SetImageWindowZoomFactor(Handle(), zoom);
}

void ImageWindow::GetViewportSize(int& width, int& height) const
{
    // The host writes directly into the caller's variables, with no defaults set here, so
    // initialise them before the call.
    API->ImageWindow.GetImageWindowViewportSize(Handle(), &width, &height);
}

Point ImageWindow::ViewportPosition() const
{
    return ReadPoint(API->ImageWindow.GetImageWindowViewportPosition, Handle());
}

void ImageWindow::SetViewportPosition(int x, int y)
{
    API->ImageWindow.SetImageWindowViewportPosition(Handle(), x, y);
}

Rect ImageWindow::VisibleViewportRect() const
{
    return ReadRect(API->ImageWindow.GetImageWindowVisibleViewportRect, Handle());
}

void ImageWindow::ViewportToImage(int& x, int& y) const
{
    // The inputs are overwritten with the result. Keep a copy if the viewport position is still
    // needed afterwards.
    API->ImageWindow.ViewportToImage(Handle(), &x, &y);
}

void ImageWindow::ViewportToImage(double& x, double& y) const
{
    API->ImageWindow.ViewportToImageD(Handle(), &x, &y);
}

void ImageWindow::ViewportToImage(Point* points, size_t count) const
{
    // `count` is the number of points, not of coordinates: three points are passed as 3, although
    // the host then handles six numbers.
    API->ImageWindow.ViewportToImageArray(Handle(), Coordinates(points), count);
}

void ImageWindow::ViewportToImage(DPoint* points, size_t count) const
{
    API->ImageWindow.ViewportToImageArrayD(Handle(), Coordinates(points), count);
}

void ImageWindow::ViewportScalarToImage(int* values, size_t count) const
{
    // Scalars are single numbers, not pairs, so the array goes through without a cast and `count`
    // is simply its number of elements.
    API->ImageWindow.ViewportScalarToImageArray(Handle(), values, count);
}

void ImageWindow::ViewportScalarToImage(double* values, size_t count) const
{
    API->ImageWindow.ViewportScalarToImageArrayD(Handle(), values, count);
}

// Converts its own copy of the argument, so the caller's variable does not change. There is no
// `int` version for a single value: an integer argument becomes a `double`, and so does the
// result.
double ImageWindow::ViewportScalarToImage(double value) const
{
    API->ImageWindow.ViewportScalarToImageD(Handle(), &value);
    return value;
}

void ImageWindow::ImageToViewport(int& x, int& y) const
{
    API->ImageWindow.ImageToViewport(Handle(), &x, &y);
}

void ImageWindow::ImageToViewport(double& x, double& y) const
{
    API->ImageWindow.ImageToViewportD(Handle(), &x, &y);
}

void ImageWindow::ImageToViewport(Point* points, size_t count) const
{
    API->ImageWindow.ImageToViewportArray(Handle(), Coordinates(points), count);
}

void ImageWindow::ImageToViewport(DPoint* points, size_t count) const
{
    API->ImageWindow.ImageToViewportArrayD(Handle(), Coordinates(points), count);
}

void ImageWindow::ImageScalarToViewport(int* values, size_t count) const
{
    API->ImageWindow.ImageScalarToViewportArray(Handle(), values, count);
}

void ImageWindow::ImageScalarToViewport(double* values, size_t count) const
{
    API->ImageWindow.ImageScalarToViewportArrayD(Handle(), values, count);
}

// The argument's type chooses the overload and with it the result: 3 comes here and gives an
// integer, while 3.0 goes to the version below and can keep a fraction.
int ImageWindow::ImageScalarToViewport(int value) const
{
    API->ImageWindow.ImageScalarToViewport(Handle(), &value);
    return value;
}

double ImageWindow::ImageScalarToViewport(double value) const
{
    API->ImageWindow.ImageScalarToViewportD(Handle(), &value);
    return value;
}

// Global conversions exist for `int` pairs only, so fractional positions have to be rounded by the
// caller first.
void ImageWindow::ViewportToGlobal(int& x, int& y) const
{
    API->ImageWindow.ViewportToGlobal(Handle(), &x, &y);
}

void ImageWindow::GlobalToViewport(int& x, int& y) const
{
    API->ImageWindow.GlobalToViewport(Handle(), &x, &y);
}

void ImageWindow::Regenerate()
{
    API->ImageWindow.RegenerateImageWindowViewport(Handle());
}

void ImageWindow::RegenerateViewportRect(int x0, int y0, int x1, int y1)
{
    API->ImageWindow.RegenerateViewportRect(Handle(), x0, y0, x1, y1);
}

void ImageWindow::RegenerateImageRect(double x0, double y0, double x1, double y1)
{
    // The corners are image coordinates and may be fractional. Viewport coordinates belong in
    // `RegenerateViewportRect`; passing them here would compile, since `int` converts to `double`.
    API->ImageWindow.RegenerateImageRect(Handle(), x0, y0, x1, y1);
}

void ImageWindow::UpdateViewport()
{
    API->ImageWindow.UpdateImageWindowViewport(Handle());
}

void ImageWindow::UpdateViewportRect(int x0, int y0, int x1, int y1)
{
    API->ImageWindow.UpdateViewportRect(Handle(), x0, y0, x1, y1);
}

void ImageWindow::UpdateImageRect(double x0, double y0, double x1, double y1)
{
    API->ImageWindow.UpdateImageRect(Handle(), x0, y0, x1, y1);
}

bool ImageWindow::HasPendingUpdates() const
{
    // All four corners are left out, so the call only answers whether there is an update
    // rectangle. `ViewportUpdateRect` reads the corners through the same function.
    return API->ImageWindow.GetViewportUpdateRect(Handle(), nullptr, nullptr, nullptr, nullptr);
}

Rect ImageWindow::ViewportUpdateRect() const
{
    // The host's yes or no is not passed on, so use `HasPendingUpdates` to tell whether anything
    // is pending.
    return ReadRect(API->ImageWindow.GetViewportUpdateRect, Handle());
}

void ImageWindow::CommitPendingUpdates()
{
    API->ImageWindow.CommitViewportUpdates(Handle());
}

Bitmap ImageWindow::ViewportBitmap(int x0, int y0, int x1, int y1, uint32) const
{
    // Besides the window's handle, this call passes the module's own, which the other calls here
    // do not need. The final 0 is fixed, so the result does not depend on the caller's last
    // argument.
    return Bitmap(AdoptHandle(API->ImageWindow.GetViewportBitmap(ModuleHandle(), Handle(), x0, y0, x1, y1, 0)));
}

} // namespace ovl
