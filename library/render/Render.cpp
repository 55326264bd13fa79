#include "render/Render.h"

#include "foundation/Thread.h"
#include "host/APIError.h"
#include "host/GlobalSettings.h"
#include "image/RowSplitter.h"
#include "render/RenderKernels.h"

#include <utility>
#include <vector>

namespace ovl {
namespace {

bool HasDisplayChannel(const AbstractImage& image, int code)
{
    const int alphaChannels = image.NumberOfChannels() - image.NumberOfNominalChannels();
    if (code < 0 || alphaChannels < 0)
        return false;
    if (code >= DisplayChannel::Alpha)
        return code - DisplayChannel::Alpha < alphaChannels;
    return image.IsColor() || code <= DisplayChannel::Red;
}

bool Covers(const AbstractImage& image, Point corner, int64 width, int64 height)
{
    return corner.x >= 0 && corner.y >= 0 && corner.x + width <= image.Width() && corner.y + height <= image.Height();
}

/// The host's processor count, at least 1. Each pair of image and mask types reads it at its first rendering in steps
/// and keeps it; an image without a mask pairs with its own type.
template <typename P, typename Q>
int NumberOfProcessors()
{
    static const int numberOfProcessors = std::max(OrvalisSettings::GlobalInteger("System/NumberOfProcessors"), 1);
    return numberOfProcessors;
}

/// One call of `Render`.
class Rendering {
public:
    RenderThreadData data;

    Rendering(Bitmap& bitmap, Point corner, int zoom, const ImageVariant& image, const ImageVariant* mask)
        : m_bitmap(bitmap), m_corner(corner), m_enlargement(std::max(zoom, 1)), m_reduction(std::max(-zoom, 1)),
          m_image(image), m_mask(mask), m_selection(image->SelectedRectangle().Ordered())
    {
    }

    /// Sets the geometry in `data`. False when the kernels would leave the image, the mask or the bitmap.
    bool LayOut(bool fastDownsample)
    {
        const int width = m_selection.Width(), height = m_selection.Height();
        data.origin = {m_selection.x0, m_selection.y0};
        if (m_selection.IsEmpty() || !Covers(*m_image.ImagePtr(), data.origin, width, height) || m_bitmap.IsEmpty())
            return false;
        int roomX = 0, roomY = 0;
        m_bitmap.GetDimensions(roomX, roomY);
        roomX = (roomX - m_corner.x) / m_enlargement;
        roomY = (roomY - m_corner.y) / m_enlargement;

        data.reduced = m_reduction > 1;
        data.blockWidth = std::min(m_reduction, width);
        data.blockHeight = std::min(m_reduction, height);
        data.fullAverage = !fastDownsample || m_reduction <= 2 || std::min(width, height) < m_reduction;
        data.columns = std::min(width / data.blockWidth, roomX);
        data.rows = std::min(height / data.blockHeight, roomY);
        if (data.reduced ? data.columns < 1 || data.rows < 1 : data.columns < width || data.rows < height)
            return false;

        if (!m_mask)
            return true;
        const AbstractImage& mask = *m_mask->ImagePtr();
        data.maskAnchor = mask.SelectedPoint();
        return HasDisplayChannel(mask, DisplayChannel::Composite) &&
               Covers(mask, data.maskAnchor, int64(data.columns) * data.blockWidth,
                      int64(data.rows) * data.blockHeight);
    }

    /// Leaves each processor about 65536 samples in a step.
    int NumberOfSteps() const
    {
        int numberOfProcessors = 1;
        VisitReal(m_image, [&]<typename P>(const GenericImage<P>&) {
            VisitReal(m_mask ? *m_mask : m_image,
                      [&]<typename Q>(const GenericImage<Q>&) { numberOfProcessors = NumberOfProcessors<P, Q>(); });
        });
        const int rowsForEach = std::max(65536 / m_selection.Width() / m_reduction, 1);
        return std::max(data.rows / numberOfProcessors / rowsForEach, 1);
    }

