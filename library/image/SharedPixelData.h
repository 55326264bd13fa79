#pragma once

#include "image/ChannelTable.h"
#include "image/ColorSpace.h"

namespace ovl {

class RGBColorSystem;

/// The link of a block of pixels to an image of the host, and so the source of its memory. Without a link the memory
/// is the process's own, the setters do nothing and nothing calls the host.
///
/// The host knows its users by the address of this object. Every refused host call throws `APIFunctionError`.
class SharedPixelData {
public:
    SharedPixelData() = default;

    /// Attaches to a host image. Throws `APIError` for a null handle, complex samples or another format.
    SharedPixelData(void* handle, int bitsPerSample, bool floatSample, bool complexSample);

    /// Creates a host image and owns it.
    SharedPixelData(int width, int height, int numberOfChannels, int bitsPerSample, bool floatSample, int colorSpace);

    SharedPixelData(const SharedPixelData&) = delete;
    SharedPixelData& operator=(const SharedPixelData&) = delete;

    /// Detaches, and ignores a refusal.
    virtual ~SharedPixelData();

    void* Handle() const { return handle; }
    bool IsShared() const { return handle != nullptr; }
    bool IsOwner() const;
    /// Whether the host image has more than one reference.
    bool IsAliased() const;

    /// One reference more or less. The handle stays.
    void Attach();
    void Detach();

    PixelHeap Heap() const { return {IsShared()}; }
    void* Allocate(size_t bytes) const { return Heap().Allocate(bytes); }
    void Deallocate(void* block) const { Heap().Deallocate(block); }

    /// The channel table; null without a link. The host takes a table as it is and frees nothing.
    void** GetSharedData() const;
    void SetSharedData(void** table);

    /// All 0 without a link.
    void GetSharedGeometry(int& width, int& height, int& numberOfChannels) const;
    void SetSharedGeometry(int width, int height, int numberOfChannels);

    /// `ColorSpace::Unknown` and sRGB without a link. Throws `Error` when the host's working space is not valid.
    void GetSharedColor(ColorSpace::value_type& colorSpace, RGBColorSystem& rgbws) const;
    /// Sets the colour space only: the host keeps its working space.
    void SetSharedColor(ColorSpace::value_type colorSpace, const RGBColorSystem& rgbws);

private:
    void* const handle = nullptr;
};

/// The link of an image of pixel type `P`.
template <typename P>
class PixelAllocator : public SharedPixelData {
public:
    PixelAllocator() = default;
    explicit PixelAllocator(void* handle) : SharedPixelData(handle, P::bitsPerSample, P::isFloat, P::isComplex) {}
};

} // namespace ovl
