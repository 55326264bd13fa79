/*
 * Checks that pens and brushes share a host object when copied and clone it once when a copy is
 * written. Gradients are checked for their geometry, their colour stops and the number of
 * references they hold. The remaining tests replace or refuse host functions to see which answers
 * count as failures, and which function the error names.
 */
#include "support/HostTest.h"
#include "support/Raises.h"
#include "ui/Bitmap.h"
#include "ui/Pen.h"

#include <cmath>

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PenAndBrushTest : public HostTest {
protected:
    /// Writes twice to a copy. The first write must clone, and `read` must see it in the copy alone.
    template <typename Tool, typename Value>
    void ExpectDetaches(const Tool& original, standin::FunctionBase& clone, auto write, auto read, Value value)
    {
        // The count is compared with its value at the start, because one test runs this for
        // several setters in a row. The value must differ from that of the original, or the last
        // check fails.
        const long clones = clone.Calls();
        Tool copy = original;
        std::invoke(write, copy, value);
        std::invoke(write, copy, value);
        EXPECT_EQ(clone.Calls(), clones + 1);
        EXPECT_EQ(std::invoke(read, copy), value);
        EXPECT_NE(std::invoke(read, original), value);
    }

    // The empty stop in the middle stands for the default one, which reads back as position 0 with
    // colour 0xFF000000.
    const Array<GradientBrush::Stop> stops = {{0.5, 7}, {}, {1, 9}};
};

TEST_F(PenAndBrushTest, APenDetachesOnceWhenWritten)
{
    const Pen pen(1, 2.5, 3, 4, 5);
    EXPECT_THAT(std::tuple(pen.Color(), pen.Width(), pen.Style(), pen.Cap(), pen.Join()), FieldsAre(1, 2.5, 3, 4, 5));
    EXPECT_TRUE(pen.Brush().IsNull());

    auto& clone = host.api.Pen.ClonePen;
    ExpectDetaches(pen, clone, &Pen::SetColor, &Pen::Color, 0xFF102030);
    ExpectDetaches(pen, clone, &Pen::SetWidth, &Pen::Width, 0.5f);
    ExpectDetaches(pen, clone, &Pen::SetStyle, &Pen::Style, 6);
    ExpectDetaches(pen, clone, &Pen::SetCap, &Pen::Cap, 7);
    ExpectDetaches(pen, clone, &Pen::SetJoin, &Pen::Join, 8);
    // Brushes are told apart by their style, so the number can serve as the written value and the
    // read one. Stipples are compared by pixel format in the same way further down.
    const auto setBrush = [](Pen& p, int style) { p.SetBrush(Brush(0, style)); };
    const auto brushStyle = [](const Pen& p) { return p.Brush().Style(); };
    ExpectDetaches(pen, clone, setBrush, brushStyle, 9);
}

TEST_F(PenAndBrushTest, ABrushDetachesOnceWhenWritten)
{
    const Brush brush(1, 2);
    EXPECT_THAT(std::tuple(brush.Color(), brush.Style(), brush.IsGradient()), FieldsAre(1, 2, false));
    EXPECT_TRUE(brush.Stipple().IsNull());

    auto& clone = host.api.Brush.CloneBrush;
    ExpectDetaches(brush, clone, &Brush::SetColor, &Brush::Color, 0xFF102030);
    ExpectDetaches(brush, clone, &Brush::SetStyle, &Brush::Style, 3);
    const auto setStipple = [](Brush& b, int format) { b.SetStipple(Bitmap(1, 1, format)); };
    const auto stippleFormat = [](const Brush& b) { return b.Stipple().PixelFormat(); };
    // The original starts with a stipple of format 4, so that reading it after the write to the
    // copy gives a real bitmap and not a null one.
    ExpectDetaches(Brush(Bitmap(1, 1, 4)), clone, setStipple, stippleFormat, 5);
    EXPECT_EQ(stippleFormat(Brush(Bitmap(1, 1, 4))), 4);
}

TEST_F(PenAndBrushTest, ARefusedCloneKeepsTheSharedObject)
{
    const Pen pen(1, 1, 0, 0, 0);
    Pen penCopy = pen;
    host.api.Pen.ClonePen.Refuse();
    EXPECT_REFUSED(penCopy.SetColor(2), "ClonePen");
    // The failed write must leave the copy on the shared object, with the original's colour
    // unchanged.
    EXPECT_EQ(penCopy, pen);
    EXPECT_EQ(pen.Color(), 1);

    const Brush brush(1, 0);
    Brush brushCopy = brush;
    host.api.Brush.CloneBrush.Refuse();
    EXPECT_REFUSED(brushCopy.SetColor(2), "CloneBrush");
    EXPECT_EQ(brushCopy, brush);
    EXPECT_EQ(brush.Color(), 1);
}

