/*
 * Turns the primaries, luminance coefficients and gamma of a working space into matrices, a white
 * point and chroma ranges, and converts single colours with them. `Data` derives all this once in
 * `Initialize`, where the order matters: the search for the chroma ranges already converts colours
 * with the values set before it. Conversions towards CIE pass through `LinearColor`, which
 * linearizes on construction and projects on request. The way back runs from L*a*b* through XYZ to
 * encoded RGB. Hue, saturation and the HSV and HSI inverses use no parameter of the space.
 */
#include "image/RGBColorSystem.h"

#include "foundation/Exception.h"
#include "foundation/Math.h"

#include <array>
#include <numeric>
#include <utility>

namespace ovl {
namespace {

using Data = RGBColorSystem::Data;
using Primaries = GenericVector<float>;

// Parameters

[[noreturn]] void Refuse(const char* fault)
{
    throw Error(String(fault) + " in RGB working color space initialization.");
}

bool IsDivisor(double value)
{
    return std::isfinite(value) && value != 0;
}

double LuminanceSum(const Primaries& Y)
{
    // Summed in double. The sum becomes a divisor in `Initialize`, so 0, NaN and infinity are
    // refused.
    const double sum = std::accumulate(Y.begin(), Y.end(), 0.0);
    if (!IsDivisor(sum))
        Refuse("Invalid luminance coefficients");
    return sum;
}

DVector SetupMatrix(const Primaries& x, const Primaries& y, const Primaries& Y)
{
    if (x.Length() != 3 || y.Length() != 3 || Y.Length() != 3)
        Refuse("Invalid vector length");
    if (!std::all_of(x.begin(), x.end(), IsDivisor) || !std::all_of(y.begin(), y.end(), IsDivisor))
        Refuse("Invalid chromaticity coordinates");
    // Called only for its exception. A single coefficient of 0 passes, but it makes a column of
    // zeros, which `InverseMatrix` refuses as singular.
    LuminanceSum(Y);

    DVector matrix(9);
    double* const m = matrix.Begin();
    for (int i = 0; i < 3; ++i) {
        // Column i is the XYZ of primary i at full strength: its chromaticity (x, y, 1 - x - y)
        // scaled by Y / y, so that the middle row is Y itself.
        m[i] = Y[i] * x[i] / y[i];
        m[3 + i] = Y[i];
        m[6 + i] = (1 - y[i] - x[i]) * Y[i] / y[i];
    }
    return matrix;
}

DVector InverseMatrix(const DVector& matrix)
{
    const double* const m = matrix.Begin();
    const double adjugate[] = {m[8] * m[4] - m[7] * m[5], m[7] * m[2] - m[8] * m[1], m[1] * m[5] - m[2] * m[4],
                               m[5] * m[6] - m[8] * m[3], m[8] * m[0] - m[6] * m[2], m[2] * m[3] - m[0] * m[5],
                               m[3] * m[7] - m[4] * m[6], m[6] * m[1] - m[7] * m[0], m[0] * m[4] - m[1] * m[3]};
    // Expansion along the first row, using the first column of the adjugate, which already carries
    // the signs.
    const double determinant = m[0] * adjugate[0] + m[1] * adjugate[3] + m[2] * adjugate[6];
    if (!IsDivisor(determinant))
        Refuse("Singular matrix");
    DVector inverse(9);
    std::transform(std::begin(adjugate), std::end(adjugate), inverse.Begin(),
                   [determinant](double element) { return element / determinant; });
    return inverse;
}

// CIE components

/// The compression of CIE L*a*b*, a cube root with a linear toe, and its inverse.
constexpr double toeEnd = 0.008856451679035631, toeOffset = 0.1379310344827586;

double Compress(double t)
{
    // The two branches meet at `toeEnd`, where both give about 0.2069. Black gives `toeOffset`,
    // not 0.
    return t > toeEnd ? std::cbrt(t) : 7.787037037037037 * t + toeOffset;
}

double Expand(double u)
{
    // Testing the cube against `toeEnd` selects the same branch that `Compress` took, without a
    // second threshold.
    const double cube = u * u * u;
    return cube > toeEnd ? cube : (u - toeOffset) * 0.12841854934601665;
}

/// One row of `m` applied to a triple and divided by `unit`, limited to [0, 1].
double Project(const DVector& m, int row, double u, double v, double w, double unit = 1)
{
    return std::clamp((m[3 * row] * u + m[3 * row + 1] * v + m[3 * row + 2] * w) / unit, 0.0, 1.0);
}

/// CIE a* and b*, divided by 100.
struct Chroma {
    double a, b;

