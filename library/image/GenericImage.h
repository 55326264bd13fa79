#pragma once

#include "image/AbstractImage.h"
#include "image/ImageOp.h"
#include "image/PixelTraits.h"
#include "image/SharedPixelData.h"
#include "linear/Vector.h"

namespace ovl {

/// An image of pixel type `P`: one array of samples for each channel, row after row without gaps.
///
/// The pixels are private to the process or belong to an image of the host, which then sees every change. Copies
/// share private pixels until one of them writes, and may live in different threads; a single image is changed by one
/// thread at a time.
///
/// Operations on a region take a rectangle and a channel range, resolved by `ParseSelection`: by default they work on
/// the current selection, and they do nothing when the region is empty. Those that give the image new pixels select
/// all of it. A size below 1 is no error; it leaves the image empty, which is 0 x 0 x 0 and grey.
template <typename P>
class GenericImage : public AbstractImage {
public:
    using sample = typename P::sample;

    class RectThreadBase; ///< In image/RectThreadBase.h.

    GenericImage();

    /// As by `AllocateData`.
    GenericImage(int width, int height, int numberOfChannels = 1, ColorSpace::value_type colorSpace = ColorSpace::Gray);

    /// Works on the pixels of a host image, which stay the host's. Throws `APIError` unless its format is that of `P`.
    ///
    /// A host image is adopted by one image at a time. Each adoption keeps the host's channel table for itself, so once
    /// one of them gives the host image a new shape, another that still reads it reads freed memory.
    explicit GenericImage(void* handle);

    /// Copying takes the current selection of `image`, as by `Assign`.
    GenericImage(const GenericImage& image);
    GenericImage& operator=(const GenericImage& image) { return Assign(image); }

    ~GenericImage() override;

    // Samples. The non-constant accessors call `SetUnique`, so read through a constant image; their pointers hold until
    // the image is next copied or given new pixels.

    const sample* PixelData(int channel = 0) const { return data->channels[channel]; }
    sample* PixelData(int channel = 0) { return SetUnique().data->channels[channel]; }
    const sample* ScanLine(int y, int channel = 0) const { return PixelData(channel) + ptrdiff_t(y) * Width(); }
    sample* ScanLine(int y, int channel = 0) { return PixelData(channel) + ptrdiff_t(y) * Width(); }
    const sample& Pixel(int x, int y, int channel = 0) const { return ScanLine(y, channel)[x]; }
    sample& Pixel(int x, int y, int channel = 0) { return ScanLine(y, channel)[x]; }

    // Storage.

    const PixelAllocator<P>& Allocator() const { return data->allocator; }
    /// Whether the pixels belong to the host.
    bool IsShared() const { return data->allocator.IsShared(); }
    /// Whether no copy of the image uses the same pixels.
    bool IsUnique() const { return data.IsUnique(); }

    /// Gives the image a private copy of pixels that other images use too. A copy without pixels is grey and has the
    /// default working space.
    GenericImage& SetUnique() { return IsUnique() ? *this : CopyBeforeWriting(); }

    /// Gives the image a new shape. While the area stays the same, a unique image keeps the samples of the channels
    /// that remain; all other samples are undefined. One that was not unique returns to the default working space.
    /// Throws `Error` when the colour space needs more channels, and `std::bad_alloc`. A unique image is unchanged
    /// then; one that was not has let go of the shared pixels and is left empty. The selection stays as it was.
    GenericImage& AllocateData(int width, int height, int numberOfChannels = 1,
                               ColorSpace::value_type colorSpace = ColorSpace::Gray);
    GenericImage& AllocateData(const Rect& rect, int numberOfChannels = 1,
                               ColorSpace::value_type colorSpace = ColorSpace::Gray);

    GenericImage& FreeData();

    /// Does nothing when the pixels belong to the host.
    void SetRGBWorkingSpace(const RGBColorSystem& rgbws) override;

    // Handing pixels over. The working space stays with a unique image.

    /// Leaves the image empty and gives the caller its channel table, null if it had none, to be freed through
    /// `Allocator`. Throws `Error` unless the image is unique. After any exception the image still has the table.
    [[nodiscard]] sample** ReleaseData();

    /// Frees the pixels and takes over `table`, which must come from `Allocator`; given its own table the image only
    /// resets its selections. An image that is not unique first lets go of the shared pixels and returns to the default
    /// working space; it throws `Error` instead when they are the host's. Throws `Error` when the colour space needs
    /// more channels, with the old pixels freed and the selection as it was. After any exception, and for an empty
    /// size, the table is still the caller's.
    GenericImage& ImportData(sample** table, int width, int height, int numberOfChannels,
                             ColorSpace::value_type colorSpace);

    /// The same hand-over through an owner. An operation that fills `NewChannels` from the constant image and imports
    /// them never copies pixels that other images use; one that takes the channels can free each as it goes.
    ChannelTable<sample> NewChannels(int width, int height, int numberOfChannels) const;
    ChannelTable<sample> TakeChannels();
    GenericImage& ImportData(ChannelTable<sample> table, int width, int height, ColorSpace::value_type colorSpace);

    // Assignment and cropping.

