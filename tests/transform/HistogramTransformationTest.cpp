/*
 * Checks the tone curve on single values, arrays, lookup tables, histograms and images. A curve
 * clips to shadows and highlights, bends by the midtones balance and then maps its low to high
 * range onto 0 to 1. Transform() runs one curve alone, whereas Apply() on arrays and images runs
 * the chained curves after it. Chained() and ChainedValue() are the same computation, once as an
 * object and once as a formula.
 */
#include "transform/HistogramTransformation.h"
#include "Support.h"

namespace ovl {
namespace {

using testing::ElementsAre;
using Curve = HistogramTransformation;
using ToneCurve = HostTest;

/// Midtones of 0.25, followed by a range of -0.5 to 1.5. The chain's own chain must have no effect.
Curve Chained()
{
    Curve curve(0.25), second(0.5, 0, 1, -0.5, 1.5);
    // If this inner chain were run, its strong midtones would shift every result between the ends.
    second.SetChain({Curve(0.9)});
    curve.SetChain({second});
    return curve;
}

double ChainedValue(double x)
{
    // The first curve takes 0.5 to 0.75, and the second turns that into (0.75 + 0.5) / 2 = 0.625.
    return (-0.75 * x / (-0.5 * x - 0.25) + 0.5) / 2;
}

TEST_F(ToneCurve, StagesClipBendAndExpandInThatOrder)
{
    // An identity curve does not even clip, so 1.5 stays. For the full set of stages, 0.5 is
    // stretched to (0.5 - 0.25) / 0.5 = 0.5, bent to 0.75 and expanded to (0.75 + 1) / 2 = 0.875.
    // The last case gives 0.75 because Transform leaves out the chain.
    const std::tuple<Curve, double, double> cases[] = {
        {Curve(), 1.5, 1.5},
        {Curve(0.25), 0.5, 0.75},
        {Curve(0.25), 1.5, 1},
        {Curve(0.25), NAN, 0},
        {Curve(0), 0.01, 1},
        {Curve(0.5, 0.1, 0.6), 0.05, 0},
        {Curve(0.5, 0.1, 0.6), 0.35, 0.5},
        {Curve(0.5, 0.1, 0.6), 0.7, 1},
        {Curve(0.5, 0.3, 0.3), 1, 0.3},
        {Curve(0.5, 0, 1, 0, 2), 1.5, 0.75},
        {Curve(0.25, 0.25, 0.75, -1, 1), 0.5, 0.875},
        {Chained(), 0.5, 0.75},
    };
    for (auto [curve, x, expected] : cases) {
        curve.Transform(x);
        EXPECT_DOUBLE_EQ(x, expected);
    }
}

TEST_F(ToneCurve, KeepsItsParametersInRange)
{
    const auto parameters = [](const Curve& c) {
        return std::array{c.MidtonesBalance(), c.ShadowsClipping(), c.HighlightsClipping(), c.LowRange(),
                          c.HighRange()};
    };
    // Clipping points in the wrong order are swapped. The range may only widen beyond 0 to 1, so
    // 0.3 and 0.9 become 0 and 1.
    EXPECT_THAT(parameters(Curve(1.7, 0.8, 0.2, 0.3, 0.9)), ElementsAre(1, 0.2, 0.8, 0, 1));
    // NaN counts as 0 for the clipping points and is then sorted, which moves 0.4 to the
    // highlights.
    EXPECT_THAT(parameters(Curve(NAN, 0.4, NAN, NAN, NAN)), ElementsAre(0, 0, 0.4, 0, 1));
}

TEST_F(ToneCurve, IdentityIsSoughtAtAnyDepth)
{
    Curve curve, inner;
    curve.SetChain({Curve(), inner});
    EXPECT_TRUE(curve.IsIdentityTransformationSet());
    inner.SetChain({Curve(0.5, 0.1)});
    EXPECT_TRUE(curve.IsIdentityTransformationSet()); // The chain holds a copy.
    curve.SetChain({Curve(), inner});
    EXPECT_FALSE(curve.IsIdentityTransformationSet());
}

TEST_F(ToneCurve, TransformsValuesWithinTheirRange)
{
    double reals[] = {-1, 2, 4, 6, 9, NAN};
    // The arguments are the count and the two bounds, here in reverse order. 4 lies halfway
    // between 2 and 6, is bent to 0.75 and returns as 5. NaN ends at the lower bound.
    Curve(0.25).Apply(reals, 6, 6, 2);
    EXPECT_THAT(reals, ElementsAre(2, 2, 5, 6, 6, 2));

    float floats[] = {-1, 0.5, 7};
    // Bounds that coincide leave the values alone, which the next call relies on. That one covers
    // two values, so 7 stays.
    Chained().Apply(floats, 3, 3, 3);
    Chained().Apply(floats, 2, 0, 1);
    EXPECT_THAT(floats, ElementsAre(0.25, 0.625, 7));
}

TEST_F(ToneCurve, FillsTablesOfEverySize)
{
    uint8 small[256];
    Curve(0.25).Make8BitLUT(small);
    EXPECT_THAT((std::array{small[1], small[32], small[64], small[128], small[192], small[254]}),
                ElementsAre(3, 77, 128, 192, 230, 255));

    const Curve curve(0.5, 0, 1, -1, 1);
    // The first argument only supplies the type T. type_identity_t keeps the pointer out of
    // deduction, so T alone selects the overload of each maker. A null table must be accepted
    // before the real one is filled.
    const auto check = [&]<typename T>(T, void (Curve::*make)(std::type_identity_t<T>*) const, int bits) {
        const int last = (1 << bits) - 1;
        std::vector<T> table(last + 1);
        (curve.*make)(nullptr);
        (curve.*make)(table.data());
        // The ends of the table, and both sides of the first seam between four threads.
        for (const int i : {0, last / 4, last / 4 + 1, last})
            EXPECT_EQ(table[i], Stored<PixelTraits<T>>((i * (1.0 / last) + 1) / 2 * fullScale<T>)) << bits;
    };
    check(uint8(), &Curve::Make16BitLUT, 16);
    check(uint16(), &Curve::Make16BitLUT, 16);
    check(uint8(), &Curve::Make20BitLUT, 20);
    check(uint16(), &Curve::Make20BitLUT, 20);
    check(uint8(), &Curve::Make24BitLUT, 24);
    check(uint16(), &Curve::Make24BitLUT, 24);
}

TEST_F(ToneCurve, MovesTheCountsOfAHistogram)
{
    const auto counts = [](const Histogram& h) { return std::vector(h.Counts().Begin(), h.Counts().End()); };
    const uint64 values[] = {5, 1, 2, 3, 2};
    Histogram source(UI64Vector(values, 5)), finer(9);
    Curve().Apply(finer, source);
    // Level i of five falls on level 2i of nine, which leaves gaps.
    EXPECT_THAT(counts(finer), ElementsAre(5, 0, 1, 0, 2, 0, 3, 0, 2));

    Curve(0.25).Apply(source, source);
    // Source and destination are the same histogram, so the counts must be read before they are
    // overwritten. Levels 3 and 4 both end at 4, which then holds 3 + 2.
    EXPECT_THAT(counts(source), ElementsAre(5, 0, 1, 2, 5));
    EXPECT_EQ(source.PeakLevel(), 0);
    Curve(0.5, 0, 1, -1, 1).Apply(source, source);
    // Level 3 goes to 3.5 and is rounded up to join level 4: 2 + 5 = 7. The peak found earlier
    // must not linger.
    EXPECT_EQ(source.PeakLevel(), 4);

    Chained().Apply(source, Histogram(UI64Vector(uint64(7), 1)));
    // A single level has no position between 0 and 1. Its counts go to level 0, although the chain
    // would lift 0 to 0.25.
    EXPECT_THAT(counts(source), ElementsAre(7, 0, 0, 0, 0));
    Curve(0.5, 0, 1, -HUGE_VAL, 1).Apply(source, finer);
    EXPECT_THAT(counts(source), ElementsAre(13, 0, 0, 0, 0));
    Curve().Apply(source, Histogram());
    EXPECT_THAT(counts(source), ElementsAre(0, 0, 0, 0, 0));
}

template <typename P>
struct TypedToneCurve : HostTest {
};
TYPED_TEST_SUITE(TypedToneCurve, RealPixelTypes);

TYPED_TEST(TypedToneCurve, TransformsTheSelectionAndNoCopyOfTheImage)
{
    using P = TypeParam;
    const GenericImage<P> source = Noise<P>(9, 11, 3);
    GenericImage<P> image = source;
    // The rectangle reaches past the width of 9 and is cut off there, so the check below needs no
    // right limit.
    image.SelectRectangle({2, 1, 30, 10});
    image.SelectChannelRange(1, 2);
    Chained().Apply(image);
    EXPECT_TRUE(HasSamples(image, [&](int x, int y, int c) {
        const auto sample = source.Pixel(x, y, c);
        const bool selected = c > 0 && x >= 2 && y >= 1 && y < 10;
        return selected ? Stored<P>(ChainedValue(sample * (1.0 / P::maxSample)) * P::maxSample) : sample;
    }));
}

} // namespace
} // namespace ovl
