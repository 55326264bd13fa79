/*
 * Checks how Apply combines a source image with a target, one operator at a time. Samples of
 * several type pairs are compared with formulas on the range 0 to 1, and bitwise operators and raw
 * quotients are checked apart. Further tests cover rounding and saturation, the placing and
 * clipping of source and channels, progress reports, shared copies and an image applied to itself.
 */
#include "support/HostTest.h"
#include "support/Images.h"
#include "support/ProgressLog.h"

#include <climits>

namespace ovl {
namespace {

using namespace ImageOp;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;

/// The textbook form of the operators that are not bitwise.
double Reference(value_type op, double t, double s)
{
    using std::min, std::max;
    switch (op) {
    case Mov: return s;
    case Add: return t + s;
    case Sub: return t - s;
    case Mul: return t * s;
    // A zero divisor yields full scale, also for 0 / 0.
    case Div: return s == 0 ? 1 : t / s;
    case Pow: return std::pow(t, s);
    case Dif: return std::abs(t - s);
    case Min: return min(t, s);
    case Max: return max(t, s);
    // The test for 1 avoids 0 / 0 when s is 0. For a smaller t the quotient is infinite and max
    // brings the result to 0.
    case ColorBurn: return t == 1 ? 1 : max(0.0, 1 - (1 - t) / s);
    case LinearBurn: return t + s - 1;
    case Screen: return t + s - t * s;
    // The mirrored case: t = 0 with s = 1 would be 0 / 0, and any other t gives infinity, which
    // min limits to 1.
    case ColorDodge: return t == 0 ? 0 : min(1.0, t / (1 - s));
    case Overlay: return t > 0.5 ? 1 - 2 * (1 - t) * (1 - s) : 2 * t * s;
    case SoftLight: return t + (s - 0.5) * (s > 0.5 ? 1 - t : t);
    case HardLight: return Reference(Overlay, s, t);
    // Each half of the source range is stretched to the full one: 0.81 burns with 0.62, and 0.43
    // dodges with 0.86.
    case VividLight: return s > 0.5 ? Reference(ColorBurn, t, 2 * s - 1) : Reference(ColorDodge, t, 2 * s);
    case LinearLight: return min(1.0, t + 2 * s - 1);
    // For t = 0.9 and s = 0.2 the range is -0.6 to 0.4, so the result is 0.4.
    case PinLight: return std::clamp(t, 2 * s - 1, 2 * s);
    case Exclusion: return t + s - 2 * t * s;
    // An operator without a case leaves the target as it is.
    default: return t;
    }
}

// Sends a single pixel through Apply, so that a scalar check takes the same path as an image.
template <typename T, typename S>
T Combined(T t, value_type op, S s)
{
    return RowOf<T>({t}).Apply(RowOf<S>({s}), op).Pixel(0, 0);
}

// The parameter is unused in the alias; the test bodies get their pair through TypeParam.
template <typename Types>
using CombinationOfTypes = HostTest;
using TypePairs = testing::Types<std::pair<float, float>, std::pair<double, double>, std::pair<uint8, uint8>,
                                 std::pair<uint16, uint16>, std::pair<uint32, uint32>, std::pair<uint8, float>,
                                 std::pair<uint16, float>, std::pair<uint32, double>>;
TYPED_TEST_SUITE(CombinationOfTypes, TypePairs);

TYPED_TEST(CombinationOfTypes, FollowsTheFormulas)
{
    using T = typename TypeParam::first_type;
    using S = typename TypeParam::second_type;
    constexpr bool integer = std::is_integral_v<T>;
    // Integers may be off by half a step, for uint8 0.5 / 255. The sum picks the arithmetic error:
    // float gives 4 and uint16 gives 3, so 2e-6 applies, while uint32 gives 5 and double 8, so
    // 1e-14 applies.
    constexpr double tolerance = (integer ? 0.5 / fullScale<T> : 0) + (sizeof(T) + integer > 4 ? 1e-14 : 2e-6);

    std::vector<T> targets;
    std::vector<S> sources;
    for (double t : {0.0, 0.12, 0.37, 0.5, 0.63, 0.9, 1.0})
        for (double s : {0.0, 0.2, 0.43, 0.5, 0.58, 0.81, 1.0}) {
            targets.push_back(ConvertSample<T>(t));
            sources.push_back(ConvertSample<S>(s));
        }
    for (int code = -1; code <= NumberOfOperators; ++code) {
        const auto op = value_type(code);
        // Bitwise operators have their own test. Integer sources divide as raw values, 200 / 100 =
        // 2, and so do not follow the formula on the range 0 to 1.
        if ((op >= Or && op <= Xnor) || (op == Div && std::is_integral_v<S>))
            continue;
        const std::vector<T> results = Samples(RowOf(targets).Apply(RowOf(sources), op));
        for (size_t i = 0; i < results.size(); ++i) {
            // The operands are taken back from the stored samples, so their own rounding does not
            // count as an error of the operator.
            const double t = double(targets[i]) / fullScale<T>, s = double(sources[i]) / fullScale<S>;
            const double expected = Reference(op, t, s);
            // Real targets keep results outside the range: LinearBurn of 0.12 and 0.2 gives -0.68,
            // where an integer target gives 0.
            ASSERT_NEAR(double(results[i]) / fullScale<T>, integer ? std::clamp(expected, 0.0, 1.0) : expected,
                        tolerance)
                << "operator " << code << " of " << t << " and " << s;
        }
    }

    using P = PixelTraits<T>;
    for (const auto& [blend, op] : {std::pair{&P::template VividLight<S>, VividLight},
                                    {&P::template LinearLight<S>, LinearLight},
                                    {&P::template PinLight<S>, PinLight}}) {
        // Index 33 is 4 * 7 + 5, the pair 0.63 and 0.81. The pixel function has to match the image
        // path exactly, not just within the tolerance.
        T t = targets[33];
        blend(t, sources[33]);
        EXPECT_EQ(t, Combined(targets[33], op, sources[33]));
    }
}

TYPED_TEST(CombinationOfTypes, WorksOnTheBits)
{
    using T = typename TypeParam::first_type;
    using S = typename TypeParam::second_type;
    // These repeat their byte throughout a wider integer.
    const auto target = [](int byte) { return ConvertSample<T>(uint8(byte)); };
    // From 11110000 and 11001100, Or gives 11111100. Not gives 00110011, the complement of the
    // source and not of the target.
    for (const auto& [op, bits] :
         {std::pair{Or, 0xfc}, {And, 0xc0}, {Xor, 0x3c}, {Not, 0x33}, {Nor, 0x03}, {Nand, 0x3f}, {Xnor, 0xc3}})
        EXPECT_EQ(Combined(target(0xf0), op, ConvertSample<S>(uint8(0xcc))), target(bits)) << op;
}

using CombinationTest = HostTest;

TEST_F(CombinationTest, RoundsAndSaturates)
{
    // 200 / 0 saturates, and the halves go to the even number: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_THAT(Samples(RowOf<uint8>({200, 200, 100, 150}).Apply(RowOf<uint8>({0, 100, 200, 100}), Div)),
                ElementsAre(255, 2, 0, 2));
    // 0.5 * 255 = 127.5 becomes 128. Values above 1 are capped, and negative ones and NAN become
    // 0.
    EXPECT_THAT(Samples(RowOf<uint8>({9, 9, 9, 9, 9}).Apply(RowOf<float>({0.5, 0.3, 1.00001, -0.01, NAN}))),
                ElementsAre(128, 76, 255, 0, 0));
    EXPECT_EQ(Combined(UINT_MAX, Add, 1u), UINT_MAX);
    EXPECT_EQ(Combined(UINT_MAX, Mul, UINT_MAX), UINT_MAX);
    EXPECT_THAT(Samples(RowOf<uint32>({0, 7, UINT_MAX}).Apply(RowOf<uint32>({0, 2, 1}), Div)),
                ElementsAre(UINT_MAX, 4, UINT_MAX));
    EXPECT_EQ(Combined(uint16(0), Not, uint16(255)), 65280);
    // A divisor that is not a number counts as zero.
    EXPECT_EQ(Combined(0.5f, Div, NAN), 1);
    // Real samples go through 8 bits: 1.002 is capped at 255, 0.5 becomes 128, and 255 xor 128 is
    // 127.
    EXPECT_EQ(Combined(1.002, Xor, 0.5), 127 / 255.0);
}

template <typename T>
void ExpectProductsAndQuotientsRoundedExactly()
{
    // The fixed seed gives the same samples on each run.
    std::mt19937 random(2);
    const auto a = RandomImage<PixelTraits<T>>(random, 100000, 1), b = RandomImage<PixelTraits<T>>(random, 100000, 1);
    auto product = a, quotient = a;
    product.Apply(b, Mul);
    quotient.Apply(b, Div);
    for (int x = 0; x < a.Width(); ++x) {
        const double t = a.Pixel(x, 0), s = b.Pixel(x, 0);
        // A product of two 16-bit samples needs 32 bits, so a double holds it exactly and the
        // expected value is rounded only from the quotient. The division below works on raw
        // samples, without the scale.
        ASSERT_EQ(product.Pixel(x, 0), std::rint(t * s / fullScale<T>)) << t << " * " << s;
        ASSERT_EQ(quotient.Pixel(x, 0), s > 0 ? std::rint(t / s) : fullScale<T>) << t << " / " << s;
    }
}

TEST_F(CombinationTest, ProductsAndQuotientsOfSmallIntegersAreRoundedExactly)
{
    ExpectProductsAndQuotientsRoundedExactly<uint8>();
    ExpectProductsAndQuotientsRoundedExactly<uint16>();
}

TEST_F(CombinationTest, PlacesTheSourceAndDropsWhatFallsOutside)
{
    // A sample is 100 * channel + 10 * y + x, which shows where each result came from.
    const Image source = NumberedImage(3, 2, 3);
    const struct {
        Point point;
        Rect rect;
        std::vector<float> result;
    } cases[] = {
        {{0, 0}, {}, {100, 101, 102, 110, 111, 112}},
        {{0, -1}, {}, {110, 111, 112, 0, 0, 0}},
        {{-2, 1}, {}, {0, 0, 0, 102, 0, 0}},
        {{0, 0}, {9, 9, 1, 1}, {111, 112, 0, 0, 0, 0}},
        {{INT_MAX, 0}, {}, {0, 0, 0, 0, 100, 101}},
        {{3, 0}, {}, {0, 0, 0, 0, 0, 0}},
        {{INT_MIN, INT_MIN}, {1, 1, 3, 2}, {0, 0, 0, 0, 0, 0}},
        {{INT_MAX - 1, 0}, {}, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Image target(3, 2);
        target.Fill(0).SelectPoint({1, 1});
        EXPECT_EQ(Samples(target.Apply(source, Mov, c.point, 0, c.rect, 1, 2)), c.result) << "case " << &c - cases;
    }
}

TEST_F(CombinationTest, ReportsTheChannelsThatFitAndLeavesCopiesAlone)
{
    ProgressLog log;
    Image target(2, 1, 3, ColorSpace::RGB);
    const Image copy = target.Fill(0), source = NumberedImage(2, 1, 3);
    target.Status().SetCallback(&log);
    // The first call lies right of the target and the second starts past its last channel. Neither
    // reports a run nor separates the target from its copy.
    target.Apply(source, Add, {2, 0}).Apply(source, Add, {0, 0}, 3);
    EXPECT_FALSE(target.IsUnique());

    target.SelectChannelRange(1, 1);
    // Two of the three source channels fit from channel 1 on, so the run counts 2 pixels * 2
    // channels = 4. Operator 28 has no name and changes nothing, but its run is still reported.
    target.Apply(source, Add).Apply(source, value_type(28));
    EXPECT_THAT(log.runs, ElementsAre(Pair("Applying image, op=Add", 4), Pair("Applying image, op=", 4)));
    EXPECT_TRUE(target.Status().IsCompleted());
    EXPECT_THAT(Samples(target, 0), ElementsAre(0, 0));
    EXPECT_THAT(Samples(target, 2), ElementsAre(100, 101));
    EXPECT_THAT(Samples(copy, 2), Each(0));
}

TEST_F(CombinationTest, AnImageAppliedToItselfReadsItsFormerSamples)
{
    Image own = NumberedImage(4, 1, 3);
    standin::SharedImage& shared = NewHostImage(4, 1, 3);
    // Two wrappers of one host image: comparing the addresses of the Image objects would not
    // reveal that they share samples.
    Image first(&shared), second(&shared);
    Number(first);

    for (const Image* image : {&own.Apply(own, Mov, {1, 0}, 1), &first.Apply(second, Mov, {1, 0}, 1)}) {
        // Channel 0 moves to channel 1, shifted by one. Channel 2 must then receive the old
        // channel 1, 100 to 102, and not what was just written there.
        EXPECT_THAT(Samples(*image, 1), ElementsAre(100, 0, 1, 2));
        EXPECT_THAT(Samples(*image, 2), ElementsAre(200, 100, 101, 102));
    }
    // 0, 1, 2, 3 plus itself shifted gives 0, 1, 3, 5. Reading samples already changed would make
    // the last one 6.
    EXPECT_THAT(Samples(own.Apply(own, Add, {1, 0})), ElementsAre(0, 1, 3, 5));
    EXPECT_THAT(Samples(own.Apply(own, Mul)), ElementsAre(0, 1, 9, 25));
}

} // namespace
} // namespace ovl
