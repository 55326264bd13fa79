/*
 * Checks a working color space from construction to conversion. The first tests look at the
 * parameter block: the ranges derived from the primaries, the normalised luminance, how blocks are
 * copied or shared, and which fault is reported for bad input. The rest check the transfer
 * function, known D50 values and round trips through Lab, XYZ, HSV and HSI. The round trips draw
 * their colours from one grid.
 */
#include "image/RGBColorSystem.h"

#include "foundation/Exception.h"
#include "image/AbstractImage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace ovl {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Triple = std::array<double, 3>;

FVector Floats(std::initializer_list<float> values)
{
    return FVector(values.begin(), int(values.size()));
}

const FVector x(RGBColorSystem::sRGB_x, 3), y(RGBColorSystem::sRGB_y, 3), Y(RGBColorSystem::sRGB_Y, 3);
const RGBColorSystem& sRGB = RGBColorSystem::sRGB();

std::vector<Triple> CubeGrid()
{
    std::vector<Triple> colors;
    // Six levels give 216 colours, with black, white, the primaries and greys among them. 0.02
    // lies on the linear segment of the sRGB curve, which ends near 0.04.
    const double levels[] = {0, 0.02, 0.3, 0.5, 0.85, 1};
    for (double R : levels)
        for (double G : levels)
            for (double B : levels)
                colors.push_back({R, G, B});
    return colors;
}

TEST(RGBColorSystem, DerivesTheWhiteAndChromaRangesOfSRGB)
{
    const RGBColorSystem::Data& data = sRGB.Parameters();
    // A stored a or b of 0 stands for -117.03 and one of 1 for 98.55, that is 100 * (2.155778 -
    // 1.170286).
    EXPECT_THAT((std::array{data.whiteX, data.whiteZ, data.abOffset, data.abRange, data.cRange}),
                Pointwise(DoubleNear(1e-6), std::array{0.9642199, 0.8252070, 1.170286, 2.155778, 1.362058}));
}

TEST(RGBColorSystem, NormalisesItsOwnCopyOfTheLuminanceCoefficients)
{
    const FVector given = Floats({2, 6, 2});
    const RGBColorSystem space(1, false, x, y, given);
    EXPECT_THAT(std::vector(space.LuminanceCoefficients().begin(), space.LuminanceCoefficients().end()),
                ElementsAre(0.2f, 0.6f, 0.2f));
    // Vectors can share their elements, so dividing 2, 6, 2 by their sum of 10 in place would
    // change the caller's vector too.
    EXPECT_EQ(given, Floats({2, 6, 2}));
}

auto ScalarsOf(const RGBColorSystem::Data& data)
{
    return std::tuple(data.gamma, data.inverseGamma, data.isSRGB, data.isLinear, data.whiteX, data.whiteZ,
                      data.abOffset, data.abRange, data.cRange);
}

auto VectorsOf(const RGBColorSystem::Data& data)
{
    return std::tuple(data.x, data.y, data.Y, data.rgbToXYZ, data.xyzToRGB);
}

TEST(RGBColorSystem, ACopiedBlockCountsAloneAndSharesTheVectorsOfItsSource)
{
    const RGBColorSystem space(1.8f, false, x, y, Floats({2, 6, 2}));
    const RGBColorSystem::Data& source = space.Parameters();
    const auto elements = [](const RGBColorSystem::Data& data) {
        return std::array<const void*, 5>{data.x.Begin(), data.y.Begin(), data.Y.Begin(), data.rgbToXYZ.Begin(),
                                          data.xyzToRGB.Begin()};
    };
    {
        // The copy dies before the source is examined again, so a wrong count or a vector released
        // twice would show there.
        const RGBColorSystem::Data copy(source);
        EXPECT_EQ(copy.refCount.load(), 1);
        EXPECT_EQ(ScalarsOf(copy), ScalarsOf(source));
        EXPECT_EQ(elements(copy), elements(source));
    }
    EXPECT_EQ(source.refCount.load(), 1);
    // An independently built space with the same parameters tells what the vectors should still
    // hold.
    EXPECT_EQ(VectorsOf(source), VectorsOf(RGBColorSystem(1.8f, false, x, y, Floats({2, 6, 2})).Parameters()));
}

TEST(RGBColorSystem, NewImagesStartWithSRGBInABlockOfItsOwn)
{
    const RGBColorSystem::Data& initial = ImageColor::s_defaultRGBWS.Parameters();
    EXPECT_NE(&initial, &sRGB.Parameters());
    EXPECT_EQ(ScalarsOf(initial), ScalarsOf(sRGB.Parameters()));
    EXPECT_EQ(VectorsOf(initial), VectorsOf(sRGB.Parameters()));
    EXPECT_EQ(&ImageColor::Color().RGBWS.Parameters(), &initial);
}

