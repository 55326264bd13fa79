/*
 * Checks the drawing contexts, with whole coordinates in Graphics and real ones in VectorGraphics,
 * by what reaches the test host. The first tests cover the life of a painting: it begins on a
 * control, bitmap or SVG drawing, by constructor or BeginPaint, and ends with EndPaint or the
 * destructor. Others compare pens, switches, matrices and pushed state with what the host keeps
 * for the context. The typed tests at the end run once for each class and derive the expected host
 * function from the coordinate type.
 */
#include "ui/Graphics.h"

#include "UITest.h"
#include "standin/Painting.h"
#include "ui/Bitmap.h"
#include "ui/SVG.h"

#include <numbers>

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GraphicsTest : public UITest {
protected:
    Bitmap bitmap{4, 4};
    SVG drawing{AdoptHandle(host.Create<standin::SVG>().Lend())};
};

// Fills the rectangle it is asked to repaint. The constructor registers the control's own method
// as its paint handler, so a repaint comes back to the same object as sender.
class Swatch : public Control {
public:
    explicit Swatch(Control& parent) : Control(parent, 0) { OnPaint(&Swatch::Paint, *this); }

private:
    // The context is a temporary, so the painting ends with this statement, right after the fill.
    void Paint(Control& sender, const Rect& r) { Graphics(sender).FillRect(r.x0, r.y0, r.x1, r.y1, m_brush); }

    // Made once with the control, so no brush creation shows up in the log of a repaint.
    Brush m_brush{0xFF336699, 1};
};

TEST_F(GraphicsTest, AControlPaintsItselfInItsPaintEvent)
{
    Swatch swatch(window);
    // The size is set outside the recording and comes back as the painted rectangle, 0, 0, 30, 20.
    swatch.Resize(30, 20);
    EXPECT_THAT(host.Record([&] { swatch.Repaint(); }),
                ElementsAre("RepaintControl(<Control>)", "CreateGraphics(<module>)",
                            "BeginControlPaint(<Graphics>, <Control>)", "FillRect(<Graphics>, 0, 0, 30, 20, <Brush>)",
                            "GetGraphicsStatus(<Graphics>)", "EndPaint(<Graphics>)"));
}

// The host notes a fault if a destructor leaves a painting open or ends one twice.
TEST_F(GraphicsTest, PaintsOnEachKindOfTarget)
{
    const auto paintOn = [&](auto& target) {
        // The temporary context ends its painting within this statement, before the next one
        // begins on the same target.
        EXPECT_EQ(Peer<standin::Graphics>(VectorGraphics(target)).target, target.Handle());
        Graphics g;
        EXPECT_FALSE(g.IsPainting());
        EXPECT_TRUE(g.BeginPaint(target));
        // A second begin is turned down while the first painting is open, and must not disturb it:
        // the context still paints on the same target.
        EXPECT_FALSE(g.BeginPaint(target));
        EXPECT_TRUE(g.IsPainting());
        EXPECT_EQ(Peer<standin::Graphics>(g).target, target.Handle());
        g.EndPaint();
    };
    paintOn(window);
    paintOn(bitmap);
    paintOn(drawing);
}

TEST_F(GraphicsTest, ConstructorsRaiseWhenRefused)
{
    host.api.Graphics.CreateGraphics.Refuse();
    EXPECT_REFUSED(Graphics(bitmap), "CreateGraphics");
    // No refusal is armed for the null targets; the host turns them down itself. The function
    // named in the error shows that the type of the target picks the begin call.
    EXPECT_REFUSED(Graphics(Control::Null()), "BeginControlPaint");
    EXPECT_REFUSED(Graphics(Bitmap::Null()), "BeginBitmapPaint");
    host.api.Graphics.BeginSVGPaint.Refuse();
    EXPECT_REFUSED(VectorGraphics(drawing), "BeginSVGPaint");
}

TEST_F(GraphicsTest, AContextIsNeverCloned)
{
    Graphics g;
    const UIObject second = g;
    // For a pen or a font a shared handle would be cloned before a write. A context stays shared,
    // so both objects must still hold the same handle.
    g.SetUnique();
    EXPECT_EQ(second, g);
    EXPECT_RAISES(g.CloneHandle(), Error, "Cannot clone a graphics context handle");
}

