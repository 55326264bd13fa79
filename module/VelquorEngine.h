#pragma once

#include "image/GenericImage.h"
#include "linear/Matrix.h"

namespace ovl {

class VelquorInstance;

/// Estimates how a moving image lies on a reference, by iterated least squares on the reference's gradients.
///
/// An estimate (dx, dy, rotation) says that the reference's pixel p is found in the moving image at
///
///     (dx, dy) + c + R(rotation)(p - c)
///
/// in pixels and radians, with x to the right and y downwards. The turning centre c lies at a quarter of the
/// reference's width and height, rounded down. Vectors and matrices hold the three in this order; with two rows they
/// stand for a shift alone, which is judged by the central ninth of the reference.
class VelquorEngine {
public:
    VelquorEngine() = delete;

    /// Registers all channels of `target` on `reference`, and logs the estimates to the console. Raises `Error` when
    /// the pair gives no estimate, and has not touched the target then; a later failure may leave it empty.
    template <typename P, typename Q>
    static void __Apply(GenericImage<P>& target, const GenericImage<Q>& reference, const VelquorInstance& instance)
    {
        double dx = 0, dy = 0, rotation = 0;
        {
            DImage fixed, moving;
            reference.GetLuminance(fixed, reference.Bounds());
            target.GetLuminance(moving, target.Bounds());
            Estimate(moving, fixed, instance, dx, dy, rotation);
        }
        MatchToReference(target, reference, dx, dy, rotation);
        LogEstimate(dx, dy, rotation, "\n");
    }

    /// Applies an estimate to `target` and gives it the size of the reference; what comes from outside is 0. A shift
    /// or an angle too small to matter is left out.
    template <typename P, typename Q>
    static void MatchToReference(GenericImage<P>& target, const GenericImage<Q>& reference, double dx, double dy,
                                 double rotation)
    {
        Match(target, reference.Width(), reference.Height(), dx, dy, rotation);
    }

    // The solvers, on luminance images. Each improves the estimate that it is given until the corrections become
    // negligible or the iterations run out, and logs a summary. They raise `Error` when the reference has no usable
    // gradients or the estimate stops being finite, and the second also when the images have nothing in common.

    static void RegisterFrames(const DImage& moving, const DImage& reference, double& dx, double& dy);
    static void RegisterFrames(const DImage& moving, const DImage& reference, double& dx, double& dy, double& rotation);

    // Their building blocks. The size that `M` and `V` have at the call chooses between two and three unknowns. The
    // sums share the rows among worker threads, and come out the same with any number of them.

    /// The fall of the reference across two pixels: a rising ramp gives a negative gradient.
    static void GetGradient(const DImage& reference, DImage& gx, DImage& gy);

    /// The inverse of the normal matrix. When there is none, it raises `Error` and leaves `M` alone.
    static void BuildRefData(DMatrix& M, const DImage& gx, const DImage& gy, int channel);

    /// The right-hand side. Pixels that are 0 or NaN in either image, such as empty margins, do not count.
    static void BuildTargetData(DVector& V, const DImage& moving, const DImage& reference, const DImage& gx,
                                const DImage& gy, int channel);

private:
    static void Estimate(const DImage& moving, const DImage& reference, const VelquorInstance& instance, double& dx,
                         double& dy, double& rotation);
    static void RegisterCoarseToFine(const DImage& moving, const DImage& reference, int step, double& dx, double& dy);

    template <int unknowns>
    static void Solve(const DImage& moving, const DImage& reference, double& dx, double& dy, double& rotation);

    template <typename P>
    static void Match(GenericImage<P>& image, int width, int height, double dx, double dy, double rotation);

    static void LogEstimate(double dx, double dy, double rotation, const char* ending);
};

} // namespace ovl
