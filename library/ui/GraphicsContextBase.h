#pragma once

#include "linear/Matrix.h"
#include "ui/Font.h"
#include "ui/Pen.h"

namespace ovl {

class Control;
class SVG;

/// The host's code for the way in which what is drawn combines with what is there.
using CompositionOp = int32;

/// A host painting context and its drawing state; `Graphics` and `VectorGraphics` add the drawing. The target must
/// outlive the painting. Painting on a bitmap changes its copies as well, unless `SetUnique` was called on it.
///
/// Each operation is one host call. A refusal raises `APIFunctionError` from constructors; otherwise it goes unnoticed,
/// and results are 0 or null objects. The units of angles, shear and opacity are the host's.
class GraphicsContextBase : public UIObject {
public:
    /// Not painting until `BeginPaint`.
    GraphicsContextBase();
    explicit GraphicsContextBase(Control& target);
    explicit GraphicsContextBase(Bitmap& target);
    explicit GraphicsContextBase(SVG& target);
    explicit GraphicsContextBase(AdoptHandle handle) : UIObject(handle) {}
    GraphicsContextBase(const GraphicsContextBase&) = delete;
    GraphicsContextBase& operator=(const GraphicsContextBase&) = delete;
    /// Ends a painting that is under way.
    ~GraphicsContextBase() override;

    /// Contexts are never cloned: the first does nothing and the second raises `Error`.
    void SetUnique() override {}
    void* CloneHandle() const override;

    /// False when the host refuses.
    bool BeginPaint(Control& target);
    bool BeginPaint(Bitmap& target);
    bool BeginPaint(SVG& target);
    bool IsPainting() const;
    void EndPaint();

    // Transformation. Matrices are 3 x 3; any other raises `Error`.

    bool IsTransformationEnabled() const;
    void EnableTransformation(bool on = true);
    DMatrix TransformationMatrix() const;
    void SetTransformationMatrix(const DMatrix& m);
    void MultiplyTransformationMatrix(const DMatrix& m);
    void RotateTransformation(double angle);
    void ScaleTransformation(double sx, double sy);
    void TranslateTransformation(double dx, double dy);
    void ShearTransformation(double sx, double sy);
    void ResetTransformation();
    void Transform(double& x, double& y) const;
    void Transform(DPoint* points, size_t count) const;

    // Rendering

    bool IsClippingEnabled() const;
    void EnableClipping(bool on = true);
    bool IsAntialiasingEnabled() const;
    void EnableAntialiasing(bool on = true);
    bool IsTextAntialiasingEnabled() const;
    void EnableTextAntialiasing(bool on = true);
    bool IsSmoothInterpolationEnabled() const;
    void EnableSmoothInterpolation(bool on = true);
    bool IsTransparentBackground() const;
    void SetTransparentBackground(bool on = true);
    CompositionOp CompositionOperator() const;
    void SetCompositionOperator(CompositionOp op);
    double Opacity() const;
    void SetOpacity(double opacity);

    // Tools

    ovl::Pen Pen() const;
    void SetPen(const ovl::Pen& pen);
    ovl::Brush Brush() const;
    void SetBrush(const ovl::Brush& brush);
    ovl::Brush BackgroundBrush() const;
    void SetBackgroundBrush(const ovl::Brush& brush);
    ovl::Font Font() const;
    void SetFont(const ovl::Font& font);

    /// Saves the whole drawing state on the host's stack, for `PopState` to bring back.
    void PushState();
    void PopState();
};

} // namespace ovl