TEST_F(GraphicsTest, ANullContextAnswersWithZeros)
{
    const Graphics& g = Graphics::Null();
    EXPECT_TRUE(g.Pen().IsNull() && g.Brush().IsNull() && g.BackgroundBrush().IsNull() && g.Font().IsNull());
    // A null context gives a matrix of zeros, still three by three, and not the identity.
    EXPECT_EQ(g.TransformationMatrix(), DMatrix(0.0, 3, 3));
    EXPECT_EQ(g.Opacity(), 0);
    EXPECT_EQ(VectorGraphics::Null().ClipRect(), DRect());
    // Neither the construction around a null handle nor the destructor may call the host.
    EXPECT_THAT(host.Record([] { Graphics(AdoptHandle(nullptr)); }), IsEmpty());
}

TEST_F(GraphicsTest, EachSwitchIsItsOwn)
{
    using State = standin::DrawingState;
    using G = GraphicsContextBase;
    // Each row joins a setter and a getter to the member that the host keeps for them. Checking
    // that member too catches a setter and getter that are both wired to the same wrong switch.
    const std::tuple<void (G::*)(bool), bool (G::*)() const, bool State::*> switches[] = {
        {&G::EnableTransformation, &G::IsTransformationEnabled, &State::transformation},
        {&G::EnableClipping, &G::IsClippingEnabled, &State::clipping},
        {&G::EnableAntialiasing, &G::IsAntialiasingEnabled, &State::antialiasing},
        {&G::EnableTextAntialiasing, &G::IsTextAntialiasingEnabled, &State::textAntialiasing},
        {&G::EnableSmoothInterpolation, &G::IsSmoothInterpolationEnabled, &State::smoothInterpolation},
        {&G::SetTransparentBackground, &G::IsTransparentBackground, &State::transparentBackground}};
    Graphics g(bitmap);
    for (const auto& [set, get, member] : switches)
        for (const bool on : {true, false}) {
            (g.*set)(on);
            EXPECT_EQ((g.*get)(), on);
            EXPECT_EQ(Peer<State>(g).*member, on);
        }
}

TEST_F(GraphicsTest, PoppingBringsBackTheState)
{
    Graphics g(bitmap);
    // Gives every property a different number derived from n, so that two mixed-up properties
    // would show. For 4 these are pen 4, brush 5, background 6, font size 7, operator 8 and
    // opacity 0.25.
    const auto setAll = [&](int n) {
        g.SetPen(Pen(n, 1, 0, 0, 0));
        g.SetBrush(Brush(n + 1, 0));
        g.SetBackgroundBrush(Brush(n + 2, 0));
        g.SetFont(Font("Serif", n + 3));
        g.SetCompositionOperator(n + 4);
        g.SetOpacity(1.0 / n);
    };
    setAll(4);
    g.PushState();
    setAll(20);
    // The gradient replaces the plain brush, but the brush read back from the context doesn't call
    // itself a gradient. Popping must bring back the colour 5 all the same.
    g.SetBrush(ConicalGradientBrush(0, 0, 0, {}));
    EXPECT_FALSE(g.Brush().IsGradient());
    g.PopState();
    EXPECT_THAT(std::tuple(g.Pen().Color(), g.Brush().Color(), g.BackgroundBrush().Color(), g.Font().PointSize(),
                           g.CompositionOperator(), g.Opacity()),
                testing::FieldsAre(4, 5, 6, 7, 8, 0.25));
}

