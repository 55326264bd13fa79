/*
 * Tests rounding to integers and the modulus of complex numbers where floating point goes wrong:
 * ties, saturation, overflow, underflow, infinities and NaN.
 */
#include "foundation/Complex.h"
#include "foundation/Math.h"

#include <gmock/gmock.h>

namespace ovl {
namespace {

TEST(Rounding, TiesGoToEvenAndTheEndsSaturate)
{
    // 0.49999999999999994 is the largest double below 0.5; adding 0.5 and truncating would give 1.
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.49999999999999994, 0}, {1e30, INT32_MAX}, {-INFINITY, INT32_MIN}, {NAN, 0}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(RoundInt(x), rounded) << x;
    for (const double x : {0.5, 1.5, 2.5, 4294967294.5})
        EXPECT_EQ(RoundNonNegative(x), Round(x));
}

TEST(Complex, ModulusSurvivesExtremeParts)
{
    EXPECT_EQ(dcomplex(3, -4).Mag(), 5);
    // The square of 1e200 overflows to infinity and that of 1e-200 underflows to zero, so a plain
    // root of summed squares fails here.
    EXPECT_DOUBLE_EQ(dcomplex(1e200, 1e200).Mag(), std::hypot(1e200, 1e200));
    EXPECT_DOUBLE_EQ(dcomplex(1e-200, 1e-200).Mag(), std::hypot(1e-200, 1e-200));
    EXPECT_EQ(fcomplex(INFINITY, -INFINITY).Mag(), INFINITY);
    EXPECT_EQ(fcomplex(3, -INFINITY).Mag(), INFINITY);
}

TEST(Complex, ANaNPartGivesANaNModulus)
{
    // NaN wins even over an infinite part, whereas std::hypot returns infinity for that pair.
    for (const fcomplex z : {fcomplex(NAN, 3), fcomplex(-3, NAN), fcomplex(NAN, 0), fcomplex(0, NAN),
                             fcomplex(NAN, INFINITY), fcomplex(INFINITY, NAN)})
        EXPECT_TRUE(std::isnan(z.Mag())) << z.real << ", " << z.imag;
    EXPECT_TRUE(std::isnan(dcomplex(NAN, -2).Mag()));
}

} // namespace
} // namespace ovl