    double Magnitude() const { return std::sqrt(a * a + b * b); }
};

/// A colour in linear light, whose CIE components are computed as they are asked for.
class LinearColor {
public:
    // Linearizes once, however many components are asked for later. Only a reference to the space
    // is kept, so the space must outlive the colour.
    LinearColor(const Data& space, double R, double G, double B)
        : m_space(space), m_r(space.Linearize(R)), m_g(space.Linearize(G)), m_b(space.Linearize(B))
    {
    }

    double X() const { return Project(m_space.rgbToXYZ, 0, m_r, m_g, m_b, m_space.whiteX); }
    double Y() const { return m_space.CIEYOfLinear(m_r, m_g, m_b); }
    double Z() const { return Project(m_space.rgbToXYZ, 2, m_r, m_g, m_b, m_space.whiteZ); }

    double a() const { return 5 * (Compress(X()) - Compress(Y())); }
    double b() const { return 2 * (Compress(Y()) - Compress(Z())); }
    Chroma ab() const
    {
        // Y enters both components, so it is compressed once here, whereas calling `a()` and `b()`
        // would do it twice.
        const double y = Compress(Y());
        return {5 * (Compress(X()) - y), 2 * (y - Compress(Z()))};
    }

private:
    const Data& m_space;
    double m_r, m_g, m_b;
};

double NormalizedChroma(const Data& space, double aOrB)
{
    // Both axes share one offset and range, so a neutral 0 becomes `abOffset / abRange` on either,
    // not 0.
    return (aOrB + space.abOffset) / space.abRange;
}

/// A hue that is not finite is taken as red.
double FiniteHue(double H)
{
    return std::isfinite(H) ? H : 0;
}

} // namespace

Data::Data(float gamma, bool isSRGB, const Primaries& x, const Primaries& y, const Primaries& Y)
    : gamma(gamma), isSRGB(isSRGB), isLinear(!isSRGB && gamma == 1), x(x), y(y), Y(Y)
{
    Initialize();
}

// The base is default-constructed on purpose: the new block must not take over the reference count
// of the source. A new field has to be added to this list by hand.
Data::Data(const Data& source)
    : ReferenceCounted(), gamma(source.gamma), inverseGamma(source.inverseGamma), isSRGB(source.isSRGB),
      isLinear(source.isLinear), x(source.x), y(source.y), Y(source.Y), rgbToXYZ(source.rgbToXYZ),
      xyzToRGB(source.xyzToRGB), whiteX(source.whiteX), whiteZ(source.whiteZ), abOffset(source.abOffset),
      abRange(source.abRange), cRange(source.cRange)
{
}

bool Data::ValidateParameters(const Primaries& x, const Primaries& y, const Primaries& Y)
{
    // A trial run of the checks that `Initialize` makes on the primaries, with every exception
    // turned into false. Gamma is not covered.
    try {
        InverseMatrix(SetupMatrix(x, y, Y));
        return true;
    } catch (...) {
        return false;
    }
}

void Data::Initialize()
{
    // Scaling Y to a sum of 1 gives white a Y of 1, which is why there is a `whiteX` and a
    // `whiteZ` but no third divisor.
    const float scale = 1 / float(LuminanceSum(Y));
    for (float& coefficient : Y)
        coefficient *= scale;

    rgbToXYZ = SetupMatrix(x, y, Y);
    // Reading through a constant reference keeps the vector from detaching.
    const double* const m = std::as_const(rgbToXYZ).Begin();
    // A row sum is the component for R = G = B = 1, that is, for white.
    whiteX = m[0] + m[1] + m[2];
    whiteZ = m[6] + m[7] + m[8];
    xyzToRGB = InverseMatrix(rgbToXYZ);

    if (!std::isfinite(gamma) || gamma <= 0)
        Refuse("Invalid gamma value");
    inverseGamma = 1 / gamma;

    // Has to come last: it builds `LinearColor` objects, which need the checked gamma, the matrix
    // and the white point.
    FindChromaRanges();
}

/// Searches the RGB cube on a grid of 10 x 10 x 10 nodes, then finely around the best node of each extreme.
void Data::FindChromaRanges()
{
    struct Peak {
        double (*measure)(const Chroma&);
        // Below anything a measure can return, so the first node always replaces it.
        double value = -100;
        std::array<int, 3> node{};
    };
    // The smallest of a* and b* is sought as the largest negated value, so that all three searches
    // maximise.
    Peak peaks[] = {{[](const Chroma& c) { return -std::min(c.a, c.b); }},
                    {[](const Chroma& c) { return std::max(c.a, c.b); }},
                    {[](const Chroma& c) { return c.Magnitude(); }}};

    constexpr double spacing = 1.0 / 9, step = 0.01;
    for (int r = 0; r <= 9; ++r)
        for (int g = 0; g <= 9; ++g)
            for (int b = 0; b <= 9; ++b) {
                const Chroma chroma = LinearColor(*this, r * spacing, g * spacing, b * spacing).ab();
                for (Peak& peak : peaks)
                    if (const double value = peak.measure(chroma); value > peak.value)
                        peak = {peak.measure, value, {r, g, b}};
            }

    for (Peak& peak : peaks) {
        // The fine search spans one grid cell to each side of the best node, cut off at the cube:
        // node 9 gives 8/9 to 1. That is at most about 23 steps an axis. The upper end is left
        // out, but it is a grid node and has been measured.
        const auto from = [&](int axis) { return std::max(peak.node[axis] - 1, 0) / 9.0; };
        const auto to = [&](int axis) { return std::min(peak.node[axis] + 1, 9) / 9.0; };
        for (double R = from(0); R < to(0); R += step)
            for (double G = from(1); G < to(1); G += step)
                for (double B = from(2); B < to(2); B += step)
                    peak.value = std::max(peak.value, peak.measure(LinearColor(*this, R, G, B).ab()));
    }

    const double minAB = -peaks[0].value, maxAB = peaks[1].value, maxC = peaks[2].value;
    // Leaves a margin of 0.05 at both ends. With extremes of -1 and 1 the offset is 1.05 and the
    // range 2.1, so they map to 0.05 / 2.1 and 2.05 / 2.1.
    abOffset = 0.05 - minAB;
    abRange = 0.1 - minAB + maxAB;
    cRange = maxC + 0.05;
}

double Data::Linearize(double c) const
{
    if (isSRGB)
        return c <= 0.04045 ? c * 0.07739938080495357 : std::pow((c + 0.055) * 0.9478672985781991, 2.4);
    // The cut at 0 keeps `std::pow` from returning NaN for a negative base. The linear case
    // returns its argument unchanged, negative or not.
    return isLinear ? c : std::pow(std::max(c, 0.0), double(gamma));
}

double Data::Encode(double c) const
{
    if (isSRGB)
        return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 0.4166666666666667) - 0.055;
    return isLinear ? c : std::pow(std::max(c, 0.0), double(inverseGamma));
}

