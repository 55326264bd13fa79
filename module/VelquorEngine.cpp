#include "module/VelquorEngine.h"

#include "foundation/Exception.h"
#include "host/Console.h"
#include "module/VelquorInstance.h"
#include "transform/Convolution.h"
#include "transform/Crop.h"
#include "transform/IntegerResample.h"
#include "transform/Rotation.h"
#include "transform/Translation.h"

#include <functional>
#include <numeric>

namespace ovl {
namespace {

constexpr float SobelX[] = {-0.25, 0, 0.25, -0.5, 0, 0.5, -0.25, 0, 0.25};
constexpr float SobelY[] = {-0.25, -0.5, -0.25, 0, 0, 0, 0.25, 0.5, 0.25};

constexpr int shiftIterationLimit = 30, turnIterationLimit = 50;

bool IsNoticeableShift(double dx, double dy)
{
    return std::abs(dx) >= 0.001 || std::abs(dy) >= 0.001;
}

/// Whether turning by `angle` moves the far end of the image's longer side by `pixels` or more.
bool IsNoticeableTurn(double angle, const AbstractImage& image, double pixels)
{
    return std::abs(angle) >= std::asin(pixels / std::max(image.Width(), image.Height()));
}

Point TurningCenter(int width, int height)
{
    return {width >> 2, height >> 2};
}

Rect CentralWindow(const DImage& image)
{
    const int64 width = image.Width(), height = image.Height();
    return {int(width / 3), int(height / 3), int(2 * width / 3), int(2 * height / 3)};
}

/// Whether two samples can be compared: neither is 0, as in an empty margin, or NaN.
bool AreComparable(double a, double b)
{
    return std::abs(a) > 0 && std::abs(b) > 0;
}

/// For two images of one size.
bool HaveComparablePixels(const DImage& a, const DImage& b)
{
    return !std::equal(a.PixelData(), a.PixelData() + a.NumberOfPixels(), b.PixelData(), std::not_fn(AreComparable));
}

/// Calls `add(x, y, a, b, g)` for the pixels of `area` in reading order, on which the rounding of the sums depends.
/// The last three say how the pixel answers a shift in x, a shift in y and a turn.
template <typename Add>
void ForEachGradient(const DImage& gx, const DImage& gy, int channel, const Rect& area, Add add)
{
    const Point center = TurningCenter(gx.Width(), gx.Height());
    for (int y = area.y0; y < area.y1; ++y) {
        const double *a = gx.ScanLine(y, channel), *b = gy.ScanLine(y, channel);
        for (int x = area.x0; x < area.x1; ++x)
            add(x, y, a[x], b[x], (x - center.x) * b[x] - (y - center.y) * a[x]);
    }
}

} // namespace

void VelquorEngine::GetGradient(const DImage& reference, DImage& gx, DImage& gy)
{
    const auto convolve = [&](DImage& gradient, const float* kernel) {
        Convolution convolution(KernelFilter(kernel, 3));
        convolution.EnableRawHighPass(); // Truncation would discard every rising edge.
        convolution.Apply(gradient.Assign(reference, reference.Bounds()));
    };
    convolve(gx, SobelX);
    convolve(gy, SobelY);
}

void VelquorEngine::BuildRefData(DMatrix& M, const DImage& gx, const DImage& gy, int channel)
{
    const bool turns = M.Rows() == 3;
    double aa = 0, ab = 0, bb = 0, ag = 0, bg = 0, gg = 0;
    ForEachGradient(gx, gy, channel, turns ? gx.Bounds() : CentralWindow(gx),
                    [&](int, int, double a, double b, double g) {
                        aa += a * a;
                        ab += a * b;
                        bb += b * b;
                        ag += a * g;
                        bg += b * g;
                        gg += g * g;
                    });
    if (turns) {
        const double normal[] = {aa, ab, ag, ab, bb, bg, ag, bg, gg};
        M = DMatrix(normal, 3, 3).Inverse();
    } else {
        const double determinant = aa * bb - ab * ab;
        if (determinant == 0 || !std::isfinite(determinant))
            throw Error("Invalid matrix inversion: Singular matrix.");
        const double inverse[] = {bb / determinant, -ab / determinant, -ab / determinant, aa / determinant};
        M = DMatrix(inverse, 2, 2);
    }
}

void VelquorEngine::BuildTargetData(DVector& V, const DImage& moving, const DImage& reference, const DImage& gx,
                                    const DImage& gy, int channel)
{
    const bool turns = V.Length() == 3;
    const Rect common(std::min(moving.Width(), reference.Width()), std::min(moving.Height(), reference.Height()));
    double sums[3] = {};
    ForEachGradient(gx, gy, channel, turns ? common : CentralWindow(gx),
                    [&](int x, int y, double a, double b, double g) {
                        const double s = moving.Pixel(x, y, channel), r = reference.Pixel(x, y, channel);
                        const double difference = AreComparable(s, r) ? s - r : 0;
                        sums[0] += a * difference;
                        sums[1] += b * difference;
                        sums[2] += g * difference;
                    });
    V = DVector(sums, turns ? 3 : 2);
}

template <typename P>
void VelquorEngine::Match(GenericImage<P>& image, int width, int height, double dx, double dy, double rotation)
{
    BicubicPixelInterpolation interpolation(0.3f);
    if (IsNoticeableShift(dx, dy))
        Translation(interpolation, dx, dy).Apply(image);
    if (IsNoticeableTurn(rotation, image, 0.1)) {
        const Point center = TurningCenter(width, height);
        Rotation turn(interpolation, float(rotation), center.x, center.y);
        turn.KeepFrame(); // The crop would drop the origin of an enlarged frame, and the picture would jump.
        turn.Apply(image);
    }
    Crop(0, 0, width - image.Width(), height - image.Height(), CropMode::Pixels).Apply(image);
}

#define OVL_INSTANTIATE(P) template void VelquorEngine::Match(GenericImage<P>&, int, int, double, double, double);
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE)

