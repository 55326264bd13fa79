/*
 * Decodes strips or tiles of a TIFF file into the planes of a raster, and writes a raster as
 * uncompressed strips. A guard object owns the libtiff handle, keeps the last error message and
 * throws it from `Check`, through which the results of reading and writing blocks pass. The reader
 * checks the format and the block sizes before it touches pixels, because its loops and buffer
 * offsets depend on them. The writer sets its tags before the first strip and flushes at the end.
 */
#include "standin/command/File.h"
#include "standin/command/Raster.h"

#include <algorithm>
#include <string>
#include <tiffio.h>
#include <vector>

namespace standin {
namespace {

/// An open TIFF file that turns libtiff's failures into exceptions and keeps its warnings quiet.
class TIFFFile {
public:
    TIFFFile(const char* path, const char* mode) : m_writing(mode[0] == 'w')
    {
        // libtiff copies the handlers on opening, so the options may go at the end of this
        // constructor.
        const std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
        TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepMessage, &m_error);
        // With no string to fill, the handler drops the warning, yet its result of 1 still keeps
        // libtiff's global handler from printing it.
        TIFFOpenOptionsSetWarningHandlerExtR(options.get(), KeepMessage, nullptr);
        m_file.reset(TIFFOpenExt(path, mode, options.get()));
        Check(m_file != nullptr);
    }

    operator TIFF*() const { return m_file.get(); }

    void Check(bool succeeded) const
    {
        if (!succeeded && m_writing)
            ThrowSystemError(); // libtiff's own message does not tell why a write failed.
        if (!succeeded)
            throw std::runtime_error("damaged or incomplete TIFF file" + m_error);
    }

    // `T` must be the type that libtiff stores for the tag, as it writes through a bare pointer. A
    // tag with neither value nor default leaves `absent`: a missing width gives 0, which the
    // raster refuses.
    template <typename T>
    T Field(uint32_t tag, T absent = 0) const
    {
        TIFFGetFieldDefaulted(*this, tag, &absent);
        return absent;
    }

private:
    // A later message replaces an earlier one, and text beyond 255 characters is cut.
    static int KeepMessage(TIFF*, void* message, const char*, const char* format, va_list arguments)
    {
        char text[256];
        if (message != nullptr && std::vsnprintf(text, sizeof text, format, arguments) > 0)
            *static_cast<std::string*>(message) = std::string(" (") + text + ')';
        return 1;
    }

    bool m_writing;
    std::string m_error;
    // Declared last and so closed first, while `m_error` can still receive a message.
    std::unique_ptr<TIFF, void (*)(TIFF*)> m_file{nullptr, TIFFClose};
};

} // namespace

