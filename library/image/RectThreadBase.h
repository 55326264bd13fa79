#pragma once

#include "foundation/Thread.h"
#include "image/GenericImage.h"

#include <span>

namespace ovl {

/// A worker that is shown every sample of a band of rows, and keeps what it finds in fields of its own. It reports no
/// progress and cannot be aborted; see `RunUnwatched`.
template <typename P>
class GenericImage<P>::RectThreadBase : public Thread {
public:
    /// The region must have been resolved. `image` and `rect` must outlive the worker, and the rows count from the top
    /// of `rect`.
    RectThreadBase(const GenericImage& image, const Rect& rect, int firstChannel, int lastChannel, int firstRow,
                   int endRow)
        : image(image), rect(rect), firstChannel(firstChannel), lastChannel(lastChannel), firstRow(firstRow),
          endRow(endRow)
    {
    }

    void Run() override
    {
        const ImageSelections& selections = image.Selections();
        const bool clipped = selections.clipped;
        const sample low = sample(selections.clipLow), high = sample(selections.clipHigh);
        for (int c = firstChannel; c <= lastChannel; ++c)
            for (int y = firstRow; y < endRow; ++y)
                for (const sample& v : std::span(&image.Pixel(rect.x0, rect.y0 + y, c), rect.Width()))
                    if (!clipped || (low < v && v < high))
                        Perform(&v);
        PostProcess();
    }

    /// Called for each sample that range clipping lets through, channel by channel and row by row.
    virtual void Perform(const sample*) {}

    /// Called once at the end, even without samples.
    virtual void PostProcess() {}

protected:
    const GenericImage& image;
    const Rect& rect;
    const int firstChannel, lastChannel, firstRow, endRow;
};

} // namespace ovl