template <int unknowns>
void VelquorEngine::Solve(const DImage& moving, const DImage& reference, double& dx, double& dy, double& rotation)
{
    constexpr bool turns = unknowns == 3;
    DImage gx, gy;
    GetGradient(reference, gx, gy);
    DMatrix M(unknowns, unknowns);
    BuildRefData(M, gx, gy, 0);

    double correction[3] = {};
    int iterations = 0;
    do {
        // Always from the original, so that the blur of resampling does not add up.
        DImage resampled = moving;
        MatchToReference(resampled, reference, dx, dy, rotation);
        if (turns && !HaveComparablePixels(resampled, reference)) // Their zero correction would pass for convergence.
            throw Error("The images cannot be registered: They do not overlap.");
        DVector V(unknowns);
        BuildTargetData(V, resampled, reference, gx, gy, 0);

        for (int i = 0; i < unknowns; ++i)
            correction[i] = std::inner_product(V.begin(), V.end(), M[i], 0.0);
        dx += correction[0];
        dy += correction[1];
        rotation += correction[2];
        if (!std::isfinite(dx) || !std::isfinite(dy) || !std::isfinite(rotation))
            throw Error("The images cannot be registered: The estimate is not a finite number.");
    } while (++iterations < (turns ? turnIterationLimit : shiftIterationLimit) &&
             (IsNoticeableShift(correction[0], correction[1]) || IsNoticeableTurn(correction[2], moving, 0.25)));

    Console console;
    console << "Iterations: " << iterations << "\n";
    console << "Translation dx: " << correction[0] << " dy: " << correction[1] << "\n";
    console << "Translation dxT: " << dx << " dyT: " << dy << "\n";
    if (turns)
        console << "Rotation: " << correction[2] << "\nRotationT: " << rotation << "\n\n";
}

void VelquorEngine::RegisterFrames(const DImage& moving, const DImage& reference, double& dx, double& dy)
{
    double rotation = 0;
    Solve<2>(moving, reference, dx, dy, rotation);
}

void VelquorEngine::RegisterFrames(const DImage& moving, const DImage& reference, double& dx, double& dy,
                                   double& rotation)
{
    Solve<3>(moving, reference, dx, dy, rotation);
}

void VelquorEngine::RegisterCoarseToFine(const DImage& moving, const DImage& reference, int step, double& dx,
                                         double& dy)
{
    const int minSize = std::min({reference.Width(), reference.Height(), moving.Width(), moving.Height()});
    const double quotient = std::log10(0.25 * minSize) / std::log10(double(step));
    const int levels = std::isfinite(quotient) ? int(std::floor(quotient)) : 0;
    Console console;
    console << "minsize: " << minSize << " , layers:" << levels << "\n";

    const auto pyramidOf = [&](DImage level) {
        Array<DImage> pyramid = {level};
        for (int i = 1; i < levels; ++i) {
            IntegerResample(-step, IntegerResampleMode::Average).Apply(level);
            pyramid.Add(level);
        }
        return pyramid;
    };
    const Array<DImage> references = pyramidOf(reference), targets = pyramidOf(moving);

    for (int i = levels - 1; i >= 0; --i) {
        dx *= step;
        dy *= step;
        console << "paso: " << i << "\n";
        for (const DImage* level : {&references[i], &targets[i]})
            console << level->Height() << " - " << level->Width() << "\n";
        RegisterFrames(targets[i], references[i], dx, dy);
        LogEstimate(dx, dy, 0, "\n\n");
    }
}

void VelquorEngine::Estimate(const DImage& moving, const DImage& reference, const VelquorInstance& instance, double& dx,
                             double& dy, double& rotation)
{
    if (instance.p_allowLarge)
        RegisterCoarseToFine(moving, reference, instance.p_stepFactor, dx, dy);
    RegisterFrames(moving, reference, dx, dy, rotation);
}

void VelquorEngine::LogEstimate(double dx, double dy, double rotation, const char* ending)
{
    Console console;
    console << "Total displacement: ( " << dx << " , " << dy << " )\n";
    console << "Rotation angle: ( " << rotation << " )" << ending;
}

} // namespace ovl