    /// Makes this image a copy of a region of `image`, converted by `SampleConverter`, and takes a copy of its status
    /// monitor. The result is grey unless the nominal channels come along; an image of the host keeps its working
    /// space. An empty region empties the image. A whole image of the same type is shared, unless either is the host's.
    /// A region of the image itself goes into pixels of its own, and a host image stays as it was.
    template <typename Q>
    GenericImage& Assign(const GenericImage<Q>& image, const Rect& rect = {}, int firstChannel = -1,
                         int lastChannel = -1);

    /// Adds rows and columns on the sides with a positive margin and removes them where it is negative. New samples of
    /// channel c take the normalised value `fillValues[c]`, or 0. Where old pixels remain, the selected channels and
    /// range do too, and an abort changes nothing. Throws `Error` when the new size does not fit an `int`.
    template <std::floating_point T = double>
    GenericImage& CropBy(int left, int top, int right, int bottom, const GenericVector<T>& fillValues = {})
    {
        return CropWithFill(left, top, right, bottom, DVector(fillValues.Begin(), fillValues.Length()));
    }

    // Pixel operations. They report to the status monitor and may throw `ProcessAborted` after any channel.

    GenericImage& Fill(sample value, const Rect& rect = {}, int firstChannel = -1, int lastChannel = -1);

    /// The k-th channel of the range takes the normalised value `values[k]`, or 0.
    GenericImage& Fill(const GenericVector<double>& values, const Rect& rect = {}, int firstChannel = -1,
                       int lastChannel = -1);

    /// Limits the samples to the range between two bounds, given in either order. NaN stays.
    GenericImage& Truncate(sample lower, sample upper, const Rect& rect = {}, int firstChannel = -1,
                           int lastChannel = -1) requires(P::isFloat);

    /// If the extreme values leave the range between two bounds, given in either order, stretches the samples linearly
    /// so that the extremes become the bounds. A flat region takes the nearer bound.
    GenericImage& Normalize(sample lower, sample upper, const Rect& rect = {}, int firstChannel = -1,
                            int lastChannel = -1) requires(P::isFloat);

    /// NaN and samples that range clipping excludes do not count; both results are 0 when no sample does.
    /// `maxProcessors` is that of `NumberOfThreadsForRows`.
    void GetExtremeSampleValues(sample& min, sample& max, const Rect& rect = {}, int firstChannel = -1,
                                int lastChannel = -1, int maxProcessors = 0) const requires(P::isFloat);

    /// Makes `Y`, which must be another image, a grey image of the CIE Y of `rect` in this image's working space; an
    /// empty region empties it. A colour image that lacks the channels for this counts as grey, and an unknown colour
    /// space gives 0. After an abort the samples of `Y` are undefined.
    void GetLuminance(GenericImage<DoublePixelTraits>& Y, const Rect& rect = {}, int maxProcessors = 0) const
        requires(!P::isComplex);

    /// As the `point` of `Apply`, stands for the anchor. One of its coordinates is enough.
    static constexpr Point atAnchor{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

    /// Combines a region of `source` into this image, from `point` and `channel` on; a negative channel is the first
    /// selected one. What falls outside is dropped, and an unknown operator does nothing. The source may be this image.
    ///
    /// `Q` is the real type `P` itself, or else float for 8- and 16-bit images and double for 32-bit ones.
    template <typename Q>
    GenericImage& Apply(const GenericImage<Q>& source, ImageOp::value_type op = ImageOp::Mov, Point point = atAnchor,
                        int channel = -1, const Rect& rect = {}, int firstChannel = -1, int lastChannel = -1);

private:
    template <typename>
    friend class GenericImage;

    /// The pixels with their geometry and colour. The host image, if there is one, is kept in step.
    struct Data : ReferenceCounted {
        sample** channels = nullptr;
        PixelAllocator<P> allocator;
        Geometry geometry;
        Color color;

        Data() = default;
        explicit Data(void* handle);
        ~Data();

        void Allocate(const Geometry& shape, ColorSpace::value_type colorSpace);
        void Deallocate();
        ChannelTable<sample> Release();
        void Commit(sample** table, const Geometry& shape, ColorSpace::value_type colorSpace);
        void FreeReplaced(ChannelTable<sample>& replaced);
    };

    static SharedHandle<Data> NewBlock() { return SharedHandle(new Data); }

    /// The only way to change `data`, since the two bases point into it.
    void Attach(SharedHandle<Data> block) noexcept;
    GenericImage& CopyBeforeWriting();
    GenericImage& CropWithFill(int left, int top, int right, int bottom, const DVector& fillValues);

    SharedHandle<Data> data;
    Mutex mutex; ///< Guards the replacement of `data` and of its pixels.
};

using Image = GenericImage<FloatPixelTraits>;
using DImage = GenericImage<DoublePixelTraits>;
using ComplexImage = GenericImage<ComplexPixelTraits>;
using DComplexImage = GenericImage<DComplexPixelTraits>;
using UInt8Image = GenericImage<UInt8PixelTraits>;
using UInt16Image = GenericImage<UInt16PixelTraits>;
using UInt32Image = GenericImage<UInt32PixelTraits>;

} // namespace ovl
