/*
 * Keeps an image as one plane for each channel and moves it between memory and files. Reading
 * picks the decoder by the first four bytes, writing picks the encoder by the extension. A new
 * image goes to a temporary file that takes the destination's place by a rename once it is
 * complete, so a failure on the way leaves the old file alone. Failures pass through `ForFile`,
 * which adds the path for the user.
 */
#include "standin/command/Raster.h"

#include "standin/command/File.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {
namespace {

/// `memcpy` of one sample, with the sizes spelt out so that each becomes a single move.
inline void CopySample(std::byte* to, const std::byte* from, size_t size)
{
    // The raster's constructor admits only samples of 8, 16, 32 and 64 bits, so the default means
    // 8 bytes.
    switch (size) {
    case 1: std::memcpy(to, from, 1); break;
    case 2: std::memcpy(to, from, 2); break;
    case 4: std::memcpy(to, from, 4); break;
    default: std::memcpy(to, from, 8);
    }
}

std::string Extension(const std::filesystem::path& path)
{
    std::string extension = path.extension();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

/// Those of an existing file, or else those that a new one would get.
mode_t PermissionsFor(const std::filesystem::path& path)
{
    if (struct stat existing; stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 0777;
    // The mask can be read only by setting it, so it is put straight back. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

/// A new, empty file beside `destination`, removed again unless it has taken the destination's place.
class TemporaryFile {
public:
    // Lies in the destination's folder, so that the later rename stays within one file system.
    explicit TemporaryFile(const std::filesystem::path& destination) : m_path(destination.string() + ".XXXXXX")
    {
        const int descriptor = mkstemp(m_path.data());
        if (descriptor < 0)
            ThrowSystemError();
        close(descriptor);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    // After a successful rename the name is gone and this does nothing.
    ~TemporaryFile() { unlink(Path()); }

    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

/// Runs `action` and puts the file's name in front of its failure.
template <typename Action>
auto ForFile(const std::filesystem::path& path, Action action)
try {
    // `std::bad_alloc` is no `std::runtime_error` and needs a handler of its own; the caller gets
    // a `std::runtime_error` for both.
    return action();
} catch (const std::bad_alloc&) {
    throw std::runtime_error(path.string() + ": the image does not fit in memory");
} catch (const std::runtime_error& error) {
    throw std::runtime_error(path.string() + ": " + error.what());
}

} // namespace

Raster::Raster(std::int64_t width, std::int64_t height, int channels, int bitsPerSample, bool isFloat,
               const PlaneSource& source)
    : width(int(width)), height(int(height)), channels(channels), bitsPerSample(bitsPerSample), isFloat(isFloat)
{
    // Dividing keeps the test itself from overflowing, and the number of pixels then fits an
    // `int`: 65536 x 32768 is refused, as 2147483647 / 32768 is 65535.
    if (width < 1 || height < 1 || width > std::numeric_limits<int>::max() / height)
        throw std::runtime_error("unsupported size " + std::to_string(width) + " x " + std::to_string(height));
    if (channels < 1 || channels > 4)
        throw std::runtime_error("only grey and RGB images, with at most one alpha channel, are supported");
    // Leaves 8, 16 and 32 bits for integers, 32 and 64 for floating point.
    if (bitsPerSample != 32 && (isFloat ? bitsPerSample != 64 : bitsPerSample != 8 && bitsPerSample != 16))
        throw std::runtime_error("unsupported " + std::to_string(bitsPerSample) + "-bit samples");
    if (source) {
        m_planes = source(*this);
        return;
    }
    // Untouched, so that a damaged header that promises gigabytes costs nothing before the data run out.
    m_samples = std::make_unique_for_overwrite<std::byte[]>(PlaneSize() * channels);
    // For 10 x 10 RGB pixels of 8 bits the planes start at 0, 100 and 200; the unused fourth entry
    // stays null.
    for (int c = 0; c < channels; ++c)
        m_planes[c] = m_samples.get() + PlaneSize() * c;
}

// Nothing is checked here: the caller must keep x + count within the width and the channels within
// the raster. With 3 interleaved channels, channel 2 of pixel 1 is taken from sample 1 * 3 + 2 =
// 5.
void Raster::SetPixels(const std::byte* pixels, int x, int y, int count, int firstChannel, int channelCount)
{
    const size_t size = SampleSize();
    for (int c = 0; c < channelCount; ++c) {
        std::byte* row = Plane(firstChannel + c) + (size_t(y) * width + x) * size;
        for (size_t i = 0; i < size_t(count); ++i)
            CopySample(row + i * size, pixels + (i * channelCount + c) * size, size);
    }
}

void Raster::GetInterleavedRow(std::byte* pixels, int y) const
{
    const size_t size = SampleSize();
    for (int c = 0; c < channels; ++c) {
        const std::byte* row = Plane(c) + size_t(y) * width * size;
        for (size_t i = 0; i < size_t(width); ++i)
            CopySample(pixels + (i * channels + c) * size, row + i * size, size);
    }
}

Raster ReadImageFile(const std::filesystem::path& path, const Raster::PlaneSource& source)
{
    return ForFile(path, [&] {
        if (std::error_code ignored; is_fifo(path, ignored)) // Its first bytes could not be read a second time.
            throw std::runtime_error("a pipe cannot be read as an image file");
        char buffer[4];
        const File file = OpenFile(path.c_str(), "rb");
        // Covers only the bytes that were read, so a shorter file is not compared with what the
        // buffer held before.
        const std::string_view start(buffer, std::fread(buffer, 1, sizeof buffer, file.get()));
        if (std::ferror(file.get()))
            ThrowSystemError();
        if (start == "\x89PNG")
            return ReadPNG(path.c_str(), source);
        if (start.starts_with("II") || start.starts_with("MM"))
            return ReadTIFF(path.c_str(), source);
        throw std::runtime_error(start.empty() ? "the file is empty" : "neither a TIFF nor a PNG file");
    });
}

bool IsImageFileName(const std::filesystem::path& path)
{
    const std::string extension = Extension(path);
    return extension == ".tif" || extension == ".tiff" || extension == ".png";
}

void RequireWritable(const std::filesystem::path& path)
{
    ForFile(path, [&] {
        const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0)
            ThrowSystemError();
        // `stat` succeeded, so `errno` holds no reason and one is given.
        if (!S_ISDIR(status.st_mode))
            ThrowSystemError(ENOTDIR);
        // Creating and renaming a file need rights to its folder, not to the file.
        if (access(folder.c_str(), W_OK | X_OK) != 0)
            ThrowSystemError();
        if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            ThrowSystemError(EISDIR);
    });
}

void WriteImageFile(const std::filesystem::path& path, const Raster& raster)
{
    ForFile(path, [&] {
        // Removed on leaving the lambda, be it after the rename or by an exception. Every
        // extension but `.png` gets TIFF.
        const TemporaryFile file(path);
        (Extension(path) == ".png" ? WritePNG : WriteTIFF)(file.Path(), raster);
        // `mkstemp` grants access to the owner alone. This must come before the rename, while
        // `path` still names the old file whose permissions are wanted.
        chmod(file.Path(), PermissionsFor(path)); // A file system without permissions may refuse.
        if (std::rename(file.Path(), path.c_str()) != 0)
            ThrowSystemError();
    });
}

} // namespace standin
