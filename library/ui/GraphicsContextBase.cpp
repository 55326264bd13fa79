#include "ui/GraphicsContextBase.h"

#include "foundation/Exception.h"
#include "host/OutParameters.h"
#include "ui/Bitmap.h"
#include "ui/Control.h"
#include "ui/SVG.h"

namespace ovl {
namespace {

abi::GraphicsHandle NewContext() { return OVL_CHECKED(Graphics, CreateGraphics, ModuleHandle()); }

void PassMatrix(auto function, abi::GraphicsHandle context, const DMatrix& m)
{
    if (m.Rows() != 3 || m.Cols() != 3)
        throw Error("GraphicsContextBase: A transformation matrix must be 3 x 3");
    const double* e = m.Begin();
    function(context, e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]);
}

} // namespace

GraphicsContextBase::GraphicsContextBase() : UIObject(NewContext()) {}

GraphicsContextBase::GraphicsContextBase(Control& target) : UIObject(NewContext())
{
    OVL_CHECKED(Graphics, BeginControlPaint, Handle(), target.Handle());
}

GraphicsContextBase::GraphicsContextBase(Bitmap& target) : UIObject(NewContext())
{
    OVL_CHECKED(Graphics, BeginBitmapPaint, Handle(), target.Handle());
}

GraphicsContextBase::GraphicsContextBase(SVG& target) : UIObject(NewContext())
{
    OVL_CHECKED(Graphics, BeginSVGPaint, Handle(), target.Handle());
}

GraphicsContextBase::~GraphicsContextBase()
{
    if (!IsNull() && IsPainting())
        EndPaint();
}

void* GraphicsContextBase::CloneHandle() const { throw Error("Cannot clone a graphics context handle"); }

bool GraphicsContextBase::BeginPaint(Control& c) { return API->Graphics.BeginControlPaint(Handle(), c.Handle()); }
bool GraphicsContextBase::BeginPaint(Bitmap& b) { return API->Graphics.BeginBitmapPaint(Handle(), b.Handle()); }
bool GraphicsContextBase::BeginPaint(SVG& svg) { return API->Graphics.BeginSVGPaint(Handle(), svg.Handle()); }
bool GraphicsContextBase::IsPainting() const { return API->Graphics.GetGraphicsStatus(Handle()); }
void GraphicsContextBase::EndPaint() { API->Graphics.EndPaint(Handle()); }

bool GraphicsContextBase::IsTransformationEnabled() const
{
    return API->Graphics.GetGraphicsTransformationEnabled(Handle());
}

void GraphicsContextBase::EnableTransformation(bool on) { API->Graphics.EnableGraphicsTransformation(Handle(), on); }

DMatrix GraphicsContextBase::TransformationMatrix() const
{
    DMatrix m(0.0, 3, 3);
    double* e = m.Begin();
    API->Graphics.GetGraphicsTransformationMatrix(Handle(), e, e + 1, e + 2, e + 3, e + 4, e + 5, e + 6, e + 7, e + 8);
    return m;
}

void GraphicsContextBase::SetTransformationMatrix(const DMatrix& m)
{
    PassMatrix(API->Graphics.SetGraphicsTransformationMatrix, Handle(), m);
}

void GraphicsContextBase::MultiplyTransformationMatrix(const DMatrix& m)
{
    PassMatrix(API->Graphics.MultiplyGraphicsTransformationMatrix, Handle(), m);
}

void GraphicsContextBase::RotateTransformation(double angle)
{
    API->Graphics.RotateGraphicsTransformation(Handle(), angle);
}

void GraphicsContextBase::ScaleTransformation(double sx, double sy)
{
    API->Graphics.ScaleGraphicsTransformation(Handle(), sx, sy);
}

void GraphicsContextBase::TranslateTransformation(double dx, double dy)
{
    API->Graphics.TranslateGraphicsTransformation(Handle(), dx, dy);
}

void GraphicsContextBase::ShearTransformation(double sx, double sy)
{
    API->Graphics.ShearGraphicsTransformation(Handle(), sx, sy);
}

