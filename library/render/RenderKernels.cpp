/*
 * Turns one row of cells into 32-bit pixels and lays a mask over them. VisitCells wraps each
 * channel in Samples or Blocks, so painting and masking are written once for plain and reduced
 * rendering. RenderRow resets the row and ORs in alpha and colour bytes. MaskRow reads those bytes
 * back and replaces them, so it has to run after RenderRow on the same pixels. Both only read
 * their RenderThreadData and write nothing but the span they are given.
 */
#include "render/RenderKernels.h"

#include "render/Render.h"

#include <utility>

namespace ovl {
namespace {

// Reading cells. `Samples` and `Blocks` each give a row of cells of one channel as display bytes, as indices into a
// display table, as values in [0, 1] and as mask values.

template <typename T>
class Samples {
public:
    // The unused arguments match those of Blocks, so that VisitCells can build either class in the
    // same way.
    Samples(const RenderThreadData&, const T* first, ptrdiff_t /*stride*/) : m_row(first) {}

    uint8 Byte(int x) const { return m_toByte(m_row[x]); }
    uint16 Index(int x) const { return m_toIndex(m_row[x]); }
    double Value(int x) const { return m_toDouble(Limited(x)); }
    // Inversion happens in sample units before the conversion: an 8-bit 55 becomes 200, then
    // 200/255.
    float MaskValue(int x, bool inverted) const { return m_toFloat(inverted ? fullScale<T> - Limited(x) : Limited(x)); }

private:
    // Floating-point samples can lie outside the range, and an inverted mask value could then turn
    // negative.
    T Limited(int x) const { return Clamp<T>(m_row[x], 0, fullScale<T>); }

    const T* m_row;
    SampleConverter<uint8, T> m_toByte;
    SampleConverter<uint16, T> m_toIndex;
    SampleConverter<double, T> m_toDouble;
    SampleConverter<float, T> m_toFloat;
};

/// For each block size, the column at which each row of a block is sampled: every column once, on the two diagonals.
constexpr auto subsample_index = [] {
    // Sizes below 3 get no pattern. Their entries stay 0, which for n = 2 would read column 0
    // twice.
    std::array<std::array<uint8, -minRenderZoom>, 1 - minRenderZoom> index{};
    for (int n = 3; n <= -minRenderZoom; ++n)
        for (int r = 0; r < n; ++r) {
            // With even n the lower half would hit the columns of the upper half again, so the
            // parity flips there: n = 4 gives columns 0, 2, 1, 3 instead of 0, 2, 2, 0. Odd n
            // needs no flip: n = 5 gives 0, 3, 2, 1, 4.
            const bool oddRowsStay = n % 2 == 0 && r >= n / 2;
            index[n][r] = r % 2 == oddRowsStay ? r : n - 1 - r;
        }
    return index;
}();

template <typename T>
class Blocks {
public:
    // The pattern is looked up by block height, so without full averaging the height must not
    // exceed -minRenderZoom, the last size in the table.
    Blocks(const RenderThreadData& data, const T* first, ptrdiff_t stride)
        : m_first(first), m_stride(stride), m_width(data.blockWidth), m_height(data.blockHeight),
          m_subsampleIndex(data.fullAverage ? nullptr : subsample_index[m_height].data()),
          m_fullTotal(double(data.fullAverage ? m_width * m_height : m_height) * fullScale<T>)
    {
    }

    // A fully averaged 2 x 2 block of 8-bit samples 10, 20, 30, 40 totals 100 out of 1020, so its
    // byte is 100 * 255 / 1020 = 25.
    uint8 Byte(int x) const { return RoundSample<uint8>(Mean(x, 255)); }
    uint16 Index(int x) const { return RoundSample<uint16>(Mean(x, 65535)); }
    double Value(int x) const { return Clamp(Mean(x, 1), 0.0, 1.0); }
    float MaskValue(int x, bool inverted) const { return inverted ? 1 - float(Value(x)) : float(Value(x)); }

private:
    /// On the scale from 0 to `white`.
    double Mean(int x, double white) const
    {
        if constexpr (std::is_integral_v<T>)
            return SubsampledTotal(x) * (white * (1 / m_fullTotal));
        else // A level of 0.5 lies on a tie, which a rounded reciprocal would break differently from zoom to zoom.
            return SubsampledTotal(x) * white / m_fullTotal;
    }