TEST(RGBColorSystem, RefusesBadParametersWithTheFirstFaultFound)
{
    // The singular row repeats one primary, x 0.5 and y 0.25 with luminance 1, which makes two
    // matrix columns equal. Its values are exact in binary, so rounding does not blur the zero
    // determinant. Its gamma of 0 is bad too, which shows that the matrix is checked first.
    const struct {
        float gamma;
        FVector x, y, Y;
        const char* fault;
        // True only in the rows whose sole fault is the gamma, which ValidateParameters does not
        // receive.
        bool primariesValid = false;
    } cases[] = {
        {2, x, y, {}, "Invalid luminance coefficients"},
        {2, x, y, Floats({1, -1, 0}), "Invalid luminance coefficients"},
        {2, x, y, Floats({1, NAN, 1}), "Invalid luminance coefficients"},
        {2, x, y, Floats({1, 1}), "Invalid vector length"},
        {2, Floats({0, 0.3f, 0.15f}), y, Y, "Invalid chromaticity coordinates"},
        {2, x, Floats({0.3f, INFINITY, 0.1f}), Y, "Invalid chromaticity coordinates"},
        {0, Floats({0.5f, 0.5f, 0.125f}), Floats({0.25f, 0.25f, 0.125f}), Floats({1, 1, 2}), "Singular matrix"},
        {0, x, y, Y, "Invalid gamma value", true},
        {NAN, x, y, Y, "Invalid gamma value", true},
        {INFINITY, x, y, Y, "Invalid gamma value", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(RGBColorSystem::Data::ValidateParameters(c.x, c.y, c.Y), c.primariesValid);
        try {
            RGBColorSystem(c.gamma, false, c.x, c.y, c.Y);
            ADD_FAILURE() << "accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), String(c.fault) + " in RGB working color space initialization.");
        }
    }
}

TEST(RGBColorSystem, ChoosesItsTransferFunction)
{
    // The sRGB flag overrides the gamma: curve has gamma 1 and yet is not linear. For equal
    // components Y is the linearised value itself, so 0.5 gives 0.5, about 0.214, and 0.5 squared,
    // 0.25.
    const RGBColorSystem linear(1, false, x, y, Y), curve(1, true, x, y, Y), square(2, false, x, y, Y);
    EXPECT_TRUE(linear.IsLinear());
    EXPECT_FALSE(curve.IsLinear());
    EXPECT_NEAR(linear.CIEY(0.5, 0.5, 0.5), 0.5, 1e-7);
    EXPECT_NEAR(curve.CIEY(0.5, 0.5, 0.5), 0.21404114, 1e-7);
    EXPECT_NEAR(square.CIEY(0.5, 0.5, 0.5), 0.25, 1e-7);
    // The negative red counts as 0, which leaves the green coefficient alone; a fractional power
    // of -0.1 would be NaN.
    EXPECT_EQ(RGBColorSystem(2.2f, false, x, y, Y).CIEY(-0.1, 1, 0), double(Y[1]));
    EXPECT_EQ(sRGB.CIEX(2, 2, 2), 1);
    EXPECT_EQ(sRGB.CIEZ(-1, -1, -1), 0);
}

TEST(RGBColorSystem, GivesThePublishedD50ValuesOfThePrimaries)
{
    const struct {
        Triple rgb, xyz, lab;
    } cases[] = {{{1, 0, 0}, {0.43607, 0.22249, 0.01392}, {54.29, 80.81, 69.89}},
                 {{0, 1, 0}, {0.38515, 0.71687, 0.09708}, {87.82, -79.28, 80.99}},
                 {{0, 0, 1}, {0.14307, 0.06061, 0.71410}, {29.57, 68.30, -112.03}}};
    const RGBColorSystem::Data& data = sRGB.Parameters();
    // Undoes the scaling to 0..1: the blue primary's b is stored as about 0.0232, and 0.0232 *
    // 2.155778 - 1.170286 gives about -1.1203.
    const auto unscaled = [&](double aOrB) { return 100 * (aOrB * data.abRange - data.abOffset); };
    for (const auto& [rgb, xyz, lab] : cases) {
        const auto [R, G, B] = rgb;
        // X and Z come relative to the white point, so they are multiplied by it before the
        // comparison.
        EXPECT_THAT((Triple{sRGB.CIEX(R, G, B) * 0.96422, sRGB.CIEY(R, G, B), sRGB.CIEZ(R, G, B) * 0.82521}),
                    Pointwise(DoubleNear(1e-4), xyz));
        EXPECT_THAT((Triple{100 * sRGB.CIEL(R, G, B), unscaled(sRGB.CIEa(R, G, B)), unscaled(sRGB.CIEb(R, G, B))}),
                    Pointwise(DoubleNear(0.01), lab));
        EXPECT_NEAR(100 * sRGB.CIEc(R, G, B) * data.cRange, std::hypot(lab[1], lab[2]), 0.01);
        // Hue is a fraction of a turn. Blue's angle of about -58.6 degrees gives -0.163, and
        // adding 1 makes it 0.837; fmod brings the positive angles back below 1.
        EXPECT_NEAR(sRGB.CIEh(R, G, B), std::fmod(std::atan2(lab[2], lab[1]) / (2 * M_PI) + 1, 1), 1e-4);
    }
}

TEST(RGBColorSystem, ColoursSurviveTheTripThroughLabAndXYZ)
{
    for (const RGBColorSystem& space : {sRGB, RGBColorSystem(1, false, x, y, Y), RGBColorSystem(2, false, x, y, Y)})
        for (const Triple& color : CubeGrid()) {
            const auto [R, G, B] = color;
            // A root magnifies the rounding of components near 0; white's Y is 1 only to single precision.
            const double tolerance = 1e-7;
            double a, b;
            space.RGBToCIEab(a, b, R, G, B);
            // The bounds are strict: a value clipped at either end could not lead back to its
            // colour.
            EXPECT_TRUE(a > 0 && a < 1 && b > 0 && b < 1 && space.CIEc(R, G, B) < 1);
            Triple back, xyz;
            space.CIELabToRGB(back[0], back[1], back[2], space.CIEL(R, G, B), a, b);
            EXPECT_THAT(back, Pointwise(DoubleNear(tolerance), color));
            space.Parameters().RGBToCIEXYZ(xyz[0], xyz[1], xyz[2], R, G, B);
            space.Parameters().CIEXYZToRGB(back[0], back[1], back[2], xyz[0], xyz[1], xyz[2]);
            EXPECT_THAT(back, Pointwise(DoubleNear(tolerance), color));
        }
}

TEST(RGBColorSystem, ColoursSurviveTheTripThroughHSVAndHSI)
{
    EXPECT_DOUBLE_EQ(sRGB.Hue(1, 0, 1), 5.0 / 6);
    EXPECT_EQ(sRGB.HSISaturation(0.25, 0.5, 0.75), 0.5);
    // Greys are in the grid too: they have no hue, and a saturation of 0 must bring them back
    // whatever Hue returns.
    for (const Triple& color : CubeGrid()) {
        const auto [R, G, B] = color;
        const double H = sRGB.Hue(R, G, B);
        Triple back;
        RGBColorSystem::HSVToRGB(back[0], back[1], back[2], H, sRGB.HSVSaturation(R, G, B), sRGB.Value(R, G, B));
        EXPECT_THAT(back, Pointwise(DoubleNear(1e-12), color));
        RGBColorSystem::HSIToRGB(back[0], back[1], back[2], H, sRGB.HSISaturation(R, G, B), sRGB.Intensity(R, G, B));
        EXPECT_THAT(back, Pointwise(DoubleNear(1e-12), color));
    }
}

TEST(RGBColorSystem, AFullTurnIsNoHueInHSVAndAHueThatIsNotFiniteIsRed)
{
    for (double H : {0.0, 1.0, double(NAN), double(-INFINITY)}) {
        Triple rgb;
        // At exactly 1 the HSV conversion finds no hue and yields the grey of V, while HSI treats
        // it like 0.
        RGBColorSystem::HSVToRGB(rgb[0], rgb[1], rgb[2], H, 1, 1);
        EXPECT_THAT(rgb, H == 1 ? ElementsAre(1, 1, 1) : ElementsAre(1, 0, 0)) << H;
        RGBColorSystem::HSIToRGB(rgb[0], rgb[1], rgb[2], H, 1, 0.5);
        EXPECT_THAT(rgb, Pointwise(DoubleNear(1e-15), Triple{1, 0, 0})) << H;
    }
    // Finite hues outside the range are not wrapped, so -0.1 does not become 0.9. 1e300 is also
    // too large to be cast to an int.
    for (double H : {-0.1, 1.5, 1e300}) {
        Triple rgb;
        RGBColorSystem::HSVToRGB(rgb[0], rgb[1], rgb[2], H, 1, 0.5);
        EXPECT_THAT(rgb, ElementsAre(0.5, 0.5, 0.5)) << H;
    }
}

} // namespace
} // namespace ovl