void Data::RGBToCIEXYZ(double& X, double& Y, double& Z, double R, double G, double B) const
{
    const LinearColor color(*this, R, G, B);
    X = color.X();
    Y = color.Y();
    Z = color.Z();
}

void Data::CIEXYZToRGB(double& R, double& G, double& B, double X, double Y, double Z) const
{
    // Undoes the division by white. Y needs no such step, as its white is 1.
    X *= whiteX;
    Z *= whiteZ;
    // `Project` clips in linear light, before the transfer function is applied.
    R = Encode(Project(xyzToRGB, 0, X, Y, Z));
    G = Encode(Project(xyzToRGB, 1, X, Y, Z));
    B = Encode(Project(xyzToRGB, 2, X, Y, Z));
}

double Data::CIEY(double R, double G, double B) const
{
    return LinearColor(*this, R, G, B).Y();
}

const RGBColorSystem& RGBColorSystem::sRGB()
{
    static const RGBColorSystem space(2.2f, true, Primaries(sRGB_x, 3), Primaries(sRGB_y, 3), Primaries(sRGB_Y, 3));
    return space;
}

RGBColorSystem::RGBColorSystem(float gamma, bool isSRGB, const Primaries& x, const Primaries& y, const Primaries& Y)
    : m_data(new Data(gamma, isSRGB, x, y, Y))
{
}

double RGBColorSystem::CIEX(double R, double G, double B) const
{
    return LinearColor(*m_data, R, G, B).X();
}

double RGBColorSystem::CIEY(double R, double G, double B) const
{
    return m_data->CIEY(R, G, B);
}

double RGBColorSystem::CIEZ(double R, double G, double B) const
{
    return LinearColor(*m_data, R, G, B).Z();
}

double RGBColorSystem::CIEL(double R, double G, double B) const
{
    // L* / 100. Black compresses to 0.16 / 1.16, so the subtraction brings it to 0, and white
    // gives 1.
    return 1.16 * Compress(CIEY(R, G, B)) - 0.16;
}

double RGBColorSystem::CIEa(double R, double G, double B) const
{
    return NormalizedChroma(*m_data, LinearColor(*m_data, R, G, B).a());
}

double RGBColorSystem::CIEb(double R, double G, double B) const
{
    return NormalizedChroma(*m_data, LinearColor(*m_data, R, G, B).b());
}

double RGBColorSystem::CIEc(double R, double G, double B) const
{
    return LinearColor(*m_data, R, G, B).ab().Magnitude() / m_data->cRange;
}

double RGBColorSystem::CIEh(double R, double G, double B) const
{
    const Chroma chroma = LinearColor(*m_data, R, G, B).ab();
    const double angle = std::atan2(chroma.b, chroma.a);
    // `std::atan2` returns -pi to pi. The negative half is moved up a turn and the result divided
    // by 2 pi: a colour with a = 0 and b < 0 has the angle -pi/2 and the hue 0.75.
    return (angle < 0 ? angle + 2 * std::numbers::pi : angle) * (std::numbers::inv_pi / 2);
}

