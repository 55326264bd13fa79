/*
 * Finds the shift and turn that lay a moving image on a reference, by repeated linear least
 * squares, and resamples images accordingly. Estimate may first run a pyramid of shift-only
 * solutions, whose result becomes the starting point for all three unknowns. Solve derives the
 * gradients and the inverse normal matrix from the reference once, then repeatedly resamples the
 * moving image, sums its differences against the gradients and adds the resulting correction. No
 * state is stored between calls: the estimate travels through dx, dy and rotation, which must hold
 * a starting value on entry.
 */
#include "module/VelquorEngine.h"

#include "foundation/Exception.h"
#include "host/Console.h"
#include "image/RowSplitter.h"
#include "module/VelquorInstance.h"
#include "transform/Convolution.h"
#include "transform/Crop.h"
#include "transform/IntegerResample.h"
#include "transform/Rotation.h"
#include "transform/Translation.h"

#include <array>
#include <functional>
#include <numeric>
#include <vector>

namespace ovl {
namespace {

// The positive weights add up to 1 and the negative ones to -1, so a slope of 1 per pixel answers
// with a magnitude of 2. Because the gradients are twice the slope, a correction covers about half
// of the remaining error: on an even slope 4 pixels off, the rounds add 2, then 1, then 0.5.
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
    // For a longer side of 1000 and 0.1 pixels the limit is about 0.0001 radians. With a side of
    // 0, asin yields NaN and the answer is false.
    return std::abs(angle) >= std::asin(pixels / std::max(image.Width(), image.Height()));
}

// Match and GradientRows must turn about the same point, or the angle solved for would not be the
// one applied.
Point TurningCenter(int width, int height)
{
    return {width >> 2, height >> 2};
}

// A width of 100 gives the columns 33 to 65. The products are formed in 64 bits, as twice a large
// width can overflow an int.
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

/// The samples of a channel, or null when the image has none.
const double* SamplesOf(const DImage& image, int channel)
{
    return image.IsEmpty() ? nullptr : image.PixelData(channel);
}

/// The gradients row by row, read through raw pointers so that workers touch no shared image.
class GradientRows {
public:
    // Only pointers are kept, so both gradient images must outlive this object unchanged.
    GradientRows(const DImage& gx, const DImage& gy, int channel)
        : m_gx(SamplesOf(gx, channel)), m_gy(SamplesOf(gy, channel)), m_gxWidth(gx.Width()), m_gyWidth(gy.Width()),
          m_center(TurningCenter(gx.Width(), gx.Height()))
    {
    }

