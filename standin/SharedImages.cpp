/*
 * Implements images whose channel table and channels are separate blocks of the host's heap, so
 * that a module can work on them directly. An image lives while the host holds it or references
 * remain; both `Release` and `DetachFromImage` end in `OnReleased`, which frees the pixels once
 * neither is left. As a module can change the geometry and the table independently,
 * `HasSoundPixels` compares the two before pixels are freed and again in the audit. `Audit` then
 * balances the heap's blocks against those that the images account for.
 */
#include "standin/SharedImages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace standin {
namespace {

/// Calls `visit(sample, fullScale)` with a reference to one sample of whatever type the image has.
template <typename Visitor>
void VisitSample(const SharedImage& image, int x, int y, int channel, Visitor visit)
{
    // The argument is a dummy that selects `T`. Full scale is the largest integer, such as 255 for
    // uint8, or 1 for a floating type.
    const auto as = [&]<typename T>(T) {
        visit(image.Channel<T>(channel)[size_t(y) * image.width + x],
              std::is_integral_v<T> ? double(std::numeric_limits<T>::max()) : 1.0);
    };
    if (image.isFloat)
        return image.bitsPerSample == 32 ? as(float()) : as(double());
    // The last branch takes any other width as uint32, which is right only because `IsPossible`
    // admits no integer format but 8, 16 and 32 bits.
    return image.bitsPerSample == 8 ? as(uint8()) : image.bitsPerSample == 16 ? as(uint16()) : as(uint32());
}

bool IsPossible(const ImageFormat& format)
{
    const int bits = format.bitsPerSample;
    // 32 bits suit both kinds of sample. The signs are tested before the pixel count, where a
    // negative side would turn into a huge size_t. The bound leaves room for 8 bytes per pixel, so
    // `BytesPerChannel` cannot overflow. Zero sides pass and give an empty image.
    return (bits == 32 || (format.isFloat ? bits == 64 : bits == 8 || bits == 16)) &&
           std::min({format.width, format.height, format.numberOfChannels}) >= 0 &&
           format.NumberOfPixels() <= PTRDIFF_MAX / sizeof(double);
}

} // namespace

SharedImage::SharedImage(Heap& heap, const ImageFormat& format, bool black)
    : Object("Image"), ImageFormat(format), m_heap(heap)
{
    // An image of 0 x 100 becomes 0 x 0 with no channels, the only shape that `HasSoundPixels`
    // accepts with a null table.
    if (NumberOfPixels() == 0 || numberOfChannels == 0) {
        width = height = numberOfChannels = colorSpace = 0;
        return;
    }
    channels = static_cast<void**>(heap.Allocate(numberOfChannels * sizeof(void*)));
    // If a later allocation is refused, `FreePixels` walks the whole table, so entries not yet
    // reached must be null and not unset.
    std::fill_n(channels, numberOfChannels, nullptr);
    try {
        for (int c = 0; c < numberOfChannels; ++c)
            channels[c] = heap.Allocate(BytesPerChannel());
        // Zero bytes mean 0 in the integer and floating sample types alike. Clearing waits until
        // every channel has been allocated.
        for (int c = 0; black && c < numberOfChannels; ++c)
            std::memset(channels[c], 0, BytesPerChannel());
    } catch (Refusal) {
        // A constructor that throws gets no destructor call, so the blocks obtained so far are
        // returned here.
        FreePixels();
        throw;
    }
}

bool SharedImage::HasSoundPixels() const
{
    if (channels == nullptr)
        return width == 0 && height == 0 && numberOfChannels == 0;
    // The table's own size is tested first, so that the walk over its entries stays inside the
    // block. With 64-bit pointers, three channels of 10 x 10 32-bit samples need a table of 24
    // bytes and 400 bytes per channel; larger blocks pass too.
    return m_heap.SizeOf(channels) >= numberOfChannels * sizeof(void*) &&
           std::all_of(channels, channels + numberOfChannels,
                       [&](void* channel) { return m_heap.SizeOf(channel) >= BytesPerChannel(); });
}

void SharedImage::FreePixels()
{
    // The loop needs the old channel count, so the geometry is reset only afterwards.
    for (int c = 0; channels != nullptr && c < numberOfChannels; ++c)
        m_heap.Free(channels[c]);
    m_heap.Free(std::exchange(channels, nullptr));
    width = height = numberOfChannels = 0;
}

void SharedImage::OnReleased()
{
    // Unsound pixels stay for the audit to find.
    if (!IsAlive() && HasSoundPixels())
        FreePixels();
}

void SharedImage::Release()
{
    m_heldByHost = false;
    OnReleased();
}

double SharedImage::Sample(int x, int y, int channel) const
{
    double value = 0;
    // An 8-bit sample of 51 gives 51 / 255 = 0.2.
    VisitSample(*this, x, y, channel, [&](auto sample, double fullScale) { value = sample / fullScale; });
    return value;
}

void SharedImage::SetSample(int x, int y, int channel, double value)
{
    VisitSample(*this, x, y, channel, [&]<typename T>(T& sample, double fullScale) {
        // Floating samples are stored unclamped. For integers `fmax` turns NaN into 0, and 0.5 in
        // 8 bits is 127.5, which `rint` takes to 128 in the default rounding mode.
        sample = T(isFloat ? value : std::rint(std::fmin(std::fmax(value, 0), 1) * fullScale));
    });
}