double RGBColorSystem::Hue(double R, double G, double B) const
{
    const double max = Value(R, G, B), spread = max - std::min({R, G, B});
    if (spread == 0)
        return 0;
    // The largest component selects a third of the circle, centred on 0, 2 or 4 sixths, and the
    // other two give the offset within it, from -1 to 1.
    const double sector = R == max ? (G - B) / spread : G == max ? (B - R) / spread + 2 : (R - G) / spread + 4;
    const double hue = sector * (1.0 / 6);
    // Only the red third can be negative. (1, 0, 0.5) gives -0.5 / 6, which wraps to about 0.917.
    return hue < 0 ? hue + 1 : hue;
}

double RGBColorSystem::HSVSaturation(double R, double G, double B) const
{
    const double max = Value(R, G, B);
    return max == 0 ? 0 : (max - std::min({R, G, B})) / max;
}

double RGBColorSystem::HSISaturation(double R, double G, double B) const
{
    const double max = Value(R, G, B), min = std::min({R, G, B}), sum = max + min;
    // For components in [0, 1] the divisor cannot be 0 once `max` and `min` differ, as their sum
    // then lies strictly between 0 and 2.
    return max == min ? 0 : (max - min) / (sum > 1 ? 2 - sum : sum);
}

void RGBColorSystem::RGBToCIEab(double& a, double& b, double R, double G, double B) const
{
    const Chroma chroma = LinearColor(*m_data, R, G, B).ab();
    a = NormalizedChroma(*m_data, chroma.a);
    b = NormalizedChroma(*m_data, chroma.b);
}

void RGBColorSystem::CIELabToCIEXYZ(double& X, double& Y, double& Z, double L, double a, double b) const
{
    // The inverse of `CIEL` up to the compressed Y: 0.862... is 1 / 1.16.
    const double y = (L + 0.16) * 0.8620689655172414;
    // Removes the normalisation of a*, then its factor 5, and adds the compressed Y to get the
    // compressed X. Z does the same with the factor 2 and the opposite sign, because b* subtracts
    // Z from Y.
    X = Expand((a * m_data->abRange - m_data->abOffset) * 0.2 + y);
    Y = Expand(y);
    Z = Expand((m_data->abOffset - b * m_data->abRange) * 0.5 + y);
}

void RGBColorSystem::CIELabToRGB(double& R, double& G, double& B, double L, double a, double b) const
{
    double X, Y, Z;
    CIELabToCIEXYZ(X, Y, Z, L, a, b);
    m_data->CIEXYZToRGB(R, G, B, X, Y, Z);
}

void RGBColorSystem::HSVToRGB(double& R, double& G, double& B, double H, double S, double V)
{
    R = G = B = V;
    // The grey set above is the answer for every early return. The test on `h` also keeps `sector`
    // within the six entries of `course`.
    const double h = 6 * FiniteHue(H);
    if (S == 0 || h < 0 || h >= 6)
        return;

    const int sector = int(h);
    const double f = h - sector;
    const double low = V * (1 - S), falling = V * (1 - S * f), rising = V * (1 + S * (f - 1));
    // Red's course round the hexcone; green follows it two sectors later, and blue four.
    const double course[] = {V, falling, low, low, rising, V};
    R = course[sector];
    // Two sectors later is an index of sector - 2, written as + 4 so that it never goes negative.
    // H = 0.25 with S = V = 1 gives sector 1 and f = 0.5, hence (0.5, 1, 0).
    G = course[(sector + 4) % 6];
    B = course[(sector + 2) % 6];
}

void RGBColorSystem::HSIToRGB(double& R, double& G, double& B, double H, double S, double I)
{
    R = G = B = I;
    if (S == 0)
        return;

    const double high = I < 0.5 ? I * (1 + S) : I + S - I * S, low = 2 * I - high;
    const auto component = [=](double t) {
        // One turn is enough for a hue in [0, 1], since the shifts by a third keep `t` within -1/3
        // and 4/3.
        t = t < 0 ? t + 1 : t > 1 ? t - 1 : t;
        if (t < 0.1666666666666667)
            return low + (high - low) * 6 * t;
        if (t < 0.5)
            return high;
        return t < 0.6666666666666667 ? low + (high - low) * 6 * (0.6666666666666667 - t) : low;
    };
    H = FiniteHue(H);
    // All three follow one curve, a third of a turn apart. With H = 0, S = 1 and I = 0.5, red
    // reads it at 1/3 and gets 1, while green reads it at 0 and gets 0.
    R = component(H + 1.0 / 3);
    G = component(H);
    B = component(H - 1.0 / 3);
}

} // namespace ovl