Raster ReadTIFF(const char* path, const Raster::PlaneSource& source)
{
    // `m` turns memory mapping off, so that a file that shrinks meanwhile gives a read error and
    // not a signal.
    const TIFFFile file(path, "rm");
    const auto format = file.Field<uint16_t>(TIFFTAG_SAMPLEFORMAT);
    if (format != SAMPLEFORMAT_UINT && format != SAMPLEFORMAT_IEEEFP)
        throw std::runtime_error("only unsigned integer and floating-point samples are supported");
    Raster raster(file.Field<uint32_t>(TIFFTAG_IMAGEWIDTH), file.Field<uint32_t>(TIFFTAG_IMAGELENGTH),
                  file.Field<uint16_t>(TIFFTAG_SAMPLESPERPIXEL), file.Field<uint16_t>(TIFFTAG_BITSPERSAMPLE),
                  format == SAMPLEFORMAT_IEEEFP, source);
    const uint16_t photometric = raster.IsColor() ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    // A file without this tag passes, since the expected value is also the fallback. CMYK has 4
    // channels but another photometric value, and is refused.
    if (file.Field(TIFFTAG_PHOTOMETRIC, photometric) != photometric)
        throw std::runtime_error("only grey images with black at 0, and RGB images, are supported");

    // A strip is read as a tile of the image's width.
    const bool tiled = TIFFIsTiled(file);
    const int64_t blockWidth = tiled ? file.Field<uint32_t>(TIFFTAG_TILEWIDTH) : raster.width;
    // Rows per strip may be as many as 4294967295, hence 64 bits for the sizes and for the loops
    // that step by them.
    const int64_t blockHeight = file.Field<uint32_t>(tiled ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP);
    const int blockChannels = file.Field<uint16_t>(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_SEPARATE ? 1 : raster.channels;
    // A tile 256 wide with 3 channels of 16 bits has rows of 256 * 3 * 2 = 1536 bytes.
    const tmsize_t rowSize = blockWidth * blockChannels * tmsize_t(raster.SampleSize());
    const tmsize_t blockSize = tiled ? TIFFTileSize(file) : TIFFStripSize(file);
    // A zero would make the loops below endless or divide by zero.
    file.Check(blockWidth > 0 && blockHeight > 0 && blockSize > 0);
    const auto block = std::make_unique_for_overwrite<std::byte[]>(blockSize);
    const auto readBlock = tiled ? TIFFReadEncodedTile : TIFFReadEncodedStrip;

    // Some decoders report success for data that cover only part of a block, which shows in its last byte.
    const auto readsWhole = [&](uint32_t index, std::byte* to, tmsize_t room, tmsize_t size) {
        // One mark would not do, since the data may really end in 0xA5. In that case the second
        // round sees 0x5A overwritten and accepts the block; a byte that keeps both marks was
        // never written.
        for (const std::byte mark : {std::byte(0xA5), std::byte(0x5A)}) {
            to[size - 1] = mark;
            if (readBlock(file, index, to, room) < size)
                return false;
            if (to[size - 1] != mark)
                return true;
        }
        return false;
    };

    // The strips of one channel are decoded straight into its plane; other blocks go through `block`.
    const bool intoPlane = !tiled && blockChannels == 1;
    // Blocks are numbered from left to right, then downwards, then channel by channel, which fixes
    // the nesting of the loops. With separate channels of 2 strips each, channel 1 starts at index
    // 2.
    uint32_t index = 0;
    for (int channel = 0; channel < raster.channels; channel += blockChannels)
        for (int64_t y = 0; y < raster.height; y += blockHeight)
            for (int64_t x = 0; x < raster.width; x += blockWidth) {
                const int64_t rows = std::min(blockHeight, raster.height - y);
                // Tiles at the edge are padded: in an image 300 wide, the second tile of 256 has
                // only 44 columns to keep.
                const int columns = int(std::min(blockWidth, raster.width - x));
                // The header's block size must hold the rows about to be taken from it, or the
                // copying would run past `block`.
                file.Check(blockSize / rowSize >= rows);
                if (intoPlane) {
                    // The room ends with the strip's last row, so the decoder cannot write beyond
                    // the plane.
                    file.Check(
                        readsWhole(index++, raster.Plane(channel) + y * rowSize, rows * rowSize, rows * rowSize));
                    continue;
                }
                file.Check(readsWhole(index++, block.get(), blockSize, rows * rowSize));
                for (int row = 0; row < rows; ++row)
                    raster.SetPixels(&block[row * rowSize], int(x), int(y + row), columns, channel, blockChannels);
            }
    return raster;
}

void WriteTIFF(const char* path, const Raster& raster)
{
    // Classic TIFF has 32-bit offsets. The limit stays 256 MiB below 4 GiB, which leaves room for
    // the tags and strip tables; `w8` writes BigTIFF.
    const bool needsLongOffsets = raster.PlaneSize() * raster.channels > 0xF0000000;
    const TIFFFile file(path, needsLongOffsets ? "w8" : "w");
    TIFFSetField(file, TIFFTAG_IMAGEWIDTH, raster.width);
    TIFFSetField(file, TIFFTAG_IMAGELENGTH, raster.height);
    TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, raster.channels);
    TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, raster.bitsPerSample);
    TIFFSetField(file, TIFFTAG_SAMPLEFORMAT, raster.isFloat ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
    TIFFSetField(file, TIFFTAG_PHOTOMETRIC, raster.IsColor() ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // libtiff derives this from the row size, so the tags above must be set first.
    const uint32_t rowsPerStrip = TIFFDefaultStripSize(file, 0);
    TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
    if (const uint16_t alpha = EXTRASAMPLE_UNASSALPHA; raster.HasAlpha())
        TIFFSetField(file, TIFFTAG_EXTRASAMPLES, 1, &alpha);

    // A grey image is written from its plane. Uncompressed, in this machine's byte order, libtiff leaves it unchanged.
    const size_t rowSize = raster.InterleavedRowSize();
    std::vector<std::byte> strip(raster.channels == 1 ? 0 : rowsPerStrip * rowSize);
    uint32_t index = 0;
    for (int64_t y = 0; y < raster.height; y += rowsPerStrip) {
        // With 100 rows in strips of 32, the fourth strip has only 4.
        const int64_t rows = std::min<int64_t>(rowsPerStrip, raster.height - y);
        std::byte* data = raster.Plane(0) + y * rowSize;
        if (raster.channels > 1) {
            for (int row = 0; row < rows; ++row)
                raster.GetInterleavedRow(&strip[row * rowSize], int(y + row));
            data = strip.data();
        }
        file.Check(TIFFWriteEncodedStrip(file, index++, data, tmsize_t(rows * rowSize)) == tmsize_t(rows * rowSize));
    }
    // Writes out what is still pending, as closing the file reports no failure.
    file.Check(TIFFFlush(file) == 1);
}

} // namespace standin