TEST_F(PenAndBrushTest, RefusalsNameTheHostFunction)
{
    host.api.Pen.CreatePen.Refuse();
    EXPECT_REFUSED(Pen(0, 1, 0, 0, 0), "CreatePen");
    // The width of a null pen is a failure, but its colour is simply 0.
    EXPECT_REFUSED(Pen::Null().Width(), "GetPenWidth");
    EXPECT_EQ(Pen::Null().Color(), 0);

    auto& api = host.api.Brush;
    api.CreateBrush.Refuse();
    EXPECT_REFUSED(Brush(0, 0), "CreateBrush");
    EXPECT_REFUSED(Brush(Bitmap::Null()), "CreateBitmapBrush");
    api.CreateLinearGradientBrush.Refuse();
    EXPECT_REFUSED(LinearGradientBrush(Rect(), stops, 0), "CreateLinearGradientBrush");
    api.CreateRadialGradientBrush.Refuse();
    EXPECT_REFUSED(RadialGradientBrush(Point(), 1, Point(), stops, 0), "CreateRadialGradientBrush");
    api.CreateConicalGradientBrush.Refuse();
    EXPECT_REFUSED(ConicalGradientBrush(Point(), 1, stops), "CreateConicalGradientBrush");

    double v = 1;
    api.GetBrushLinearGradientParameters.Refuse();
    // Refuse() without a number stops a single call. The brush can therefore be created here,
    // although its creation was refused above, and the error comes from the query.
    EXPECT_REFUSED(LinearGradientBrush(Rect(), stops, 0).GetParameters(v, v, v, v), "GetBrushLinearGradientParameters");
    api.GetBrushRadialGradientParameters.Refuse();
    EXPECT_REFUSED(RadialGradientBrush(Point(), 1, Point(), stops, 0).GetParameters(v, v, v, v, v),
                   "GetBrushRadialGradientParameters");
    api.GetBrushConicalGradientParameters.Refuse();
    EXPECT_REFUSED(ConicalGradientBrush(Point(), 1, stops).GetParameters(v, v, v), "GetBrushConicalGradientParameters");
    // One variable serves for all outputs, so a single check shows that no refused query has
    // written to them.
    EXPECT_EQ(v, 1);
}

TEST_F(PenAndBrushTest, GradientsKeepTheirGeometryAndHoldOneReference)
{
    std::array<double, 5> g{};
    const ConicalGradientBrush conical(Point(1, 2), 0.5, stops);
    conical.GetParameters(g[0], g[1], g[2]);
    // The conical gradient fills three of the five places. The last two stay 0, which shows that
    // nothing is written past them.
    EXPECT_THAT(g, ElementsAre(1, 2, 0.5, 0, 0));

    // The corners are given in falling order and must come back like that, since they set the
    // direction of the gradient.
    const LinearGradientBrush linear(Rect(4, 3, 2, 1), stops, 1);
    linear.GetParameters(g[0], g[1], g[2], g[3]);
    EXPECT_THAT(g, ElementsAre(4, 3, 2, 1, 0));
    EXPECT_EQ(linear.SpreadMode(), 1);

    const RadialGradientBrush radial(Point(1, 2), 3.5, Point(-1, 5), stops, 2);
    radial.GetParameters(g[0], g[1], g[2], g[3], g[4]);
    EXPECT_THAT(g, ElementsAre(1, 2, 3.5, -1, 5));
    EXPECT_EQ(radial.SpreadMode(), 2);

    for (const GradientBrush* brush : std::array<const GradientBrush*, 3>{&conical, &linear, &radial}) {
        EXPECT_TRUE(brush->IsGradient());
        // A count above 1 would mean that the constructor kept an extra reference, and the host
        // object would outlive the brush.
        EXPECT_EQ(brush->RefCount(), 1);
        EXPECT_THAT(brush->Stops(), ElementsAre(FieldsAre(0.5, 7, 0), FieldsAre(0, 0xFF000000, 0), FieldsAre(1, 9, 0)));
    }
}

TEST_F(PenAndBrushTest, AnUnsetFocalCoordinateIsThatOfTheCentre)
{
    // Each coordinate is judged alone. In the first case x is unset and becomes the 1.5 of the
    // centre, while the given y of 5 stays. NAN counts as unset too.
    const std::pair<DPoint, DPoint> cases[] = {
        {{4294967295.0, 5}, {1.5, 5}}, {{4, 4294967295.0}, {4, 2.5}}, {{NAN, NAN}, {1.5, 2.5}}};
    for (const auto& [given, expected] : cases) {
        DPoint center, focus;
        double r = 0;
        RadialGradientBrush(DPoint(1.5, 2.5), 3, given, stops, 0)
            .GetParameters(center.x, center.y, r, focus.x, focus.y);
        EXPECT_EQ(focus, expected);
    }
}

TEST_F(PenAndBrushTest, SpreadModesOutsideTheThreeCodesAreFailures)
{
    EXPECT_EQ(LinearGradientBrush(Rect(), stops, 0).SpreadMode(), 0);
    // The brush is created with the odd code; the error arises when it is read back.
    for (const int code : {-1, 3})
        EXPECT_REFUSED(LinearGradientBrush(Rect(), stops, code).SpreadMode(), "GetBrushGradientSpread");
}

TEST_F(PenAndBrushTest, StopsFollowBothAnswersOfTheHost)
{
    ConicalGradientBrush brush(0, 0, 0, stops), bare(0, 0, 0, {});
    // An answer of no stops ends the query after one call, and a null handle needs no call at all.
    EXPECT_THAT(host.Record([&] { EXPECT_TRUE(bare.Stops().IsEmpty()); }), SizeIs(1));
    bare.SetHandle(nullptr);
    EXPECT_THAT(host.Record([&] { EXPECT_TRUE(bare.Stops().IsEmpty()); }), IsEmpty());

    auto& getStops = host.api.Brush.GetBrushGradientStops;
    getStops.Refuse(2);
    EXPECT_REFUSED(brush.Stops(), "GetBrushGradientStops");

    for (const size_t second : {0, 2, 5}) {
        // The first call has no buffer and announces 3 stops; the second claims a number of its
        // own. The result takes the smaller one: 0 and 2 shorten the list, and 5 is held to the 3
        // places there are.
        getStops = [second](abi::Handle, abi::GradientStop* buffer, size_t* count) {
            *count = buffer == nullptr ? 3 : second;
            return buffer != nullptr;
        };
        EXPECT_EQ(brush.Stops().Length(), std::min<size_t>(second, 3));
    }
}

} // namespace
} // namespace ovl
