/*
 * Checks how samples change value between pixel types. Converted puts a vector into a one-row
 * image, assigns that to an image of the target type and reads the samples back, so the tests can
 * compare plain vectors. Real samples are normalized with 1 as full scale, while integers run from
 * zero to their largest value. Scale, rounding, saturation, NaN and complex input are covered.
 */
#include "support/HostTest.h"
#include "support/Images.h"

#include <numeric>
#include <random>

namespace ovl {
namespace {

using ConversionTest = HostTest;

template <typename Visitor>
void ForEachPixelType(Visitor visit)
{
#define VISIT(P) visit(P());
    OVL_FOR_EACH_PIXEL_TYPE(VISIT)
}

template <typename T>
double Normalized(T sample)
{
    // A leftover imaginary part turns into NaN, which fails the DoubleNear match, so a stray
    // component cannot pass unnoticed.
    if constexpr (isComplex<T>)
        return sample.imag == 0 ? sample.real : NAN;
    else
        return double(sample) / fullScale<T>;
}

/// Converts through images, so that the compiled loops are what is tested.
template <typename To, typename From>
std::vector<To> Converted(const std::vector<From>& samples)
{
    GenericImage<PixelTraits<From>> source(int(samples.size()), 1);
    std::copy(samples.begin(), samples.end(), source.PixelData());
    return Samples(GenericImage<PixelTraits<To>>().Assign(source));
}

TEST_F(ConversionTest, EveryPairOfTypesKeepsTheScale)
{
    ForEachPixelType([]<typename Q>(Q) {
        // Fifths are exact in every integer type.
        const auto source = Converted<typename Q::sample, double>({0, 0.2, 0.6, 1});
        // Q is the source type and P the target, so the nested visits cover each ordered pair,
        // including a type with itself.
        ForEachPixelType([&]<typename P>(P) {
            std::vector<double> values;
            for (const auto sample : Converted<typename P::sample>(source))
                values.push_back(Normalized(sample));
            EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-7), std::vector{0.0, 0.2, 0.6, 1.0}))
                << __PRETTY_FUNCTION__;
        });
    });
}

TEST_F(ConversionTest, RealValuesRoundToEvenAndSaturate)
{
    const auto check = []<typename From>(From) {
        // Half of full scale is 127.5 in eight bits and goes to the even 128. Values past 1 stop
        // at the maximum; negative values and NaN give 0.
        const std::vector<From> values = {0.5, 1.00001, 1.5, INFINITY, 1e30, -0.1, -INFINITY, NAN};
        EXPECT_EQ(Converted<uint8>(values), (std::vector<uint8>{128, 255, 255, 255, 255, 0, 0, 0}));
        EXPECT_EQ(Converted<uint16>(values), (std::vector<uint16>{32768, 65535, 65535, 65535, 65535, 0, 0, 0}));
        EXPECT_EQ(Converted<uint32>(values), (std::vector<uint32>{2147483648, ~0u, ~0u, ~0u, ~0u, 0, 0, 0}));
    };
    check(float());
    check(double());
    // The ties above all round up, as they would under round-half-up. Only a tie with an even
    // lower neighbour, 2.5 to 2, tells the two rules apart.
    EXPECT_EQ(RoundSample<uint8>(2.5), 2);
    EXPECT_EQ(RoundSample<uint16>(2.5f), 2);
}

TEST_F(ConversionTest, AFloatIsScaledInSinglePrecisionExceptForThirtyTwoBits)
{
    std::mt19937 random(1);
    std::vector<float> values(20001);
    std::vector<uint16> shorts;
    std::vector<uint32> longs;
    for (float& value : values) {
        value = std::uniform_real_distribution<float>()(random);
        shorts.push_back(std::lrintf(value * 65535.0f));
        // The double factor makes this product double, unlike the float product for 16 bits; a
        // float cannot hold 4294967295 exactly.
        longs.push_back(std::llrint(value * 4294967295.0));
    }
    EXPECT_EQ(Converted<uint16>(values), shorts);
    EXPECT_EQ(Converted<uint32>(values), longs);
}

TEST_F(ConversionTest, IntegersNarrowToTheNearestValue)
{
    // One 16-bit step is 65537 in 32 bits, so the border between 1 and 2 lies at 98305.5. Likewise
    // 8421504.5 and 128.5 are the borders between 0 and 1 below.
    EXPECT_THAT((Converted<uint16, uint32>({98305, 98306, ~0u})), testing::ElementsAre(1, 2, 65535));
    EXPECT_THAT((Converted<uint8, uint32>({8421504, 8421505, ~0u})), testing::ElementsAre(0, 1, 255));
    EXPECT_THAT((Converted<uint8, uint16>({128, 129, 65535})), testing::ElementsAre(0, 1, 255));
}

TEST_F(ConversionTest, EverySmallIntegerSurvivesTheTripThroughFloat)
{
    std::vector<uint8> bytes(256);
    std::vector<uint16> shorts(65536);
    std::iota(bytes.begin(), bytes.end(), 0);
    std::iota(shorts.begin(), shorts.end(), 0);
    EXPECT_EQ(Converted<uint8>(Converted<float>(bytes)), bytes);
    EXPECT_EQ(Converted<uint16>(Converted<float>(shorts)), shorts);
}

TEST_F(ConversionTest, AComplexSampleBecomesRealByItsMagnitude)
{
    const std::vector<dcomplex> values = {{3, 4}, {0, -2}, {-0.12, 0.16}, {NAN, 0.5}};
    EXPECT_THAT(Converted<float>(values), testing::ElementsAre(5, 2, 0.2f, testing::IsNan()));
    // The magnitudes 5 and 2 saturate, 0.2 becomes 51 and NaN becomes 0. A complex target, as on
    // the next line, keeps both components instead.
    EXPECT_THAT(Converted<uint8>(values), testing::ElementsAre(255, 255, 51, 0));
    EXPECT_EQ(Converted<fcomplex>(values)[2], fcomplex(-0.12f, 0.16f));
}

} // namespace
} // namespace ovl