void GraphicsContextBase::ResetTransformation() { API->Graphics.ResetGraphicsTransformation(Handle()); }

void GraphicsContextBase::Transform(double& x, double& y) const
{
    DPoint p(x, y);
    Transform(&p, 1);
    x = p.x;
    y = p.y;
}

void GraphicsContextBase::Transform(DPoint* points, size_t count) const
{
    API->Graphics.TransformPoints(Handle(), reinterpret_cast<double*>(points), count);
}

bool GraphicsContextBase::IsClippingEnabled() const { return API->Graphics.GetGraphicsClippingEnabled(Handle()); }
void GraphicsContextBase::EnableClipping(bool on) { API->Graphics.EnableGraphicsClipping(Handle(), on); }

bool GraphicsContextBase::IsAntialiasingEnabled() const
{
    return API->Graphics.GetGraphicsAntialiasingEnabled(Handle());
}

void GraphicsContextBase::EnableAntialiasing(bool on) { API->Graphics.EnableGraphicsAntialiasing(Handle(), on); }

bool GraphicsContextBase::IsTextAntialiasingEnabled() const
{
    return API->Graphics.GetGraphicsTextAntialiasingEnabled(Handle());
}

void GraphicsContextBase::EnableTextAntialiasing(bool on)
{
    API->Graphics.EnableGraphicsTextAntialiasing(Handle(), on);
}

bool GraphicsContextBase::IsSmoothInterpolationEnabled() const
{
    return API->Graphics.GetGraphicsSmoothInterpolationEnabled(Handle());
}

void GraphicsContextBase::EnableSmoothInterpolation(bool on)
{
    API->Graphics.EnableGraphicsSmoothInterpolation(Handle(), on);
}

bool GraphicsContextBase::IsTransparentBackground() const
{
    return API->Graphics.GetGraphicsTransparentBackgroundEnabled(Handle());
}

void GraphicsContextBase::SetTransparentBackground(bool on)
{
    API->Graphics.SetGraphicsTransparentBackground(Handle(), on);
}

CompositionOp GraphicsContextBase::CompositionOperator() const
{
    return API->Graphics.GetGraphicsCompositionOperator(Handle());
}

void GraphicsContextBase::SetCompositionOperator(CompositionOp op)
{
    API->Graphics.SetGraphicsCompositionOperator(Handle(), op);
}

double GraphicsContextBase::Opacity() const { return ReadValue<double>(API->Graphics.GetGraphicsOpacity, Handle()); }
void GraphicsContextBase::SetOpacity(double opacity) { API->Graphics.SetGraphicsOpacity(Handle(), opacity); }

Pen GraphicsContextBase::Pen() const { return ovl::Pen(AdoptHandle(API->Graphics.GetGraphicsPen(Handle()))); }
void GraphicsContextBase::SetPen(const ovl::Pen& pen) { API->Graphics.SetGraphicsPen(Handle(), pen.Handle()); }
Brush GraphicsContextBase::Brush() const { return ovl::Brush(AdoptHandle(API->Graphics.GetGraphicsBrush(Handle()))); }
void GraphicsContextBase::SetBrush(const ovl::Brush& b) { API->Graphics.SetGraphicsBrush(Handle(), b.Handle()); }
Font GraphicsContextBase::Font() const { return ovl::Font(AdoptHandle(API->Graphics.GetGraphicsFont(Handle()))); }
void GraphicsContextBase::SetFont(const ovl::Font& font) { API->Graphics.SetGraphicsFont(Handle(), font.Handle()); }

Brush GraphicsContextBase::BackgroundBrush() const
{
    return ovl::Brush(AdoptHandle(API->Graphics.GetGraphicsBackgroundBrush(Handle())));
}

void GraphicsContextBase::SetBackgroundBrush(const ovl::Brush& brush)
{
    API->Graphics.SetGraphicsBackgroundBrush(Handle(), brush.Handle());
}

void GraphicsContextBase::PushState() { API->Graphics.PushGraphicsState(Handle()); }
void GraphicsContextBase::PopState() { API->Graphics.PopGraphicsState(Handle()); }

} // namespace ovl
