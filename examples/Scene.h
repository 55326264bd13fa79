#pragma once

#include <cmath>
#include <numbers>
#include <vector>

/// A picture made from a formula, so that it can be sampled exactly at any shift and angle. The example pair, the
/// tests and the benchmarks are views of it.
namespace scene {

/// Says where the unmoved view's pixel p lies in the moved view: at (dx, dy) + c + R(angle)(p - c).
struct Motion {
    double dx = 0, dy = 0, angle = 0, cx = 0, cy = 0;
};

/// The rows of a moved view, from the top, with values between 0.05 and 0.95. Each `variety` is another picture.
inline std::vector<double> Sample(int width, int height, const Motion& motion = {}, int variety = 0)
{
    // Plane waves of 400 down to 12 pixels, the longer ones stronger, as in a photograph. A moved plane wave is
    // another plane wave, and splits into a factor for the column and one for the row.
    constexpr int waves = 24;
    std::vector<double> view(size_t(width) * height), sines(width), cosines(width);
    for (int i = 0; i < waves; ++i) {
        const double k = 2 * std::numbers::pi / (400 * std::pow(12. / 400, i / (waves - 1.))),
                     amplitude = 0.06 / std::sqrt(k);
        const double direction = 2.399963 * i + variety;
        const double kx = k * std::cos(direction + motion.angle), ky = k * std::sin(direction + motion.angle);
        const double phase = i * i + k * (std::cos(direction) * motion.cx + std::sin(direction) * motion.cy) -
                             kx * (motion.cx + motion.dx) - ky * (motion.cy + motion.dy);
        for (int x = 0; x < width; ++x) {
            sines[x] = amplitude * std::sin(kx * x);
            cosines[x] = amplitude * std::cos(kx * x);
        }
        for (int y = 0; y < height; ++y) {
            const double sine = std::sin(ky * y + phase), cosine = std::cos(ky * y + phase);
            double* row = &view[size_t(y) * width];
            for (int x = 0; x < width; ++x)
                row[x] += sines[x] * cosine + cosines[x] * sine;
        }
    }
    for (double& value : view)
        value = 0.5 + 0.45 * value / std::sqrt(1 + value * value);
    return view;
}

} // namespace scene
