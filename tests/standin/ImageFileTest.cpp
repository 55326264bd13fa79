/*
 * Checks the reading and writing of image files, by round trips through WriteImageFile and
 * ReadImageFile and by files built directly with libtiff, libpng or from raw bytes. In the tiled,
 * stripped and interlaced files a sample's value follows from its position, so a misplaced block
 * shows up. Other tests cover permissions and cut or incomplete data, which must raise a
 * std::runtime_error.
 */
#include "standin/command/File.h"
#include "standin/command/Raster.h"
#include "support/TemporaryFolder.h"

#include <numeric>
#include <png.h>
#include <random>
#include <tiffio.h>

namespace standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Views all planes as one run of bytes from plane 0, which relies on the planes lying one after
// another in memory. The view owns nothing, so the raster must outlive it.
std::string_view Bytes(const Raster& raster)
{
    return {reinterpret_cast<const char*>(raster.Plane(0)), raster.PlaneSize() * raster.channels};
}

Raster Noise(int channels, int bitsPerSample, bool isFloat)
{
    Raster raster(37, 21, channels, bitsPerSample, isFloat);
    // The generator starts from its default seed, so the same sequence of bytes comes back on each
    // call and a failure can be repeated.
    std::generate_n(raster.Plane(0), Bytes(raster).size(),
                    [random = std::mt19937()]() mutable { return std::byte(random()); });
    return raster;
}

class ImageFile : public testing::Test {
protected:
    ovl::TemporaryFolder folder;

    /// A TIFF file opened for writing, with these tags set.
    TIFF* NewTIFF(const char* name, std::initializer_list<std::pair<int, int>> fields) const
    {
        // In TIFFOpen's mode, b asks for big-endian data rather than binary access, so a
        // little-endian machine writes swapped samples. The caller has to end with TIFFClose,
        // which writes out the directory.
        TIFF* file = TIFFOpen((folder / name).c_str(), "wb");
        for (const auto& [tag, value] : fields)
            TIFFSetField(file, tag, value);
        return file;
    }
};

TEST_F(ImageFile, EveryFormatSurvivesTheTrip)
{
    const std::tuple<const char*, int, bool> formats[] = {
        {"a.tif", 8, false}, {"a.tif", 16, false}, {"a.TIFF", 32, false}, {"a.tif", 32, true},
        {"a.tif", 64, true}, {"a.png", 8, false},  {"a.png", 16, false}};
    for (const auto& [name, bits, isFloat] : formats)
        for (int channels = 1; channels <= 4; ++channels) {
            const Raster written = Noise(channels, bits, isFloat);
            WriteImageFile(folder / name, written);
            const Raster read = ReadImageFile(folder / name);
            EXPECT_EQ(std::tie(read.width, read.channels, read.isFloat), std::tie(written.width, channels, isFloat));
            // Random bits can form a NaN, which is unequal even to itself, so samples are compared
            // as bytes.
            EXPECT_TRUE(Bytes(read) == Bytes(written)) << name << ", " << channels << " x " << bits;
        }
}

