#pragma once

#include "foundation/Array.h"
#include "foundation/Mutex.h"
#include "foundation/Rectangle.h"
#include "host/StatusMonitor.h"
#include "image/ColorSpace.h"
#include "image/RGBColorSystem.h"

namespace ovl {

class Thread;

/// Lists workers of any one type for the routines that run them.
template <typename T>
IndirectArray<Thread> PointersTo(ReferenceArray<T>& workers)
{
    IndirectArray<Thread> pointers;
    for (T& worker : workers)
        pointers.Add(&worker);
    return pointers;
}

/// The dimensions of an image. They are kept with its pixels, so images that share pixels share them too.
class ImageGeometry {
public:
    struct Geometry {
        int width = 0, height = 0, numberOfChannels = 0;

        size_t NumberOfPixels() const { return size_t(width) * size_t(height); }
        bool IsEmpty() const { return width < 1 || height < 1 || numberOfChannels < 1; }
    };

    virtual ~ImageGeometry() = default;

    int Width() const { return geometry->width; }
    int Height() const { return geometry->height; }
    int NumberOfChannels() const { return geometry->numberOfChannels; }
    size_t NumberOfPixels() const { return geometry->NumberOfPixels(); }
    Rect Bounds() const { return {Width(), Height()}; }
    bool IsEmpty() const { return geometry->IsEmpty(); }

    /// Orders the corners and limits them to the image. False when the rectangle lies outside; it may have no area.
    template <typename T>
    bool Clip(T& x0, T& y0, T& x1, T& y1) const
    {
        const auto clip = [](T& from, T& to, T size) {
            if (to < from)
                std::swap(from, to);
            const bool meets = from < size && to > 0 && size > 0;
            from = std::clamp(from, T(0), size);
            to = std::clamp(to, T(0), size);
            return meets;
        };
        const bool meetsColumns = clip(x0, x1, Width());
        return clip(y0, y1, Height()) && meetsColumns;
    }

    bool Clip(Rect& rect) const { return Clip(rect.x0, rect.y0, rect.x1, rect.y1); }

protected:
    const Geometry* geometry = nullptr;
};

/// The colour space and the RGB working space of an image, which are kept with its pixels as well.
class ImageColor {
public:
    /// The working space of every new image: the parameters of sRGB, in a block of its own. Being inline, it is ready
    /// before any static image that follows it.
    static inline const RGBColorSystem s_defaultRGBWS{2.2f, true, FVector(RGBColorSystem::sRGB_x, 3),
                                                      FVector(RGBColorSystem::sRGB_y, 3),
                                                      FVector(RGBColorSystem::sRGB_Y, 3)};

    struct Color {
        ColorSpace::value_type colorSpace = ColorSpace::Gray;
        RGBColorSystem RGBWS = s_defaultRGBWS;
    };

    virtual void SetRGBWorkingSpace(const RGBColorSystem& rgbws) { color->RGBWS = rgbws; }
    virtual ~ImageColor() = default;

    ColorSpace::value_type ColorSpace() const { return color->colorSpace; }
    bool IsColor() const { return ColorSpace() != ColorSpace::Gray; }
    int NumberOfNominalChannels() const { return ColorSpace::NumberOfNominalChannels(ColorSpace()); }
    const RGBColorSystem& RGBWorkingSpace() const { return color->RGBWS; }

protected:
    Color* color = nullptr;
};

/// What an operation works on when it is not told.
struct ImageSelections {
    int channel = 0, lastChannel = 0; ///< Both inclusive.
    Point point;                      ///< The anchor.
    Rect rectangle;
    double clipLow = 0, clipHigh = 1; ///< With `clipped`, only samples strictly between these are measured.
    bool clipped = false;
};

/// All of an image that does not depend on its pixel type. Selecting and reporting progress do not count as changes,
/// so a constant image allows both.
class AbstractImage : public ImageGeometry, public ImageColor {
public:
    static constexpr int maxProcessorLimit = 1023;

    AbstractImage(const AbstractImage&) = delete;
    AbstractImage& operator=(const AbstractImage&) = delete;

    const ImageSelections& Selections() const { return selected; }
    const Rect& SelectedRectangle() const { return selected.rectangle; }
    int FirstSelectedChannel() const { return selected.channel; }
    int LastSelectedChannel() const { return selected.lastChannel; }
    int NumberOfSelectedChannels() const { return selected.lastChannel - selected.channel + 1; }
    Point SelectedPoint() const { return selected.point; }

    /// The selection is ordered and limited to the image; a rectangle outside it selects nothing.
    void SelectRectangle(const Rect& rect) const;
    void SelectChannelRange(int first, int last) const;
    void SelectPoint(Point anchor) const { selected.point = anchor; }
    /// The bounds are normalised values, in either order.
    void SetRangeClipping(double low, double high, bool enabled = true) const;

    /// Selects the whole image and all channels, with the anchor at the origin and no range clipping.
    void ResetSelections() const;

    /// Turns the region arguments of an operation into an ordered, non-empty part of the image. An empty rectangle and
    /// a negative channel stand for the current selection. False when nothing is left or a channel does not exist.
    bool ParseSelection(Rect& rect, int& firstChannel, int& lastChannel) const;

    StatusMonitor& Status() const { return status; }

    bool IsParallelProcessingEnabled() const { return parallel; }
    void EnableParallelProcessing(bool enable = true) { parallel = enable; }
    int MaxProcessors() const { return maxProcessors; }
    void SetMaxProcessors(int limit) { maxProcessors = std::clamp(limit, 1, maxProcessorLimit); }

    /// How many threads should share `rows` rows of `rowWidth` samples, if each is to get about `overheadLimit` samples
    /// or more. An argument below 1 stands for the image's own height, width or processor limit.
    int NumberOfThreadsForRows(int rows = 0, int rowWidth = 0, int maxProcessors = 0,
                               size_t overheadLimit = 1024) const;

    /// What the workers of one run share with the thread that waits for them. Operations use it through `SplitRows`.
    struct ThreadData {
        ThreadData(const StatusMonitor& monitor, size_t total) : status(monitor), total(total) {}
        ThreadData(const AbstractImage& image, size_t total) : ThreadData(image.status, total) {}

        StatusMonitor status; ///< A copy, which only the waiting thread advances.
        Mutex mutex;          ///< Guards `count`. It is only ever tried, so that nobody blocks.
        size_t count = 0;     ///< The units of work reported so far.
        const size_t total;   ///< 0 when the size of the run is not known.
    };

    /// Starts the workers and, until they end, forwards their progress to the monitor of `data`, which advances by
    /// exactly its total. With `useAffinity`, several workers started from the root thread get a processor each.
    ///
    /// Any exception of the monitor during the wait becomes `ProcessAborted`; one of a worker is rethrown when all have
    /// ended. After any exception the workers have been stopped and destroyed, and the list is empty.
    template <typename T>
    static void RunThreads(ReferenceArray<T>& threads, ThreadData& data, bool useAffinity)
    {
        ReferenceArray<T> running = std::move(threads);
        RunWatched(PointersTo(running), data, useAffinity);
        threads = std::move(running);
    }

protected:
    AbstractImage() = default;

    mutable ImageSelections selected;
    Array<ImageSelections> savedSelections;
    mutable StatusMonitor status;
    bool parallel = true;
    int maxProcessors = maxProcessorLimit;

private:
    static void RunWatched(const IndirectArray<Thread>& threads, ThreadData& data, bool useAffinity);
};

} // namespace ovl