    /// Calls `add(x, a, b, g)` for the columns [x0, x1) of row `y`, from the left. The last three say how the pixel
    /// answers a shift in x, a shift in y and a turn.
    template <typename Add>
    void ForEach(int y, int x0, int x1, Add add) const
    {
        const double *a = m_gx + y * m_gxWidth, *b = m_gy + y * m_gyWidth;
        // A small turn moves a pixel in proportion to its distance from the centre and at right
        // angles to it: 10 columns to the right of the centre, a turn counts as 10 pixels in y per
        // radian, hence 10 * b.
        for (int x = x0; x < x1; ++x)
            add(x, a[x], b[x], (x - m_center.x) * b[x] - (y - m_center.y) * a[x]);
    }

private:
    const double *m_gx, *m_gy;
    ptrdiff_t m_gxWidth, m_gyWidth;
    Point m_center;
};

/// Adds up `rowSum(y)`, an array of `count` partial sums, over the rows of `area`. The rows are shared among threads,
/// and their sums are added from the top in the calling thread, so that the rounding depends on the image alone.
template <size_t count, typename RowSum>
std::array<double, count> SumOverRows(const DImage& image, const Rect& area, const RowSum& rowSum)
{
    std::array<double, count> total = {};
    const int rows = area.IsEmpty() ? 0 : area.Height();
    if (rows == 0)
        return total;
    // One slot for each row lets the workers write without a lock; rowSum itself runs concurrently
    // and must not change anything shared.
    std::vector<std::array<double, count>> sums(rows);
    SplitRows(rows, image.NumberOfThreadsForRows(rows, area.Width()), [&](const RowBand& band) {
        for (int i = band.begin; i < band.end; ++i)
            sums[i] = rowSum(area.y0 + i);
    });
    for (const auto& row : sums)
        for (size_t k = 0; k < count; ++k)
            total[k] += row[k];
    return total;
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
    const Rect area = turns ? gx.Bounds() : CentralWindow(gx);
    const GradientRows gradients(gx, gy, channel);
    const auto [aa, ab, bb, ag, bg, gg] = SumOverRows<6>(gx, area, [&](int y) {
        std::array<double, 6> sums = {};
        gradients.ForEach(y, area.x0, area.x1, [&](int, double a, double b, double g) {
            sums[0] += a * a;
            sums[1] += a * b;
            sums[2] += b * b;
            sums[3] += a * g;
            sums[4] += b * g;
            sums[5] += g * g;
        });
        return sums;
    });
    if (turns) {
        const double normal[] = {aa, ab, ag, ab, bb, bg, ag, bg, gg};
        M = DMatrix(normal, 3, 3).Inverse();
    } else {
        const double determinant = aa * bb - ab * ab;
        // A flat window, or one with stripes in a single direction, ends here: with b = 0
        // throughout, bb and ab vanish and so does the determinant.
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
    // The central window comes from the gradients alone, so for a shift the moving image must
    // already have the reference's size, as Solve ensures by resampling.
    const Rect area = turns ? common : CentralWindow(gx);
    const GradientRows gradients(gx, gy, channel);
    const double *const s0 = SamplesOf(moving, channel), *const r0 = SamplesOf(reference, channel);
    const ptrdiff_t movingWidth = moving.Width(), referenceWidth = reference.Width();
    const std::array<double, 3> sums = SumOverRows<3>(gx, area, [&](int y) {
        const double *s = s0 + y * movingWidth, *r = r0 + y * referenceWidth;
        std::array<double, 3> row = {};
        gradients.ForEach(y, area.x0, area.x1, [&](int x, double a, double b, double g) {
            // A skipped pixel adds nothing here, though its gradients still count in the matrix,
            // which Solve builds only once.
            const double difference = AreComparable(s[x], r[x]) ? s[x] - r[x] : 0;
            row[0] += a * difference;
            row[1] += b * difference;
            row[2] += g * difference;
        });
        return row;
    });
    V = DVector(sums.data(), turns ? 3 : 2);
}

// The shift has to come before the turn: the turning centre is given in the reference's
// coordinates, and the other order would rotate the shift as well.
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
    // The margins are the wanted size minus the present one, at the right and bottom only, so that
    // the origin stays: 1000 columns against a wanted 800 give -200, which cuts 200 off.
    Crop(0, 0, width - image.Width(), height - image.Height(), CropMode::Pixels).Apply(image);
}

// The body of Match is visible only here, so callers of the header's templates rely on these
// instantiations.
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

    // With two unknowns the third entry stays 0, so the rotation does not change and never
    // prolongs the loop.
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
        // A NaN correction would fail both tests in the loop condition and end the loop as if it
        // had converged.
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
    // Counts how often a quarter of the shortest side can be divided by the step: 1000 with a step
    // of 2 gives log2(250), so 7 levels, the coarsest between 15 and 16 pixels. A step of 1 gives
    // no finite quotient and thus no levels.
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

    // From the coarsest level to the full size. With a step of 2, a shift of 3 found on one level
    // starts the next finer one at 6, and the result of level 0 is in full-size pixels.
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
    // The solver follows local gradients, so a large shift is first made small by reducing both
    // images; this pass leaves the rotation at its starting value.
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
