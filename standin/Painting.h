#pragma once

#include "standin/Bitmaps.h"
#include "standin/Fonts.h"

#include <optional>

namespace standin {

struct Gradient {
    std::vector<double> geometry; ///< Four values if linear, five if radial, three if conical.
    int32 spread = 0;
    std::vector<GradientStop> stops;
};

struct BrushState {
    uint32 color = 0xFF000000;
    int32 style = 0;
    std::optional<Picture> stipple = {};
    std::optional<Gradient> gradient = {};
};

struct Brush : Object, BrushState {
    explicit Brush(BrushState state) : Object("Brush"), BrushState(std::move(state)) {}
};

struct PenState {
    uint32 color = 0xFF000000;
    float width = 1;
    int32 style = 0, cap = 0, join = 0;
    std::optional<BrushState> brush = {};
};

struct Pen : Object, PenState {
    explicit Pen(PenState state) : Object("Pen"), PenState(std::move(state)) {}
};

/// A vector drawing. The module cannot create one; it has to be lent.
struct SVG : Object {
    SVG() : Object("SVG") {}
};

/// What a graphics context saves and restores.
struct DrawingState {
    /// Row-major; it multiplies the column (x, y, 1). Angles are in radians.
    using Matrix = std::array<double, 9>;
    static constexpr Matrix identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    Matrix matrix = identity;
    bool transformation = true, clipping = false, antialiasing = false, textAntialiasing = false,
         smoothInterpolation = false, transparentBackground = true;
    int32 composition = 0;
    double opacity = 1;
    std::array<double, 4> clipRect{};
    std::array<double, 2> brushOrigin{};
    std::optional<PenState> pen = PenState();
    std::optional<BrushState> brush, backgroundBrush;
    std::optional<FontStyle> font = FontStyle();
};

/// A graphics context. To release it while it is painting is a fault, and so is to let its target go first.
struct Graphics : Object, DrawingState {
    explicit Graphics(const Object* target = nullptr) : Object("Graphics"), target(target) {}

    void OnReleased() override;

    const Object* target; ///< Null unless it is painting.
    std::vector<DrawingState> saved;
};

/// Pens, brushes and graphics contexts. Each keeps its own copy of a tool or bitmap that it is given, and hands out a
/// new object for it. Drawing is only recorded.
class Painting : public Service {
public:
    explicit Painting(Host& host);
};

} // namespace standin
