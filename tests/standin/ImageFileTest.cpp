#include "standin/command/Raster.h"
#include "support/TemporaryFolder.h"

#include <numeric>
#include <random>
#include <tiffio.h>

namespace standin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

std::string_view Bytes(const Raster& raster)
{
    return {reinterpret_cast<const char*>(raster.Plane(0)), raster.PlaneSize() * raster.channels};
}

Raster Noise(int channels, int bitsPerSample, bool isFloat)
{
    Raster raster(37, 21, channels, bitsPerSample, isFloat);
    std::generate_n(raster.Plane(0), Bytes(raster).size(),
                    [random = std::mt19937()]() mutable { return std::byte(random()); });
    return raster;
}

class ImageFile : public testing::Test {
protected:
    ovl::TemporaryFolder folder;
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
            EXPECT_TRUE(Bytes(read) == Bytes(written)) << name << ", " << channels << " x " << bits;
        }
}

TEST_F(ImageFile, ReadsTiledPlanesInTheOtherByteOrder)
{
    TIFF* file = TIFFOpen((folder / "tiles").c_str(), "wb");
    const std::pair<int, int> fields[] = {{TIFFTAG_IMAGEWIDTH, 20},
                                          {TIFFTAG_IMAGELENGTH, 18},
                                          {TIFFTAG_TILEWIDTH, 16},
                                          {TIFFTAG_TILELENGTH, 16},
                                          {TIFFTAG_BITSPERSAMPLE, 16},
                                          {TIFFTAG_SAMPLESPERPIXEL, 3},
                                          {TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB},
                                          {TIFFTAG_PLANARCONFIG, PLANARCONFIG_SEPARATE},
                                          {TIFFTAG_COMPRESSION, COMPRESSION_LZW}};
    for (const auto& [tag, value] : fields)
        TIFFSetField(file, tag, value);
    for (int index = 0; index < 12; ++index) {
        std::vector<uint16_t> tile(256);
        std::iota(tile.begin(), tile.end(), 1000 * index);
        TIFFWriteEncodedTile(file, index, tile.data(), 512);
    }
    TIFFClose(file);

    const Raster raster = ReadImageFile(folder / "tiles");
    const auto sample = [&](int x, int y, int c) { return reinterpret_cast<uint16_t*>(raster.Plane(c))[20 * y + x]; };
    EXPECT_EQ(sample(3, 2, 0), 35);
    EXPECT_EQ(sample(17, 1, 1), 5017);
    EXPECT_EQ(sample(19, 17, 2), 11019);
}

TEST_F(ImageFile, EveryTruncationIsAnErrorThatNamesTheFile)
{
    for (const char* name : {"whole.tif", "whole.png"}) {
        WriteImageFile(folder / name, Noise(1, 8, false));
        const std::string bytes = folder.Read(name);
        for (size_t size = 0; size + 8 < bytes.size(); size += 7) {
            folder.Write("cut", bytes.substr(0, size));
            EXPECT_THAT([&] { ReadImageFile(folder / "cut"); }, ThrowsMessage<std::runtime_error>(HasSubstr("cut: ")))
                << name << " at " << size;
        }
    }
}

} // namespace
} // namespace standin