    /// Draws the rows of cells from `begin` up to `end` into the bitmap, which must be unique.
    void Draw(int begin, int end) const
    {
        std::vector<uint32*> lines(size_t(end - begin) * m_enlargement);
        int y = m_corner.y + begin * m_enlargement;
        for (uint32*& line : lines) {
            const uint32* start = std::as_const(m_bitmap).ScanLine(y++); // Does not ask again whether it is unique.
            if (!start)
                throw APIFunctionError("GetBitmapScanLine");
            line = const_cast<uint32*>(start) + m_corner.x;
        }

        const auto work = [&](const RowBand& band) {
            for (int row = band.begin; row < band.end; ++row)
                DrawRow(begin + row, &lines[size_t(row) * m_enlargement]);
        };
        SplitRows(end - begin, Thread::NumberOfThreads(end - begin, 1), work, Affinity::Always);
    }

private:
    void DrawRow(int row, uint32* const* lines) const
    {
        const std::span<uint32> pixels(lines[0], data.columns);
        VisitReal(m_image, [&](const auto& image) { RenderRow(data, image, row, pixels); });
        if (m_mask)
            VisitReal(*m_mask, [&](const auto& mask) { MaskRow(data, mask, row, pixels); });

        if (const int n = m_enlargement; n > 1) {
            // From the right, so that no pixel is overwritten before it has been spread.
            for (int x = data.columns - 1; x >= 0; --x)
                std::fill_n(lines[0] + ptrdiff_t(x) * n, n, uint32(pixels[x]));
            for (int i = 1; i < n; ++i)
                std::copy_n(lines[0], data.columns * n, lines[i]);
        }
    }

    Bitmap& m_bitmap;
    Point m_corner;
    int m_enlargement, m_reduction; ///< At least one of them is 1.
    const ImageVariant& m_image;
    const ImageVariant* m_mask;
    Rect m_selection;
};

} // namespace

bool Render(Bitmap& bitmap, int x, int y, int zoom, int displayChannel, const ImageVariant& image, bool showAlpha,
            const ImageVariant* mask, int maskMode, bool maskInverted, const uint8** LUT, bool fastDownsample,
            bool (*callback)())
{
    if (mask && !*mask)
        mask = nullptr;
    if (!image || image.IsComplexSample() || (mask && mask->IsComplexSample()) || x < 0 || y < 0 ||
        zoom < minRenderZoom || zoom > maxRenderZoom || !HasDisplayChannel(*image.ImagePtr(), displayChannel))
        return false;

    Rendering rendering(bitmap, {x, y}, zoom, image, mask);
    if (!rendering.LayOut(fastDownsample))
        return false;
    RenderThreadData& data = rendering.data;
    data.displayChannel = displayChannel;
    data.alpha = showAlpha && image->NumberOfChannels() > image->NumberOfNominalChannels();
    data.maskMode = maskMode;
    data.maskInverted = maskInverted;
    if (LUT)
        std::copy_n(LUT, image->IsColor() ? 4 : 1, data.LUT.begin());

    bitmap.SetUnique();
    for (int step = 0, steps = callback ? rendering.NumberOfSteps() : 1; step < steps; ++step) {
        const RowBand rows = RowBand::Of(data.rows, steps, step);
        rendering.Draw(rows.begin, rows.end);
        if (callback && !callback())
            return false;
    }
    return true;
}

Bitmap Bitmap::Render(const ImageVariant& image, int zoom, DisplayChannel::value_type displayChannel, bool showAlpha,
                      const ImageVariant* mask, MaskMode::value_type maskMode, bool maskInverted, const uint8** LUT,
                      bool fastDownsample, bool (*callback)())
{
    if (!image || image->SelectedRectangle().IsEmpty())
        return Null();
    zoom = zoom == 0 ? 1 : std::clamp(zoom, minRenderZoom, maxRenderZoom);
    if (mask && *mask && ((*mask)->Bounds() != image->Bounds() || ((*mask)->IsColor() && !image->IsColor())))
        mask = nullptr;

    const auto zoomed = [zoom](int64 side) {
        return int(std::clamp<int64>(zoom > 0 ? side * zoom : side / -zoom, 1, std::numeric_limits<int>::max()));
    };
    Bitmap bitmap(zoomed(image->SelectedRectangle().Width()), zoomed(image->SelectedRectangle().Height()));
    if (!ovl::Render(bitmap, 0, 0, zoom, displayChannel, image, showAlpha, mask, maskMode, maskInverted, LUT,
                     fastDownsample, callback))
        return Null();
    return bitmap;
}

} // namespace ovl
