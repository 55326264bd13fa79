/*
 * Answers the module's calls on brushes, pens and graphics contexts by keeping their settings as
 * plain values. The constructor fills in the API tables, and the functions bound there find their
 * objects by handle through the host. A tool given to a pen or a context is stored by value, and
 * asking for it back makes a new object. Painting has to begin on a target and end while that
 * target is alive; in between, a context can save and restore its state as a stack.
 */
#include "standin/Painting.h"

#include "standin/Controls.h"

#include <cmath>
#include <utility>

namespace standin {
namespace {

using Matrix = DrawingState::Matrix;

Graphics& FindContext(Handle h)
{
    return Host::Current().Find<Graphics>(h);
}

/// Binds a member that holds the value of a `Kind` of object, or none for a null handle.
template <typename Kind, typename Owner, typename Value>
void BindHeld(Function<Handle(Handle)>& get, Function<void(Handle, Handle)>& set, std::optional<Value> Owner::*member)
{
    // Each call makes a new object from the stored value, so asking twice gives two handles for
    // one setting.
    get = [member](Handle h) {
        Host& host = Host::Current();
        const std::optional<Value>& value = host.Find<Owner>(h).*member;
        return value ? host.Create<Kind>(*value).Lend() : nullptr;
    };
    // Takes just the value part of the given object. Null empties the member, and the getter then
    // returns null as well.
    set = [member](Handle h, Handle given) {
        Host& host = Host::Current();
        host.Find<Owner>(h).*member = given != nullptr ? std::optional(host.Find<Value>(given)) : std::nullopt;
    };
}

/// Binds an array of the drawing state to functions that take one parameter for each element.
template <size_t n, typename... T>
void BindElements(Function<void(Handle, T*...)>& get, Function<void(Handle, T...)>& set,
                  std::array<double, n> DrawingState::*member)
{
    // The fold runs from left to right, so the first pointer receives element 0 and the order of
    // the array has to match that of the parameters.
    get = [member](Handle h, T*... out) {
        const double* next = (FindContext(h).*member).data();
        ((*out = T(*next++)), ...);
    };
    set = [member](Handle h, T... values) { FindContext(h).*member = {double(values)...}; };
}

void BindGradients(Host& host)
{
    auto& api = host.api.Brush;
    // Copies the stops out of the caller's array, which therefore need not outlive the call.
    const auto create = [](Handle module, const std::vector<double>& geometry, int32 spread, const GradientStop* stops,
                           size_t count) {
        return CreateValue<Brush>(module, BrushState{.gradient = Gradient{geometry, spread, {stops, stops + count}}});
    };
    // Refuses for a brush without a gradient, so the getters below can use the result unchecked.
    // It refers to the gradient inside the brush, not to a copy.
    const auto find = [&host](Handle h) -> const Gradient& {
        const std::optional<Gradient>& gradient = host.Find<Brush>(h).gradient;
        return gradient ? *gradient : throw Refusal();
    };
    // The number of values tells the kinds apart. The linear getter has four outputs, so for a
    // conical brush, which holds three, it returns false and writes nothing.
    const auto getGeometry = [=](Handle h, auto*... out) {
        const std::vector<double>& geometry = find(h).geometry;
        if (geometry.size() != sizeof...(out))
            return false;
        const double* next = geometry.data();
        ((*out = *next++), ...);
        return true;
    };

    api.CreateLinearGradientBrush = [=](Handle module, double x1, double y1, double x2, double y2, auto... rest) {
        return create(module, {x1, y1, x2, y2}, rest...);
    };
    api.CreateRadialGradientBrush = [=](Handle module, double cx, double cy, double r, double fx, double fy,
                                        auto... rest) {
        return create(module, {cx, cy, r, fx, fy}, rest...);
    };
    // This function takes no spread, so 0 is stored, and the remaining arguments are the stops and
    // their count.
    api.CreateConicalGradientBrush = [=](Handle module, double cx, double cy, double angle, auto... stops) {
        return create(module, {cx, cy, angle}, 0, stops...);
    };
    api.GetBrushLinearGradientParameters = getGeometry;
    api.GetBrushRadialGradientParameters = getGeometry;
    api.GetBrushConicalGradientParameters = getGeometry;
    api.GetBrushGradientSpread = [=](Handle h) { return find(h).spread; };
    // A null buffer just asks for the number of stops. Otherwise `count` comes in as the capacity:
    // with 3 stops, a capacity of 2 returns false and changes nothing, while 5 copies them and
    // sets `count` to 3.
    api.GetBrushGradientStops = [=](Handle h, GradientStop* buffer, size_t* count) {
        const std::vector<GradientStop>& stops = find(h).stops;
        if (buffer != nullptr) {
            if (*count < stops.size())
                return false;
            std::ranges::copy(stops, buffer);
        }
        *count = stops.size();
        return true;
    };
}

void BindBrushes(Host& host)
{
    auto& api = host.api.Brush;
    constexpr auto create = CreateValue<Brush, BrushState>;

    api.CreateBrush = [](Handle module, uint32 color, int32 style) { return create(module, {color, style}); };
    // Colour and style keep the defaults of `BrushState`; the picture is stored in the brush
    // itself.
    api.CreateBitmapBrush = [&host](Handle module, Handle bitmap) {
        return create(module, {.stipple = host.Find<Picture>(bitmap)});
    };
    api.CloneBrush = [&host](Handle module, Handle h) { return create(module, host.Find<Brush>(h)); };
    STANDIN_PROPERTY(api, BrushColor, Brush::color);
    STANDIN_PROPERTY(api, BrushStyle, Brush::style);
    BindHeld<Bitmap>(api.GetBrushBitmap, api.SetBrushBitmap, &Brush::stipple);
}

void BindPens(Host& host)
{
    auto& api = host.api.Pen;
    constexpr auto create = CreateValue<Pen, PenState>;

    // The arguments fill `PenState` by position, so the order of its fields has to stay that of
    // the parameters.
    api.CreatePen = [](Handle module, auto... properties) { return create(module, {properties...}); };
    api.ClonePen = [&host](Handle module, Handle h) { return create(module, host.Find<Pen>(h)); };
    api.GetPenWidth = [&host](Handle h, float* width) {
        *width = host.Find<Pen>(h).width;
        return true;
    };
    api.SetPenWidth = [&host](Handle h, float width) { host.Find<Pen>(h).width = width; };
    STANDIN_PROPERTY(api, PenColor, Pen::color);
    STANDIN_PROPERTY(api, PenStyle, Pen::style);
    STANDIN_PROPERTY(api, PenCap, Pen::cap);
    STANDIN_PROPERTY(api, PenJoin, Pen::join);
    BindHeld<Brush>(api.GetPenBrush, api.SetPenBrush, &Pen::brush);
}

/// A context paints on one target at a time.
bool Begin(Handle h, const Object& target)
{
    // A context that is already painting keeps its first target, and the caller gets false rather
    // than a rejection.
    Graphics& context = FindContext(h);
    if (context.target != nullptr)
        return false;
    context.target = &target;
    return true;
}

void BindContexts(Host& host)
{
    auto& api = host.api.Graphics;
    api.CreateGraphics = [](Handle module) { return CreateValue<Graphics>(module, nullptr); };
    api.BeginControlPaint = [&host](Handle h, Handle control) { return Begin(h, host.Find<Control>(control)); };
    api.BeginBitmapPaint = [&host](Handle h, Handle bitmap) { return Begin(h, host.Find<Bitmap>(bitmap)); };
    api.BeginSVGPaint = [&host](Handle h, Handle drawing) { return Begin(h, host.Find<SVG>(drawing)); };
    api.GetGraphicsStatus = [](Handle h) { return FindContext(h).target != nullptr; };
    // The target is cleared before it is checked, so the context counts as idle afterwards even
    // when the call is rejected.
    api.EndPaint = [&host](Handle h) {
        const Object* target = std::exchange(FindContext(h).target, nullptr);
        if (target == nullptr || !target->IsAlive())
            host.Reject("nothing is being painted on");
    };
    // The push slices the context down to its `DrawingState`, so neither the target nor the stack
    // itself becomes part of a saved state.
    api.PushGraphicsState = [](Handle h) { FindContext(h).saved.push_back(FindContext(h)); };
    api.PopGraphicsState = [&host](Handle h) {
        Graphics& context = FindContext(h);
        if (context.saved.empty())
            host.Reject("no state has been saved");
        // Assigning through the base restores the settings and leaves the target and the rest of
        // the stack alone, so a pop does not interrupt painting.
        static_cast<DrawingState&>(context) = std::move(context.saved.back());
        context.saved.pop_back();
    };
}

void BindDrawingState(Host& host)
{
    auto& api = host.api.Graphics;
    BindProperty(api.GetGraphicsClippingEnabled, api.EnableGraphicsClipping, &Graphics::clipping);
    BindProperty(api.GetGraphicsAntialiasingEnabled, api.EnableGraphicsAntialiasing, &Graphics::antialiasing);
    BindProperty(api.GetGraphicsTextAntialiasingEnabled, api.EnableGraphicsTextAntialiasing,
                 &Graphics::textAntialiasing);
    BindProperty(api.GetGraphicsSmoothInterpolationEnabled, api.EnableGraphicsSmoothInterpolation,
                 &Graphics::smoothInterpolation);
    BindProperty(api.GetGraphicsTransparentBackgroundEnabled, api.SetGraphicsTransparentBackground,
                 &Graphics::transparentBackground);
    STANDIN_PROPERTY(api, GraphicsCompositionOperator, Graphics::composition);
    STANDIN_PROPERTY(api, GraphicsOpacity, Graphics::opacity);
    BindHeld<Pen>(api.GetGraphicsPen, api.SetGraphicsPen, &Graphics::pen);
    BindHeld<Brush>(api.GetGraphicsBrush, api.SetGraphicsBrush, &Graphics::brush);
    BindHeld<Brush>(api.GetGraphicsBackgroundBrush, api.SetGraphicsBackgroundBrush, &Graphics::backgroundBrush);
    BindHeld<Font>(api.GetGraphicsFont, api.SetGraphicsFont, &Graphics::font);
    // Both forms are bound to the same array, so a rectangle set through one can be read through
    // the other. The same goes for the brush origin below.
    BindElements(api.GetGraphicsClipRect, api.SetGraphicsClipRect, &Graphics::clipRect);
    BindElements(api.GetGraphicsClipRectD, api.SetGraphicsClipRectD, &Graphics::clipRect);
    BindElements(api.GetGraphicsBrushOrigin, api.SetGraphicsBrushOrigin, &Graphics::brushOrigin);
    BindElements(api.GetGraphicsBrushOriginD, api.SetGraphicsBrushOriginD, &Graphics::brushOrigin);

    // One line of text in the top left corner, whatever the alignment.
    const auto measure = []<typename T>(Handle h, T x0, T y0, T, T, const char16_t* text, uint32, T* left, T* top,
                                        T* right, T* bottom) {
        // A context whose font was set to null is measured with the default one. The second corner
        // and the flags are left unnamed because they do not affect the result.
        const FontStyle font = FindContext(h).font.value_or(FontStyle());
        *left = x0;
        *top = y0;
        *right = x0 + font.Width(text);
        *bottom = y0 + font.PixelSize();
    };
    api.GetTextRect = measure;
    api.GetTextRectD = measure;
}

/// Points go through `factor` first and then through the transformation as it was.
void Multiply(Handle h, const Matrix& factor)
{
    // The result is built up from zeros in `product`, since each element needs the old matrix.
    // After scaling by 2 and then translating by (5, 0), the point (1, 0) is first moved to (6, 0)
    // and then scaled to (12, 0).
    Matrix &matrix = FindContext(h).matrix, product{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            for (int k = 0; k < 3; ++k)
                product[3 * row + column] += matrix[3 * row + k] * factor[3 * k + column];
    matrix = product;
}

void BindTransformation(Host& host)
{
    auto& api = host.api.Graphics;
    BindProperty(api.GetGraphicsTransformationEnabled, api.EnableGraphicsTransformation, &Graphics::transformation);
    BindElements(api.GetGraphicsTransformationMatrix, api.SetGraphicsTransformationMatrix, &Graphics::matrix);
    api.ResetGraphicsTransformation = [](Handle h) { FindContext(h).matrix = Graphics::identity; };
    api.MultiplyGraphicsTransformationMatrix = [](Handle h, auto... elements) { Multiply(h, {elements...}); };
    api.ScaleGraphicsTransformation = [](Handle h, double x, double y) { Multiply(h, {x, 0, 0, 0, y, 0, 0, 0, 1}); };
    // Each coordinate is shifted in proportion to the other: factors (2, 0) take the point (1, 3)
    // to (1 + 2 * 3, 3) = (7, 3).
    api.ShearGraphicsTransformation = [](Handle h, double x, double y) { Multiply(h, {1, x, 0, y, 1, 0, 0, 0, 1}); };
    api.TranslateGraphicsTransformation = [](Handle h, double x, double y) {
        Multiply(h, {1, 0, x, 0, 1, y, 0, 0, 1});
    };
    // Turns about the origin, and a positive angle moves the x axis towards the y axis: a quarter
    // turn takes (1, 0) to (0, 1).
    api.RotateGraphicsTransformation = [](Handle h, double angle) {
        const double cosine = std::cos(angle), sine = std::sin(angle);
        Multiply(h, {cosine, -sine, 0, sine, cosine, 0, 0, 0, 1});
    };
    api.TransformPoints = [](Handle h, double* xy, size_t count) {
        const Graphics& context = FindContext(h);
        // Switching the transformation off leaves the matrix stored, but points then pass through
        // unchanged.
        const Matrix& m = context.transformation ? context.matrix : Graphics::identity;
        for (; count > 0; --count, xy += 2) {
            // `count` is in points, two doubles each. The old x and y are kept because both
            // results need them. With a last row of (0, 0, 1) the divisor is 1; a last row of (0,
            // 0, 2) would halve both coordinates.
            const double x = xy[0], y = xy[1], w = m[6] * x + m[7] * y + m[8];
            xy[0] = (m[0] * x + m[1] * y + m[2]) / w;
            xy[1] = (m[3] * x + m[4] * y + m[5]) / w;
        }
    };
}

} // namespace

void Graphics::OnReleased()
{
    // The target is still set when painting began and `EndPaint` has not been called since.
    if (target != nullptr)
        Host::Current().NoteFault("a graphics context was released while painting");
}

Painting::Painting(Host& host)
{
    BindBrushes(host);
    BindGradients(host);
    BindPens(host);
    BindContexts(host);
    BindDrawingState(host);
    BindTransformation(host);
}

} // namespace standin