TEST_F(ImageFile, ReadsTiledPlanesInTheOtherByteOrder)
{
    TIFF* file = NewTIFF("tiles", {{TIFFTAG_IMAGEWIDTH, 20},
                                   {TIFFTAG_IMAGELENGTH, 18},
                                   {TIFFTAG_TILEWIDTH, 16},
                                   {TIFFTAG_TILELENGTH, 16},
                                   {TIFFTAG_BITSPERSAMPLE, 16},
                                   {TIFFTAG_SAMPLESPERPIXEL, 3},
                                   {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
                                   {TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE},
                                   {TIFFTAG_COMPRESSION, COMPRESSION_LZW}});
    // Tiles of 16 x 16 cover 20 x 18 pixels as 2 x 2, so each of the 3 planes takes 4 and plane c
    // starts at tile 4 c.
    for (int index = 0; index < 12; ++index) {
        std::vector<uint16_t> tile(256);
        std::iota(tile.begin(), tile.end(), 1000 * index);
        TIFFWriteEncodedTile(file, index, tile.data(), 512);
    }
    TIFFClose(file);

    const Raster raster = ReadImageFile(folder / "tiles");
    const auto sample = [&](int x, int y, int c) { return reinterpret_cast<uint16_t*>(raster.Plane(c))[20 * y + x]; };
    EXPECT_EQ(sample(3, 2, 0), 35);
    // Column 17 lies in the second tile of plane 1, index 4 + 1 = 5, at column 1 of row 1: 5000 +
    // 16 + 1.
    EXPECT_EQ(sample(17, 1, 1), 5017);
    EXPECT_EQ(sample(19, 17, 2), 11019);
}

TEST_F(ImageFile, ReadsStripsOfPlanesWithAShortLastOne)
{
    TIFF* file = NewTIFF("strips", {{TIFFTAG_IMAGEWIDTH, 20},
                                    {TIFFTAG_IMAGELENGTH, 10},
                                    {TIFFTAG_ROWSPERSTRIP, 4},
                                    {TIFFTAG_BITSPERSAMPLE, 16},
                                    {TIFFTAG_SAMPLESPERPIXEL, 3},
                                    {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
                                    {TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE}});
    // Each sample is 1000 times its channel plus its place in the plane.
    for (int channel = 0; channel < 3; ++channel)
        for (int y = 0; y < 10; y += 4) {
            // Ten rows at 4 per strip give strips of 4, 4 and 2 rows, so the one at y = 8 holds 40
            // samples.
            std::vector<uint16_t> strip(20 * std::min(4, 10 - y));
            std::iota(strip.begin(), strip.end(), 1000 * channel + 20 * y);
            // Strips are numbered on through the planes, 3 to each: channel 2 at y = 8 is strip 8.
            // The size is in bytes, 2 per sample.
            TIFFWriteEncodedStrip(file, 3 * channel + y / 4, strip.data(), tmsize_t(2 * strip.size()));
        }
    TIFFClose(file);

    const Raster raster = ReadImageFile(folder / "strips");
    for (int channel = 0; channel < 3; ++channel)
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(reinterpret_cast<uint16_t*>(raster.Plane(channel))[i], 1000 * channel + i) << channel;
}

TEST_F(ImageFile, ReadsInterlacedPNGWithTheHighByteFirst)
{
    // Each sample is 256 times its row plus its column.
    std::array<std::array<png_byte, 2 * 9>, 9> rows;
    std::array<png_bytep, 9> starts;
    for (int y = 0; y < 9; ++y) {
        starts[y] = rows[y].data();
        for (int x = 0; x < 9; ++x)
            rows[y][2 * x] = y, rows[y][2 * x + 1] = x;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_IHDR(png, info, 9, 9, 16, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_ADAM7, 0, 0);
    // libpng keeps these row pointers without copying the pixels, so rows and starts must live
    // until png_write_png is done.
    png_set_rows(png, info, starts.data());
    {
        const File file = OpenFile((folder / "interlaced").c_str(), "wb");
        png_init_io(png, file.get());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    png_destroy_write_struct(&png, &info);

    const Raster raster = ReadImageFile(folder / "interlaced");
    for (int i = 0; i < 9 * 9; ++i)
        ASSERT_EQ(reinterpret_cast<uint16_t*>(raster.Plane(0))[i], i / 9 * 256 + i % 9);
}

TEST_F(ImageFile, APrivateFileStaysPrivate)
{
    using std::filesystem::perms;
    folder.Write("a.png", "");
    // Without owner write permission an ordinary user cannot open this file for writing, yet
    // WriteImageFile has to succeed and keep the mode as it was.
    permissions(folder / "a.png", perms::owner_read | perms::group_read);
    WriteImageFile(folder / "a.png", Noise(1, 8, false));
    EXPECT_EQ(status(folder / "a.png").permissions(), perms::owner_read | perms::group_read);
}

TEST_F(ImageFile, EveryTruncationIsAnErrorThatNamesTheFile)
{
    for (const char* name : {"whole.tif", "whole.png"}) {
        WriteImageFile(folder / name, Noise(1, 8, false));
        const std::string bytes = folder.Read(name);
        // Each cut removes at least 9 bytes, and the first leaves an empty file. For 100 bytes the
        // sizes run 0, 7, 14 up to 91.
        for (size_t size = 0; size + 8 < bytes.size(); size += 7) {
            folder.Write("cut", bytes.substr(0, size));
            EXPECT_THAT([&] { ReadImageFile(folder / "cut"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cut: ")))
                << name << " at " << size;
        }
    }
}

TEST_F(ImageFile, DataThatCoverOnlyPartOfAStripAreAnError)
{
    // The directory says 4608 x 5 pixels, and its one strip is a WebP picture of 18 x 5.
    const std::string hex =
        "49492a004e000000524946463e000000574542505650382032000000f002009d012a120005003e91389747a5a3222130"
        "0800b012096700b4e830d60000fef6c4509d164ef495e228cc10a24b40000c0000010300010000000012000001010300"
        "01000000050000000201030003000000e4000000030103000100000051c3000006010300010000000200000011010400"
        "010000000800000012010300010000000100000015010300010000000300000016010300010000000500000017010400"
        "01000000460000001c01030001000000010000005301030003000000ea00000000000000080008000800010001000100";
    std::string bytes;
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    folder.Write("narrow", bytes);
    EXPECT_THAT([&] { ReadImageFile(folder / "narrow"); }, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));

    // No value of a whole strip's last byte looks like that.
    const Raster written(1, 1, 1, 8, false);
    // The only sample of a 1 x 1 image is also the last byte of its strip. A reader that took one
    // fixed byte value there as a sign of absent data would fail at that value.
    for (int value = 0; value < 256; ++value) {
        *written.Plane(0) = std::byte(value);
        WriteImageFile(folder / "one.tif", written);
        EXPECT_EQ(*ReadImageFile(folder / "one.tif").Plane(0), std::byte(value));
    }
}

} // namespace
} // namespace standin