TEST_F(GraphicsTest, MatricesTravelRowByRowAndMustBeThreeByThree)
{
    const double elements[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const DMatrix m(elements, 3, 3);
    Graphics g(bitmap);
    g.SetTransformationMatrix(m);
    EXPECT_THAT(Peer<standin::Graphics>(g).matrix, testing::ElementsAreArray(elements));
    // The shape counts, not the number of elements: the last matrix has nine of them in one row
    // and is refused like the others.
    for (const DMatrix& wrong : {DMatrix(), DMatrix(0.0, 3, 2), DMatrix(0.0, 4, 3), DMatrix(0.0, 1, 9)}) {
        EXPECT_THROW(g.SetTransformationMatrix(wrong), Error);
        EXPECT_THROW(g.MultiplyTransformationMatrix(wrong), Error);
    }
    // The first element of the product is 1*1 + 2*4 + 3*7 = 30. Both factors are the same matrix,
    // so this doesn't tell which one stands on the left.
    g.MultiplyTransformationMatrix(m);
    EXPECT_THAT(g.TransformationMatrix(), ElementsAre(30, 36, 42, 66, 81, 96, 102, 126, 150));
}

TEST_F(GraphicsTest, TransformsPointsInPlace)
{
    Graphics g(bitmap);
    // The step added last acts on a point first. The shear takes (1, 2) to (3, 2), the scale makes
    // that (6, 6), and the shift gives (106, 206).
    g.TranslateTransformation(100, 200);
    g.ScaleTransformation(2, 3);
    g.ShearTransformation(1, 0);
    DPoint points[] = {{1, 2}, {0, 0}, {7, 7}};
    // The count of 2 leaves the third point as it was.
    g.Transform(points, 2);
    EXPECT_THAT(points, ElementsAre(DPoint(106, 206), DPoint(100, 200), DPoint(7, 7)));

    g.ResetTransformation();
    g.RotateTransformation(std::numbers::pi / 2);
    double x = 1, y = 2;
    g.Transform(x, y);
    // A quarter turn takes (1, 2) to (-2, 1), but the cosine of the rounded angle is not exactly
    // zero, hence the tolerance.
    EXPECT_NEAR(x, -2, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
}

// Draws on a bitmap with either class. For real coordinates the host functions carry a D at the
// end of their names, which Expect adds, so the tests name each function once.
template <typename G>
class DrawingTest : public GraphicsTest {
protected:
    static constexpr bool isReal = std::is_same_v<G, VectorGraphics>;
    using T = std::conditional_t<isReal, double, int>;

    /// The first coordinate of each call; its fraction must survive in real coordinates.
    static constexpr T x = T(1.5);

    /// Expects one call, of `function` in its form for `T`, with the context and `arguments`, where x stands for `x`.
    void Expect(const std::string& function, std::string arguments, const std::function<void()>& draw)
    {
        // Only an x at the very start is replaced. For whole coordinates it becomes 1, because the
        // conversion of 1.5 to int cuts the fraction.
        if (arguments.starts_with('x'))
            arguments.replace(0, 1, isReal ? "1.5" : "1");
        EXPECT_THAT(host.Record(draw), ElementsAre(function + (isReal ? "D" : "") + "(<Graphics>, " + arguments + ')'));
    }

    // The painting begins here, in the construction of the fixture, so the recordings hold nothing
    // but the drawing call.
    G g{bitmap};
};

using DrawingClasses = testing::Types<Graphics, VectorGraphics>;
TYPED_TEST_SUITE(DrawingTest, DrawingClasses);

// The call is pasted behind the context, so it is written without an object. The explicit this is
// needed because the fixture is a template, whose members are not found by their bare names.
#define EXPECT_DRAWS(call, function, arguments) this->Expect(function, arguments, [&] { this->g.call; })

TYPED_TEST(DrawingTest, EachPrimitiveIsOneHostCall)
{
    // A local copy, since the inherited name would need this-> in every line below.
    const auto x = this->x;
    const Pen pen(0, 1, 0, 0, 0);
    const Brush brush(0, 0);
    const Bitmap& b = this->bitmap;

    EXPECT_DRAWS(DrawPoint(x, 2), "DrawPoint", "x, 2");
    EXPECT_DRAWS(DrawLine(x, 2, 3, 4), "DrawLine", "x, 2, 3, 4");
    EXPECT_DRAWS(DrawRect(x, 2, 3, 4), "DrawRect", "x, 2, 3, 4");
    EXPECT_DRAWS(StrokeRect(x, 2, 3, 4, pen), "StrokeRect", "x, 2, 3, 4, <Pen>");
    EXPECT_DRAWS(FillRect(x, 2, 3, 4, brush), "FillRect", "x, 2, 3, 4, <Brush>");
    EXPECT_DRAWS(DrawRoundedRect(x, 2, 3, 4, .5, .6), "DrawRoundedRect", "x, 2, 3, 4, 0.5, 0.6");
    EXPECT_DRAWS(StrokeRoundedRect(x, 2, 3, 4, .5, .6, pen), "StrokeRoundedRect", "x, 2, 3, 4, 0.5, 0.6, <Pen>");
    EXPECT_DRAWS(FillRoundedRect(x, 2, 3, 4, .5, .6, brush), "FillRoundedRect", "x, 2, 3, 4, 0.5, 0.6, <Brush>");
    EXPECT_DRAWS(DrawEllipse(x, 2, 3, 4), "DrawEllipse", "x, 2, 3, 4");
    EXPECT_DRAWS(StrokeEllipse(x, 2, 3, 4, pen), "StrokeEllipse", "x, 2, 3, 4, <Pen>");
    EXPECT_DRAWS(FillEllipse(x, 2, 3, 4, brush), "FillEllipse", "x, 2, 3, 4, <Brush>");
    // The host's names for arcs, chords and pies lack the word Elliptic.
    EXPECT_DRAWS(DrawEllipticArc(x, 2, 3, 4, .5, .6), "DrawArc", "x, 2, 3, 4, 0.5, 0.6");
    EXPECT_DRAWS(DrawEllipticChord(x, 2, 3, 4, .5, .6), "DrawChord", "x, 2, 3, 4, 0.5, 0.6");
    EXPECT_DRAWS(StrokeEllipticChord(x, 2, 3, 4, .5, .6, pen), "StrokeChord", "x, 2, 3, 4, 0.5, 0.6, <Pen>");
    EXPECT_DRAWS(FillEllipticChord(x, 2, 3, 4, .5, .6, brush), "FillChord", "x, 2, 3, 4, 0.5, 0.6, <Brush>");
    EXPECT_DRAWS(DrawEllipticPie(x, 2, 3, 4, .5, .6), "DrawPie", "x, 2, 3, 4, 0.5, 0.6");
    EXPECT_DRAWS(StrokeEllipticPie(x, 2, 3, 4, .5, .6, pen), "StrokePie", "x, 2, 3, 4, 0.5, 0.6, <Pen>");
    EXPECT_DRAWS(FillEllipticPie(x, 2, 3, 4, .5, .6, brush), "FillPie", "x, 2, 3, 4, 0.5, 0.6, <Brush>");

    const GenericPoint<typename TestFixture::T> points[3];
    // No points at all is a valid call, and is still passed on to the host.
    EXPECT_DRAWS(DrawPolyline(nullptr, 0), "DrawPolyline", "null, 0");
    EXPECT_DRAWS(DrawPolygon(points, 3, 1), "DrawPolygon", "*, 3, 1");
    // Pen and brush change places with the last number on the way to the host, where they come at
    // the end.
    EXPECT_DRAWS(StrokePolygon(points, 3, pen, 1), "StrokePolygon", "*, 3, 1, <Pen>");
    EXPECT_DRAWS(FillPolygon(points, 3, brush, 1), "FillPolygon", "*, 3, 1, <Brush>");

    EXPECT_DRAWS(DrawBitmap(x, 2, b), "DrawBitmap", "x, 2, <Bitmap>");
    EXPECT_DRAWS(DrawBitmapRect(x, 2, b, 3, 4, 5, 6), "DrawBitmapRect", "x, 2, <Bitmap>, 3, 4, 5, 6");
    EXPECT_DRAWS(DrawScaledBitmap(x, 2, 3, 4, b), "DrawScaledBitmap", "x, 2, 3, 4, <Bitmap>");
    EXPECT_DRAWS(DrawScaledBitmapRect(x, 2, 3, 4, b, 5, 6, 7, 8), "DrawScaledBitmapRect",
                 "x, 2, 3, 4, <Bitmap>, 5, 6, 7, 8");
    EXPECT_DRAWS(DrawTiledBitmap(x, 2, 3, 4, b, 5, 6), "DrawTiledBitmap", "x, 2, 3, 4, <Bitmap>, 5, 6");

    EXPECT_DRAWS(DrawText(x, 2, String()), "DrawText", "x, 2, \"\"");
    EXPECT_DRAWS(DrawTextRect(x, 2, 3, 4, "abc", 0x81), "DrawTextRect", "x, 2, 3, 4, \"abc\", 129");
    // The query has the same inputs as drawing the text, followed by four pointers for the
    // resulting rectangle.
    EXPECT_DRAWS(TextRect(x, 2, 3, 4, "abc", 0x81), "GetTextRect", "x, 2, 3, 4, \"abc\", 129, *, *, *, *");
}

TYPED_TEST(DrawingTest, QueriesAnswerInItsCoordinates)
{
    using T = typename TestFixture::T;
    const T x = this->x;
    auto& g = this->g;
    g.SetClipRect(x, 2, 3, 4);
    g.SetBrushOrigin(x, 6);
    g.SetFont(Font("Sans", 15)); // 20 pixels high, and 10 wide
    EXPECT_EQ(g.ClipRect(), GenericRectangle<T>(x, 2, 3, 4));
    EXPECT_EQ(g.BrushOrigin(), GenericPoint<T>(x, 6));
    // Three characters of 10 pixels make 30, and the height of 20 takes y from 2 to 22. With real
    // coordinates the right edge is 31.5, with whole ones 31.
    EXPECT_EQ(g.TextRect(x, 2, 99, 99, "abc", TextAlign::Left), GenericRectangle<T>(x, 2, x + 30, 22));
}

} // namespace
} // namespace ovl
