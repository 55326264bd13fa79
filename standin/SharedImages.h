#pragma once

#include "standin/Heap.h"

namespace standin {

inline constexpr RGBWorkingSpace sRGB = {2.2f,
                                         true,
                                         {0.648431f, 0.321152f, 0.155886f},
                                         {0.330856f, 0.597871f, 0.066044f},
                                         {0.222491f, 0.716888f, 0.060621f}};

/// The shape and sample type of an image.
struct ImageFormat {
    int32 width = 0, height = 0, numberOfChannels = 1;
    int32 bitsPerSample = 32;
    bool isFloat = true;
    int32 colorSpace = 0; ///< 0 is grey and 1 is RGB.

    size_t NumberOfPixels() const { return size_t(width) * size_t(height); }
    size_t BytesPerChannel() const { return NumberOfPixels() * size_t(bitsPerSample / 8); }
};

/// An image that the module can attach to. Its address is its handle, which is passed without a reference. The module
/// may replace the channel table, and then frees the old one itself. The current one goes with the last reference.
class SharedImage : public Object, public ImageFormat {
public:
    /// Black, or with `black` false, unset for a caller that is about to write every sample.
    SharedImage(Heap& heap, const ImageFormat& format, bool black = true);

    bool IsAlive() const override { return m_heldByHost || references > 0; }
    void OnReleased() override;

    /// Gives up the host's own reference, as when a window closes.
    void Release();

    /// The rows of a channel, one after another. `T` must be the sample type.
    template <typename T>
    T* Channel(int channel = 0) const
    {
        return static_cast<T*>(channels[channel]);
    }

    /// A sample of any type, normalised so that full scale is 1. Integers are rounded and saturate.
    double Sample(int x, int y, int channel = 0) const;
    void SetSample(int x, int y, int channel, double value);

    void** channels = nullptr; ///< Null when the image is empty.
    RGBWorkingSpace workingSpace = sRGB;

private:
    friend class SharedImages;

    bool HasSoundPixels() const;
    void FreePixels();

    Heap& m_heap;
    bool m_heldByHost = true;
    void* m_owner = nullptr;
    std::vector<void*> m_users;
};

/// The images that the host shares with the module. An image is used by one thread at a time.
class SharedImages : public Service {
public:
    explicit SharedImages(Host& host);

    /// A black image that the host holds until `SharedImage::Release`; unset without `black`. Throws `Refusal` for an
    /// impossible format.
    SharedImage& Create(const ImageFormat& format, bool black = true);

    /// Notes every image whose pixels are not live blocks of the right size, and every block that no image has.
    void Audit() override;

private:
    Host& m_host;
    Heap& m_heap;
    std::mutex m_mutex;
    std::vector<SharedImage*> m_images;
};

} // namespace standin
