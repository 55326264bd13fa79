/*
 * Allocates pixel memory from the host or the process, and forwards the queries and changes of a
 * linked image to the host. A non-null handle selects the host throughout, and the address of the
 * object identifies it as a user of the image. The constructors that link take one reference,
 * which the destructor gives back. Without a handle the getters answer with neutral values.
 */
#include "image/SharedPixelData.h"

#include "host/API.h"
#include "host/APIError.h"
#include "image/RGBColorSystem.h"

#include <cstdlib>
#include <sys/mman.h>

namespace ovl {

void* PixelHeap::Allocate(size_t bytes) const
{
    if (bytes == 0)
        return nullptr;
    // Faulting in a large channel by small pages takes longer than most operations on it.
    constexpr size_t hugePage = 2 << 20;
    // A block of 2 MiB or more starts on a huge page boundary, so that `madvise` can have it
    // backed by huge pages from its first byte. The result of that call is ignored, since the
    // block is usable either way.
    const bool isLarge = bytes >= hugePage;
    void* block = nullptr;
    if (isHost)
        block = API->Global.Allocate(bytes);
    else if (posix_memalign(&block, isLarge ? hugePage : 16, bytes) == 0 && isLarge)
        madvise(block, bytes, MADV_HUGEPAGE);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

bool PixelHeap::operator()(void* block) const noexcept
{
    // A null block counts as released without asking the host, just as `free` accepts null.
    if (isHost)
        return block == nullptr || API->Global.Deallocate(block);
    std::free(block);
    return true;
}

void PixelHeap::Deallocate(void* block) const
{
    if (!(*this)(block))
        ThrowRefusedDeallocation();
}

void PixelHeap::ThrowRefusedDeallocation()
{
    ThrowHostRefusal("Deallocate");
}

SharedPixelData::SharedPixelData(void* handle, int bitsPerSample, bool floatSample, bool complexSample) : handle(handle)
{
    // A null handle would otherwise pass for an object without a link, and pixels would silently
    // come from the process.
    if (handle == nullptr)
        throw APIError("SharedPixelData: Null shared image handle");
    if (complexSample)
        throw APIError("SharedPixelData: Shared complex images are not supported by this version of OVL");
    int32 hostBits = 0;
    abi::Bool hostFloat = false;
    OVL_CHECKED(SharedImage, GetImageFormat, handle, &hostBits, &hostFloat);
    if (hostBits != bitsPerSample || bool(hostFloat) != floatSample)
        throw APIError("SharedPixelData: Incompatible shared image format");
    // Attach last: when a constructor throws, the destructor does not run, and a reference taken
    // before the checks would be lost.
    Attach();
}

SharedPixelData::SharedPixelData(int width, int height, int numberOfChannels, int bitsPerSample, bool floatSample,
                                 int colorSpace)
    : handle(OVL_CHECKED(SharedImage, CreateImage, width, height, numberOfChannels, bitsPerSample, floatSample,
                         colorSpace, this))
{
}

SharedPixelData::~SharedPixelData()
{
    // Not checked, because an exception leaving a destructor ends the process.
    if (IsShared())
        API->SharedImage.DetachFromImage(handle, this);
}

bool SharedPixelData::IsOwner() const
{
    return IsShared() && API->SharedImage.GetImageOwner(handle) == this;
}

bool SharedPixelData::IsAliased() const
{
    uint32 count = 0;
    if (IsShared())
        OVL_CHECKED(SharedImage, GetImageRefCount, handle, &count);
    // A count of 1 is a sole user; without a link it stays 0, which is not aliased either.
    return count > 1;
}

void SharedPixelData::Attach()
{
    if (IsShared())
        OVL_CHECKED(SharedImage, AttachToImage, handle, this);
}

void SharedPixelData::Detach()
{
    if (IsShared())
        OVL_CHECKED(SharedImage, DetachFromImage, handle, this);
}

void** SharedPixelData::GetSharedData() const
{
    void** table = nullptr;
    if (IsShared())
        OVL_CHECKED(SharedImage, GetImagePixelData, handle, &table);
    return table;
}

void SharedPixelData::SetSharedData(void** table)
{
    if (IsShared())
        OVL_CHECKED(SharedImage, SetImagePixelData, handle, table);
}

void SharedPixelData::GetSharedGeometry(int& width, int& height, int& numberOfChannels) const
{
    // The host writes `int32`, hence the locals; their zeros are the answer without a link.
    int32 hostWidth = 0, hostHeight = 0, hostChannels = 0;
    if (IsShared())
        OVL_CHECKED(SharedImage, GetImageGeometry, handle, &hostWidth, &hostHeight, &hostChannels);
    width = hostWidth;
    height = hostHeight;
    numberOfChannels = hostChannels;
}

void SharedPixelData::SetSharedGeometry(int width, int height, int numberOfChannels)
{
    if (IsShared())
        OVL_CHECKED(SharedImage, SetImageGeometry, handle, width, height, numberOfChannels);
}

void SharedPixelData::GetSharedColor(ColorSpace::value_type& colorSpace, RGBColorSystem& rgbws) const
{
    if (!IsShared()) {
        colorSpace = ColorSpace::Unknown;
        rgbws = RGBColorSystem::sRGB();
        return;
    }
    int32 code = 0;
    abi::RGBWorkingSpace space{};
    OVL_CHECKED(SharedImage, GetImageColorSpace, handle, &code);
    OVL_CHECKED(SharedImage, GetImageRGBWS, handle, &space);
    colorSpace = ColorSpace::value_type(code);
    // If the constructor throws for invalid values, `colorSpace` has already been set but `rgbws`
    // has not been assigned.
    rgbws = RGBColorSystem(space.gamma, space.isSRGB, FVector(space.x, 3), FVector(space.y, 3), FVector(space.Y, 3));
}

void SharedPixelData::SetSharedColor(ColorSpace::value_type colorSpace, const RGBColorSystem&)
{
    if (IsShared())
        OVL_CHECKED(SharedImage, SetImageColorSpace, handle, colorSpace);
}

} // namespace ovl