    double SubsampledTotal(int x) const
    {
        // Integer totals are exact: even 32 x 32 samples of 32 bits stay below 2^42, which a
        // double also holds without loss.
        std::conditional_t<std::is_integral_v<T>, int64, T> total = 0;
        const T* block = m_first + x * m_width;
        if (m_subsampleIndex)
            for (int r = 0; r < m_height; ++r)
                total += block[r * m_stride + m_subsampleIndex[r]];
        else
            for (int r = 0; r < m_height; ++r)
                for (int c = 0; c < m_width; ++c)
                    total += block[r * m_stride + c];
        return double(total);
    }

    const T* m_first;
    ptrdiff_t m_stride;
    // These stay declared before the next two members, whose initialisers read them.
    int m_width, m_height;
    const uint8* m_subsampleIndex;
    double m_fullTotal; ///< Of a white block.
};

/// Calls `work(channel)`, where `channel(k)` gives the cells of this row in channel k.
template <typename P, typename Work>
void VisitCells(const RenderThreadData& data, const GenericImage<P>& image, Point origin, int row, Work work)
{
    using T = typename P::sample;
    // Finds the first sample of the row of cells in channel k. Without reduction blockHeight has
    // to be 1, or rows of samples would be skipped.
    const auto first = [&](int k) { return image.ScanLine(origin.y + row * data.blockHeight, k) + origin.x; };
    if (data.reduced)
        work([&](int k) { return Blocks<T>(data, first(k), image.Width()); });
    else
        work([&](int k) { return Samples<T>(data, first(k), image.Width()); });
}

// Painting. A byte times one of these is that byte in its place within a pixel.

constexpr uint32 inAlpha = 0x01000000, inRed = 0x010000, inGreen = 0x0100, inBlue = 0x01;
// Spreads one byte over three: 0x80 becomes 0x808080.
constexpr uint32 inGray = inRed | inGreen | inBlue;

/// Sets the bits `bitsAt(x)` in every pixel.
template <typename Bits>
void Paint(std::span<uint32> pixels, Bits bitsAt)
{
    // Bits are ORed in, so the target byte must be 0 beforehand, which the fill in RenderRow
    // ensures. Different bytes may then be painted in any order.
    uint32* __restrict pixel = pixels.data();
    for (int x = 0, count = int(pixels.size()); x < count; ++x)
        pixel[x] |= bitsAt(x);
}

template <uint32 place, typename Cells>
void PaintChannel(std::span<uint32> pixels, const Cells& cells, const uint8* table)
{
    // Tables have 65536 entries, so they are read with a 16-bit index even where the samples have
    // 8 bits.
    if (table)
        Paint(pixels, [=](int x) { return place * table[cells.Index(x)]; });
    else
        Paint(pixels, [=](int x) { return place * cells.Byte(x); });
}

/// The display channels from `CIEL` to `Intensity`.
template <typename Cells>
void PaintComponent(const RenderThreadData& data, const RGBColorSystem& rgbws, std::span<uint32> pixels,
                    const Cells& red, const Cells& green, const Cells& blue)
{
    using S = RGBColorSystem;
    // Indexed by distance from CIEL, so the order must follow the DisplayChannel values. The two
    // null entries belong to CIEab and CIEabChrominance, which have branches of their own below
    // and never call through the pointer.
    static constexpr double (S::*singleComponents[])(double, double, double)
        const = {&S::CIEL, nullptr,  nullptr, &S::CIEa,          &S::CIEb,          &S::CIEc,  &S::CIEh,     &S::CIEX,
                 &S::CIEY, &S::CIEZ, &S::Hue, &S::HSVSaturation, &S::HSISaturation, &S::Value, &S::Intensity};

    const SampleConverter<uint8, double> byte;
    const auto paint = [&](auto bitsOf) {
        Paint(pixels, [&](int x) { return bitsOf(red.Value(x), green.Value(x), blue.Value(x)); });
    };
    const int shown = data.displayChannel;
    const auto component = singleComponents[shown - DisplayChannel::CIEL];
    const bool isLight =
        shown == DisplayChannel::CIEL || (shown >= DisplayChannel::CIEX && shown <= DisplayChannel::CIEZ);

    if (shown == DisplayChannel::CIEab)
        paint([&](double R, double G, double B) {
            double a, b;
            rgbws.RGBToCIEab(a, b, R, G, B);
            return inRed * byte(a) | inGreen * byte(b);
        });
    else if (shown == DisplayChannel::CIEabChrominance)
        paint([&](double R, double G, double B) {
            double a, b;
            rgbws.RGBToCIEab(a, b, R, G, B);
            // Rebuilds the colour at a fixed lightness of 0.5, so that pixels differ only in a and
            // b. R, G and B are the lambda's own copies and may be overwritten.
            rgbws.CIELabToRGB(R, G, B, 0.5, a, b);
            return inRed * byte(R) | inGreen * byte(G) | inBlue * byte(B);
        });
    else if (const uint8* table = data.LUT[3]; table && isLight)
        paint([&](auto... rgb) { return inGray * table[ConvertSample<uint16>((rgbws.*component)(rgb...))]; });
    else
        paint([&](auto... rgb) { return inGray * byte((rgbws.*component)(rgb...)); });
}

// Masking

/// What a mask mode adds to red, green and blue where the mask is 0.
std::array<float, 3> TintOf(int maskMode)
{
    switch (maskMode) {
    case MaskMode::OverlayRed: return {255, 0, 0};
    case MaskMode::OverlayGreen: return {0, 255, 0};
    case MaskMode::OverlayBlue: return {0, 0, 255};
    case MaskMode::OverlayYellow: return {255, 255, 0};
    case MaskMode::OverlayMagenta: return {255, 0, 255};
    case MaskMode::OverlayCyan: return {0, 255, 255};
    case MaskMode::OverlayOrange: return {255, 127.5, 0};
    case MaskMode::OverlayViolet: return {127.5, 0, 255};
    // Replace and Multiply end here with no tint, which lets ApplyMask treat multiplying as an
    // overlay that adds 0.
    default: return {};
    }
}

/// The mask channel that acts on a component of the pixels (0 red, 1 green, 2 blue), or -1 when none does.
int MaskChannelFor(const RenderThreadData& data, bool maskIsColor, int component)
{
    if (!maskIsColor)
        return 0;
    if (data.maskMode == MaskMode::Replace)
        return component;
    // The pixels are grey copies of one image channel, so the mask channel of that same colour
    // acts on all three components.
    if (data.displayChannel >= DisplayChannel::Red && data.displayChannel <= DisplayChannel::Blue)
        return data.displayChannel - DisplayChannel::Red;
    // Under OverlayOrange, for example, red and green use mask channels 0 and 1, while blue has a
    // tint of 0 and is left alone. From Alpha upwards a colour mask acts only in Replace mode.
    const bool named = data.maskMode == MaskMode::Multiply || TintOf(data.maskMode)[component] != 0;
    return named && data.displayChannel < DisplayChannel::Alpha ? component : -1;
}

/// Combines one component of each pixel with its mask value.
void ApplyMask(std::span<uint32> pixels, int component, const float* __restrict values, int maskMode)
{
    // Red sits at bit 16, green at 8 and blue at 0. Clearing just those eight bits keeps alpha and
    // the other components.
    const int shift = 16 - 8 * component;
    const auto replace = [&](auto byteFrom) {
        for (size_t x = 0; x < pixels.size(); ++x)
            pixels[x] = (pixels[x] & ~(255u << shift)) | byteFrom(uint8(pixels[x] >> shift), values[x]) << shift;
    };
    const auto round = RoundSample<uint8, float>;
    const SampleConverter<float, uint8> toFloat;
    const float tint = TintOf(maskMode)[component];

    if (maskMode == MaskMode::Replace)
        replace([=](uint8, float m) { return round(255 * m); });
    else
        replace([=](uint8 c, float m) { return std::min(round(255 * m * toFloat(c)) + round((1 - m) * tint), 255); });
}

} // namespace

template <typename P>
void RenderRow(const RenderThreadData& data, const GenericImage<P>& image, int row, std::span<uint32> pixels)
{
    VisitCells(data, image, data.origin, row, [&](auto channel) {
        const int shown = data.displayChannel, firstAlpha = image.NumberOfNominalChannels();
        const bool hasAlpha = data.alpha && shown < DisplayChannel::Alpha;
        // Alpha starts at 0 only if it is about to be painted; otherwise the row is opaque. The
        // colour bytes start at 0 either way.
        std::fill(pixels.begin(), pixels.end(), hasAlpha ? 0 : 255 * inAlpha);
        if (hasAlpha)
            PaintChannel<inAlpha>(pixels, channel(firstAlpha), nullptr);

        if (shown == DisplayChannel::Composite && image.IsColor()) {
            PaintChannel<inRed>(pixels, channel(0), data.LUT[0]);
            PaintChannel<inGreen>(pixels, channel(1), data.LUT[1]);
            PaintChannel<inBlue>(pixels, channel(2), data.LUT[2]);
        } else if (shown <= DisplayChannel::Blue) {
            // A grey image shown as Composite also comes here, and the maximum keeps its channel
            // and table index from going below 0.
            const int k = std::max(shown - DisplayChannel::Red, 0);
            PaintChannel<inGray>(pixels, channel(k), data.LUT[k]);
        } else if (shown < DisplayChannel::Alpha) {
            PaintComponent(data, image.RGBWorkingSpace(), pixels, channel(0), channel(1), channel(2));
        } else {
            // With three nominal channels, Alpha + 1 reads channel 4. Alpha channels are shown
            // without a display table.
            PaintChannel<inGray>(pixels, channel(firstAlpha + shown - DisplayChannel::Alpha), nullptr);
        }
    });
}

template <typename Q>
void MaskRow(const RenderThreadData& data, const GenericImage<Q>& mask, int row, std::span<uint32> pixels)
{
    VisitCells(data, mask, data.maskAnchor, row, [&](auto channel) {
        // Long rows are masked in pieces to keep this buffer small and fixed: 2500 pixels take
        // pieces of 1024, 1024 and 452.
        std::array<float, 1024> values;
        for (size_t start = 0; start < pixels.size(); start += values.size()) {
            const auto piece = pixels.subspan(start, std::min(values.size(), pixels.size() - start));
            for (int component = 0, loaded = -1; component < 3; ++component) {
                const int k = MaskChannelFor(data, mask.IsColor(), component);
                if (k < 0)
                    continue;
                // A grey mask gives k = 0 three times, so its values are computed once per piece
                // and reused. The buffer is overwritten by the next piece, hence loaded starts
                // again at -1 there.
                if (std::exchange(loaded, k) != k) {
                    const auto cells = channel(k);
                    // Cells are counted from the start of the row, the buffer from the start of
                    // the piece.
                    for (size_t x = 0; x < piece.size(); ++x)
                        values[x] = cells.MaskValue(int(start + x), data.maskInverted);
                }
                ApplyMask(piece, component, values.data(), data.maskMode);
            }
        }
    });
}

// The header only declares these templates, so each pixel type is instantiated here. Image and
// mask are separate templates, and their pixel types may differ.
#define OVL_INSTANTIATE(P)                                                                                             \
    template void RenderRow(const RenderThreadData&, const GenericImage<P>&, int, std::span<uint32>);                  \
    template void MaskRow(const RenderThreadData&, const GenericImage<P>&, int, std::span<uint32>);
OVL_FOR_EACH_REAL_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
