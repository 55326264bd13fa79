#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace standin {

/// The pixels of an image file: grey or RGB, with or without alpha, in one plane for each channel.
class Raster {
public:
    using Planes = std::array<std::byte*, 4>;
    /// Gives the planes for a raster whose shape has been checked; they must outlive the raster.
    using PlaneSource = std::function<Planes(const Raster& shape)>;

    /// Leaves the samples unset. Throws `std::runtime_error` for a size or sample format that no window can hold.
    /// Without a `source`, the raster allocates its planes, one after the other.
    Raster(std::int64_t width, std::int64_t height, int channels, int bitsPerSample, bool isFloat,
           const PlaneSource& source = {});

    const int width, height, channels, bitsPerSample;
    const bool isFloat;

    bool IsColor() const { return channels >= 3; }
    bool HasAlpha() const { return channels % 2 == 0; }
    std::size_t SampleSize() const { return bitsPerSample / 8; }
    std::size_t PlaneSize() const { return SampleSize() * width * height; }
    std::size_t InterleavedRowSize() const { return SampleSize() * width * channels; }
    std::byte* Plane(int channel) const { return m_planes[channel]; }

    /// Stores `count` pixels from (x, y) on, which hold `channelCount` interleaved channels from `firstChannel` on.
    void SetPixels(const std::byte* pixels, int x, int y, int count, int firstChannel, int channelCount);
    void GetInterleavedRow(std::byte* pixels, int y) const;

private:
    std::unique_ptr<std::byte[]> m_samples;
    Planes m_planes = {};
};

/// Reads a TIFF or PNG file, told apart by content, into the planes from `source`. Throws `std::runtime_error` with a
/// message for the user; the planes may then hold part of the image.
Raster ReadImageFile(const std::filesystem::path& path, const Raster::PlaneSource& source = {});

/// Whether the extension names a format that `WriteImageFile` knows.
bool IsImageFileName(const std::filesystem::path& path);

/// Throws `std::runtime_error`, naming the file, unless `WriteImageFile` can put a file there: its folder exists and
/// may be written, and it is not itself a folder.
void RequireWritable(const std::filesystem::path& path);

/// Writes the format that the extension names. After a failure an existing file is as it was; after success it
/// has kept its permissions.
void WriteImageFile(const std::filesystem::path& path, const Raster& raster);

// The two formats.

Raster ReadTIFF(const char* path, const Raster::PlaneSource& source);
void WriteTIFF(const char* path, const Raster& raster);
Raster ReadPNG(const char* path, const Raster::PlaneSource& source);
void WritePNG(const char* path, const Raster& raster);

} // namespace standin
