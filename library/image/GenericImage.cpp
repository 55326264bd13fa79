#include "image/GenericImage.h"

#include "foundation/Exception.h"

namespace ovl {

// The block.

template <typename P>
GenericImage<P>::Data::Data(void* handle) : allocator(handle)
{
    channels = reinterpret_cast<sample**>(allocator.GetSharedData());
    allocator.GetSharedGeometry(geometry.width, geometry.height, geometry.numberOfChannels);
    allocator.GetSharedColor(color.colorSpace, color.RGBWS);
}

template <typename P>
GenericImage<P>::Data::~Data()
{
    if (!allocator.IsShared())
        Release().Free();
}

/// Makes `table` the block's and the host's, or throws and leaves both as they were. It frees nothing, so the host
/// never holds a freed pointer.
template <typename P>
void GenericImage<P>::Data::Commit(sample** table, const Geometry& shape, ColorSpace::value_type colorSpace)
{
    allocator.SetSharedData(reinterpret_cast<void**>(table));
    bool isGeometrySet = false;
    try {
        allocator.SetSharedGeometry(shape.width, shape.height, shape.numberOfChannels);
        isGeometrySet = true;
        allocator.SetSharedColor(colorSpace, color.RGBWS);
    } catch (...) {
        allocator.SetSharedData(reinterpret_cast<void**>(channels));
        if (isGeometrySet)
            allocator.SetSharedGeometry(geometry.width, geometry.height, geometry.numberOfChannels);
        throw;
    }
    channels = table;
    geometry = shape;
    color.colorSpace = colorSpace;
}

template <typename P>
auto GenericImage<P>::Data::Release() -> ChannelTable<sample>
{
    sample** table = channels;
    const int length = geometry.numberOfChannels;
    Commit(nullptr, {}, ColorSpace::Gray);
    return {allocator.Heap(), table, length};
}

template <typename P>
void GenericImage<P>::Data::Deallocate()
{
    if (channels != nullptr)
        Release().Free();
}

/// Frees the pixels that new ones have replaced. A host that will not take them back is left with an empty image.
template <typename P>
void GenericImage<P>::Data::FreeReplaced(ChannelTable<sample>& replaced)
{
    try {
        replaced.Free();
    } catch (...) {
        Deallocate();
        throw;
    }
}

template <typename P>
void GenericImage<P>::Data::Allocate(const Geometry& shape, ColorSpace::value_type colorSpace)
{
    if (shape.IsEmpty())
        return Deallocate();
    if (shape.numberOfChannels < ColorSpace::NumberOfNominalChannels(colorSpace))
        throw Error("GenericImage::Data::Allocate(): Insufficient number of channels");

    const int length = shape.numberOfChannels, oldLength = geometry.numberOfChannels;
    const bool isSameArea = channels != nullptr && shape.NumberOfPixels() == geometry.NumberOfPixels();
    if (isSameArea && length == oldLength)
        return Commit(channels, shape, colorSpace);

    // The kept channels belong to the old table until the new one is committed.
    const int kept = isSameArea ? std::min(length, oldLength) : 0;
    ChannelTable<sample> table(allocator.Heap(), length, 0);
    for (int c = kept; c < length; ++c)
        table.Replace(c, table.NewChannel(shape.NumberOfPixels()));
    sample** old = channels;
    try {
        std::copy_n(old, kept, table.Get());
        Commit(table.Get(), shape, colorSpace);
    } catch (...) {
        std::fill_n(table.Get(), kept, nullptr);
        throw;
    }
    table.Release();
    std::fill_n(old, kept, nullptr);
    ChannelTable<sample> replaced(allocator.Heap(), old, oldLength);
    FreeReplaced(replaced);
}

// The image.

template <typename P>
GenericImage<P>::GenericImage()
{
    Attach(NewBlock());
}

template <typename P>
GenericImage<P>::GenericImage(int width, int height, int numberOfChannels, ColorSpace::value_type colorSpace)
    : GenericImage()
{
    AllocateData(width, height, numberOfChannels, colorSpace);
}

template <typename P>
GenericImage<P>::GenericImage(void* handle)
{
    Attach(SharedHandle(new Data(handle)));
    ResetSelections();
}

template <typename P>
GenericImage<P>::GenericImage(const GenericImage& image) : GenericImage()
{
    Assign(image);
    if (image.IsEmpty() && !image.IsShared())
        Attach(image.data);
}

template <typename P>
GenericImage<P>::~GenericImage() = default;

template <typename P>
void GenericImage<P>::Attach(SharedHandle<Data> block) noexcept
{
    geometry = &block->geometry;
    color = &block->color;
    data = std::move(block);
}

template <typename P>
GenericImage<P>& GenericImage<P>::CopyBeforeWriting()
{
    const AutoLock lock(mutex);
    if (IsUnique())
        return *this;
    auto copy = NewBlock();
    if (data->channels != nullptr) {
        copy->Allocate(*geometry, ColorSpace());
        copy->color.RGBWS = RGBWorkingSpace();
    }
    for (int c = 0; c < copy->geometry.numberOfChannels; ++c)
        ConvertSamples(copy->channels[c], data->channels[c], NumberOfPixels());
    Attach(std::move(copy));
    return *this;
}

template <typename P>
GenericImage<P>& GenericImage<P>::AllocateData(int width, int height, int numberOfChannels,
                                               ColorSpace::value_type colorSpace)
{
    const AutoLock lock(mutex);
    if (!IsUnique())
        Attach(NewBlock());
    data->Allocate({width, height, numberOfChannels}, colorSpace);
    ResetSelections();
    return *this;
}

template <typename P>
GenericImage<P>& GenericImage<P>::AllocateData(const Rect& rect, int numberOfChannels,
                                               ColorSpace::value_type colorSpace)
{
    const int64 width = std::abs(int64(rect.x1) - rect.x0), height = std::abs(int64(rect.y1) - rect.y0);
    if (!FitsInt(width) || !FitsInt(height))
        throw Error("GenericImage::AllocateData(): The image would be too large");
    return AllocateData(int(width), int(height), numberOfChannels, colorSpace);
}

template <typename P>
GenericImage<P>& GenericImage<P>::FreeData()
{
    const AutoLock lock(mutex);
    if (IsUnique())
        data->Deallocate();
    else if (data->channels != nullptr)
        Attach(NewBlock());
    ResetSelections();
    return *this;
}

template <typename P>
void GenericImage<P>::SetRGBWorkingSpace(const RGBColorSystem& rgbws)
{
    if (!IsShared())
        SetUnique().ImageColor::SetRGBWorkingSpace(rgbws);
}

template <typename P>
auto GenericImage<P>::NewChannels(int width, int height, int numberOfChannels) const -> ChannelTable<sample>
{
    const Geometry shape{width, height, numberOfChannels};
    return {Allocator().Heap(), shape.IsEmpty() ? 0 : numberOfChannels, shape.NumberOfPixels()};
}

template <typename P>
auto GenericImage<P>::TakeChannels() -> ChannelTable<sample>
{
    const AutoLock lock(mutex);
    if (!IsUnique())
        throw Error("GenericImage::ReleaseData(): Invalid operation for an aliased image");
    ChannelTable<sample> table = data->Release();
    ResetSelections();
    return table;
}

template <typename P>
auto GenericImage<P>::ReleaseData() -> sample**
{
    return TakeChannels().Release();
}

template <typename P>
GenericImage<P>& GenericImage<P>::ImportData(sample** table, int width, int height, int numberOfChannels,
                                             ColorSpace::value_type colorSpace)
{
    const AutoLock lock(mutex);
    if (!IsUnique() && IsShared())
        throw Error("GenericImage::ImportData(): Invalid operation for an aliased shared image");
    // The table of pixels that other images use too is theirs as well, so the test comes before the detach.
    if (table != data->channels) {
        if (!IsUnique())
            Attach(NewBlock());
        data->Deallocate();
        const Geometry shape{width, height, numberOfChannels};
        if (table != nullptr && !shape.IsEmpty()) {
            if (numberOfChannels < ColorSpace::NumberOfNominalChannels(colorSpace))
                throw Error("GenericImage::Data::Import(): Insufficient number of channels");
            data->Commit(table, shape, colorSpace);
        }
    }
    ResetSelections();
    return *this;
}

template <typename P>
GenericImage<P>& GenericImage<P>::ImportData(ChannelTable<sample> table, int width, int height,
                                             ColorSpace::value_type colorSpace)
{
    ImportData(table.Get(), width, height, table.Length(), colorSpace);
    if (!IsEmpty())
        table.Release();
    return *this;
}

#define OVL_INSTANTIATE(P) template class GenericImage<P>;
OVL_FOR_EACH_PIXEL_TYPE(OVL_INSTANTIATE)

} // namespace ovl
