/*
 * Shifts an image by bicubic interpolation, one pixel at a time. The pass splits the rows into
 * bands, and Bicubic interpolates along four rows, then once down their results. Bands share the
 * source but write separate rows.
 */
#include "PlainBicubic.h"

#include "image/RowSplitter.h"

namespace ovl::bench {
namespace {

double Cubic(const double f[4], double s)
{
    const double s2 = s * s, s3 = s2 * s;
    const double w0 = -0.5 * s3 + s2 - 0.5 * s, w1 = 1.5 * s3 - 2.5 * s2 + 1;
    const double w2 = -1.5 * s3 + 2 * s2 + 0.5 * s, w3 = 0.5 * s3 - 0.5 * s2;
    const double inner = w2 * f[2] + w1 * f[1], outer = w3 * f[3] + w0 * f[0];
    // Drops the outer samples where their negative weights would outweigh the inner ones. At s =
    // 0.5, samples 1, 0, 0.1, 1 give inner 0.05625 and outer -0.125, so the result is 0.05625 /
    // 1.125 = 0.05, not -0.06875.
    return 0.3 * inner > -outer ? inner + outer : inner / (w1 + w2);
}

double Bicubic(const double* samples, int width, int height, double x, double y)
{
    // Also keeps negatives from int(), which rounds towards zero.
    if (x < 0 || x >= width || y < 0 || y >= height)
        return 0;
    const int column = int(x), row = int(y);
    double rows[4], taps[4];
    for (int i = 0; i < 4; ++i) {
        const double* line = samples + ptrdiff_t(std::clamp(row - 1 + i, 0, height - 1)) * width;
        for (int j = 0; j < 4; ++j)
            taps[j] = line[std::clamp(column - 1 + j, 0, width - 1)];
        rows[i] = Cubic(taps, x - column);
    }
    return std::clamp(Cubic(rows, y - row), 0.0, 1.0);
}

} // namespace

void PlainBicubicPass(const DImage& source)
{
    const int width = source.Width(), height = source.Height();
    DImage result(width, height);
    const double* from = source.PixelData();
    double* to = result.PixelData();
    SplitRows(height, source.NumberOfThreadsForRows(), [=](const RowBand& band) {
        for (int y = band.begin; y < band.end; ++y)
            for (int x = 0; x < width; ++x)
                to[ptrdiff_t(y) * width + x] = Bicubic(from, width, height, x + 1.3, y - 0.7);
    });
    benchmark::DoNotOptimize(to);
}

} // namespace ovl::bench