SharedImages::SharedImages(Host& host) : m_host(host), m_heap(host.Get<Heap>())
{
    auto& api = host.api.SharedImage;
    const auto find = [&host](ImageHandle handle) -> SharedImage& { return host.Find<SharedImage>(handle); };
    // A user that attaches twice is listed twice and has to detach twice.
    const auto attach = [](SharedImage& image, void* user) {
        image.m_users.push_back(user);
        return image.Lend();
    };

    api.CreateImage = [=, this](int32 width, int32 height, int32 channels, int32 bitsPerSample, Bool isFloat,
                                int32 colorSpace, void* owner) {
        SharedImage& image = Create({width, height, channels, bitsPerSample, isFloat != 0, colorSpace});
        // Dropping the host's hold directly, not through `Release`, keeps the pixels from being
        // freed before the owner is attached below.
        image.m_heldByHost = false;
        image.m_owner = owner;
        return attach(image, owner);
    };
    api.GetImageOwner = [=](ImageHandle handle) { return find(handle).m_owner; };
    api.GetImageRefCount = [=](ImageHandle handle, uint32* count) {
        // The host's own hold counts as one more reference.
        const SharedImage& image = find(handle);
        *count = uint32(image.references + image.m_heldByHost);
        return true;
    };
    api.AttachToImage = [=](ImageHandle handle, void* user) { return attach(find(handle), user) != nullptr; };
    api.DetachFromImage = [=, &host](ImageHandle handle, void* user) {
        SharedImage& image = find(handle);
        const auto found = std::find(image.m_users.begin(), image.m_users.end(), user);
        if (found == image.m_users.end())
            host.Reject("a user that is not attached");
        image.m_users.erase(found);
        // Reaching zero does not free the pixels while the host still holds the image, because
        // `OnReleased` asks `IsAlive`.
        if (--image.references == 0)
            image.OnReleased();
        return true;
    };

    api.GetImageFormat = [=](ImageHandle handle, int32* bitsPerSample, Bool* isFloat) {
        const SharedImage& image = find(handle);
        *bitsPerSample = image.bitsPerSample;
        *isFloat = image.isFloat;
        return true;
    };
    api.GetImageGeometry = [=](ImageHandle handle, int32* width, int32* height, int32* numberOfChannels) {
        const SharedImage& image = find(handle);
        *width = image.width;
        *height = image.height;
        *numberOfChannels = image.numberOfChannels;
        return true;
    };
    // Only the numbers change here. The module has to supply blocks that fit the new shape, or
    // `HasSoundPixels` will fail.
    api.SetImageGeometry = [=](ImageHandle handle, int32 width, int32 height, int32 numberOfChannels) {
        SharedImage& image = find(handle);
        image.width = width;
        image.height = height;
        image.numberOfChannels = numberOfChannels;
        return true;
    };
    api.GetImageColorSpace = [=](ImageHandle handle, int32* colorSpace) {
        *colorSpace = find(handle).colorSpace;
        return true;
    };
    api.SetImageColorSpace = [=](ImageHandle handle, int32 colorSpace) {
        find(handle).colorSpace = colorSpace;
        return true;
    };
    api.GetImageRGBWS = [=](ImageHandle handle, RGBWorkingSpace* space) {
        *space = find(handle).workingSpace;
        return true;
    };
    api.GetImagePixelData = [=](ImageHandle handle, void*** table) {
        *table = find(handle).channels;
        return true;
    };
    api.SetImagePixelData = [=, this](ImageHandle handle, void** table) {
        // Null is accepted and leaves the image without a table. Only the table is checked here;
        // its channels are examined later by `HasSoundPixels`.
        if (table != nullptr && m_heap.SizeOf(table) == 0)
            m_host.Reject("a table that is not the host's memory");
        find(handle).channels = table;
        return true;
    };
}

SharedImage& SharedImages::Create(const ImageFormat& format, bool black)
{
    if (!IsPossible(format))
        throw Refusal();
    SharedImage& image = m_host.Create<SharedImage>(m_heap, format, black);
    // The mutex guards only the list, so creating the image and clearing its pixels happen outside
    // it.
    const std::lock_guard lock(m_mutex);
    return *m_images.emplace_back(&image);
}

void SharedImages::Audit()
{
    size_t blocks = 0;
    // A sound image with three channels accounts for four blocks, the table included, and an empty
    // one for none. An unsound image adds nothing, so any blocks it still has also show up as a
    // difference below.
    for (const SharedImage* image : m_images)
        if (!image->HasSoundPixels())
            m_host.NoteFault("an image whose pixels are freed, foreign or too few");
        else if (image->channels != nullptr)
            blocks += 1 + image->numberOfChannels;
    if (blocks != m_heap.NumberOfBlocks())
        m_host.NoteFault(std::to_string(m_heap.NumberOfBlocks()) + " block(s) of the host's memory are in use, " +
                         std::to_string(blocks) + " of them by images");
}

} // namespace standin
