/*
 * Decodes a PNG file into the planes of a raster and encodes a raster as PNG, one interleaved row
 * at a time. A guard object owns the C stream and libpng's structures, and its `Run` turns the
 * jumps by which libpng reports failure into exceptions. Reading settles the sample layout, shapes
 * the raster from it and then fetches the rows; writing ends with a flush, so that a late disk
 * error still throws.
 */
#include "standin/command/File.h"
#include "standin/command/Raster.h"

#include <png.h>
#include <string>
#include <vector>

namespace standin {
namespace {

/// libpng's state for reading or writing one file.
class PNGFile {
public:
    PNGFile(const char* path, bool writing) : m_file(OpenFile(path, writing ? "wb" : "rb")), m_writing(writing)
    {
        const auto fail = [](png_structp png, const char* message) {
            *static_cast<std::string*>(png_get_error_ptr(png)) = message;
            png_longjmp(png, 1);
        };
        const auto create = writing ? png_create_write_struct : png_create_read_struct;
        // libpng keeps the address of `m_error`, so this object must stay where it is. The empty
        // function silences warnings.
        png = create(PNG_LIBPNG_VER_STRING, &m_error, fail, [](png_structp, const char*) {});
        info = png_create_info_struct(png);
        // `png_create_info_struct` gives null for a null `png`, so one test covers both
        // allocations.
        if (info == nullptr)
            throw std::bad_alloc();
        png_init_io(png, m_file.get());
    }
    ~PNGFile() { m_writing ? png_destroy_write_struct(&png, &info) : png_destroy_read_struct(&png, &info, nullptr); }

    /// Runs libpng calls and throws their failure. That leaves `calls` by `longjmp`, so they must own nothing.
    template <typename Calls>
    void Run(Calls calls)
    {
        if (setjmp(png_jmpbuf(png))) {
            // A stream error means that the system failed, not the data, so its reason replaces
            // libpng's message.
            if (std::ferror(m_file.get()))
                ThrowSystemError();
            throw std::runtime_error(m_writing ? m_error : "damaged or incomplete PNG file (" + m_error + ')');
        }
        calls();
    }

    void Flush() const
    {
        if (std::fflush(m_file.get()) != 0)
            ThrowSystemError();
    }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    File m_file;
    bool m_writing;
    std::string m_error;
};

} // namespace

Raster ReadPNG(const char* path, const Raster::PlaneSource& source)
{
    PNGFile file(path, false);
    int passes = 0;
    file.Run([&] {
        png_read_info(file.png, file.info);
        // Palettes become RGB, grey below 8 bits becomes 8, and a transparency chunk becomes an
        // alpha channel.
        png_set_expand(file.png);
        png_set_swap(file.png);
        passes = png_set_interlace_handling(file.png);
        // Makes the getters below report the converted layout: a palette image with transparency
        // has 4 channels, not 1.
        png_read_update_info(file.png, file.info);
    });
    // Built outside `Run`, since it owns memory and a jump would skip its destructor.
    Raster raster(png_get_image_width(file.png, file.info), png_get_image_height(file.png, file.info),
                  png_get_channels(file.png, file.info), png_get_bit_depth(file.png, file.info), false, source);

    std::vector<std::byte> row(raster.InterleavedRowSize());
    file.Run([&] {
        for (int pass = 0; pass < passes; ++pass)
            for (int y = 0; y < raster.height; ++y) {
                if (pass > 0) // a pass of an interlaced file fills in what the earlier ones left out
                    raster.GetInterleavedRow(row.data(), y);
                png_read_row(file.png, reinterpret_cast<png_bytep>(row.data()), nullptr);
                raster.SetPixels(row.data(), 0, y, raster.width, 0, raster.channels);
            }
        // Reads on to the end chunk, so a file cut off after its last row fails too.
        png_read_end(file.png, nullptr);
    });
    return raster;
}

void WritePNG(const char* path, const Raster& raster)
{
    if (raster.bitsPerSample > 16)
        throw std::runtime_error("PNG holds only 8- and 16-bit integer samples; "
                                 "write a .tif file, or use --sample Int16 without --replace");
    PNGFile file(path, true);
    std::vector<std::byte> row(raster.InterleavedRowSize());
    file.Run([&] {
        // RGB with alpha gives 2 | 4 = 6, plain grey 0.
        const int type = (raster.IsColor() ? PNG_COLOR_MASK_COLOR : 0) | (raster.HasAlpha() ? PNG_COLOR_MASK_ALPHA : 0);
        png_set_IHDR(file.png, file.info, raster.width, raster.height, raster.bitsPerSample, type, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(file.png, file.info);
        // Has to follow `png_write_info`, which sets the bit depth: libpng ignores this call
        // unless that is 16.
        png_set_swap(file.png);
        for (int y = 0; y < raster.height; ++y) {
            raster.GetInterleavedRow(row.data(), y);
            png_write_row(file.png, reinterpret_cast<png_bytep>(row.data()));
        }
        png_write_end(file.png, nullptr);
    });
    file.Flush();
}

} // namespace standin
