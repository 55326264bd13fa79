/*
 * Moves a window's keywords, colour working space, resolution and file details between the
 * library's types and the host's plain records and buffers. Each reader lets the host fill local
 * storage or a text and then converts it; each writer builds a temporary record or pointer list
 * that lives just for the call. Working spaces go through one pair of conversion functions, shared
 * by the window's own space and the global one.
 */
#include "process/ImageWindow.h"

#include "host/API.h"
#include "host/OutParameters.h"
#include "image/RGBColorSystem.h"

#include <vector>

namespace ovl {
namespace {

RGBColorSystem FromRecord(const abi::RGBWorkingSpace& record)
{
    // The flag is compared with 0 because braces do not allow an integer to be narrowed to `bool`.
    // Each coordinate array is passed with its length of 3.
    return {record.gamma, record.isSRGB != 0, {record.x, 3}, {record.y, 3}, {record.Y, 3}};
}

abi::RGBWorkingSpace ToRecord(const RGBColorSystem& rgbws)
{
    const auto &x = rgbws.ChromaticityXCoordinates(), &y = rgbws.ChromaticityYCoordinates(),
               &Y = rgbws.LuminanceCoefficients();
    // The record is filled by position, so the order has to follow its fields: gamma, the sRGB
    // flag, then x, y and Y. Mixing up `y` and `Y` would still compile.
    return {rgbws.Gamma(), rgbws.IsSRGB(), {x[0], x[1], x[2]}, {y[0], y[1], y[2]}, {Y[0], Y[1], Y[2]}};
}

} // namespace

void ImageWindow::GetKeywords(Array<FITSHeaderKeyword>& keywords) const
{
    // Clearing first means that a count of 0 leaves an empty array, not the caller's old entries.
    keywords.Clear();
    const int count = API->ImageWindow.GetImageWindowKeywordCount(Handle());
    for (int i = 0; i < count; ++i) {
        // The host never sees the last byte of each, so that all three stay terminated.
        char texts[3][abi::keywordBufferSize + 1] = {};
        // The buffers are new and zeroed in each round, so a keyword that the host does not
        // deliver becomes an entry of empty texts instead of repeating the one before. The entry
        // is still added, which keeps array positions equal to header indices.
        API->ImageWindow.GetImageWindowKeyword(Handle(), i, texts[0], texts[1], texts[2]);
        keywords.Add({IsoString(texts[0]).Trimmed(), IsoString(texts[1]).Trimmed(), IsoString(texts[2]).Trimmed()});
    }
}

void ImageWindow::SetKeywords(const Array<FITSHeaderKeyword>& keywords)
{
    // The host function below appends, so without this reset the new keywords would follow the old
    // ones. An empty array therefore just removes them all.
    ResetKeywords();
    for (const auto& [name, value, comment] : keywords)
        API->ImageWindow.AddImageWindowKeyword(Handle(), name.c_str(), value.c_str(), comment.c_str());
}

void ImageWindow::ResetKeywords()
{
    API->ImageWindow.ResetImageWindowKeywords(Handle());
}

void ImageWindow::GetRGBWS(RGBColorSystem& rgbws) const
{
    // The conversion finishes or raises before the assignment starts, which is what leaves `rgbws`
    // untouched on an error.
    rgbws = FromRecord(ReadValue<abi::RGBWorkingSpace>(API->ImageWindow.GetImageWindowRGBWS, Handle()));
}

void ImageWindow::SetRGBWS(const RGBColorSystem& rgbws)
{
    const abi::RGBWorkingSpace record = ToRecord(rgbws);
    // The record is a local variable, so its address is good only until this call returns.
    API->ImageWindow.SetImageWindowRGBWS(Handle(), &record);
}

bool ImageWindow::UsingGlobalRGBWS() const
{
    return API->ImageWindow.GetImageWindowGlobalRGBWS(Handle());
}

void ImageWindow::UseGlobalRGBWS()
{
    API->ImageWindow.SetImageWindowGlobalRGBWS(Handle());
}

void ImageWindow::GetGlobalRGBWS(RGBColorSystem& rgbws)
{
    rgbws = FromRecord(ReadValue<abi::RGBWorkingSpace>(API->ImageWindow.GetGlobalRGBWS));
}

void ImageWindow::SetGlobalRGBWS(const RGBColorSystem& rgbws)
{
    const abi::RGBWorkingSpace record = ToRecord(rgbws);
    API->ImageWindow.SetGlobalRGBWS(&record);
}

void ImageWindow::GetResolution(double& x, double& y, bool& flag) const
{
    // The host writes its own flag type, hence the local. It starts at 0, so after a refusal
    // `flag` becomes false while `x` and `y` keep the caller's values.
    abi::Bool word = 0;
    API->ImageWindow.GetImageWindowResolution(Handle(), &x, &y, &word);
    flag = word;
}

void ImageWindow::SetResolution(double x, double y, bool flag)
{
    API->ImageWindow.SetImageWindowResolution(Handle(), x, y, flag);
}

void ImageWindow::GetDefaultResolution(double& x, double& y, bool& flag)
{
    abi::Bool word = 0;
    API->ImageWindow.GetDefaultResolution(&x, &y, &word);
    flag = word;
}

bool ImageWindow::IsDefaultICCProfileEmbeddingEnabledForRGBImages()
{
    // One host function writes both embedding flags. The index picks the output: 0 for RGB here, 1
    // for grayscale in the next method.
    return ReadFlag<0>(API->ImageWindow.GetDefaultICCProfileEmbedding);
}

bool ImageWindow::IsDefaultICCProfileEmbeddingEnabledForGrayscaleImages()
{
    return ReadFlag<1>(API->ImageWindow.GetDefaultICCProfileEmbedding);
}

bool ImageWindow::IsDefaultThumbnailEmbeddingEnabled()
{
    return API->ImageWindow.GetDefaultThumbnailEmbedding();
}

bool ImageWindow::IsDefaultPropertiesEmbeddingEnabled()
{
    return API->ImageWindow.GetDefaultPropertiesEmbedding();
}

String ImageWindow::FilePath() const
{
    return OVL_HOST_TEXT(String, ImageWindow, GetImageWindowFilePath, Handle());
}

String ImageWindow::FileURL() const
{
    return OVL_HOST_TEXT(String, ImageWindow, GetImageWindowFileURL, Handle());
}

ImageFileInfo ImageWindow::FileInfo() const
{
    const auto record = ReadValue<abi::FileInfoRecord>(API->ImageWindow.GetImageWindowFileInfo, Handle());
    // Joins the flags into ten adjacent bits: the low ones from `lowFlags`, and the two lowest
    // bits of `highFlags` as bits 8 and 9.
    const uint32 flags = record.lowFlags + ((record.highFlags & 3u) << 8);
    // Bits 0 to 3 stay, bit 4 is set, and bits 4 to 9 move up to 5 to 10. With `lowFlags` 0x35 and
    // `highFlags` 2, the joined 0x235 gives 0x5, 0x10 and 0x460, together 0x475. All ten flags set
    // give 0x7FF, which just fits the 11-bit field. The two constants are not named, so they keep
    // their defaults.
    return {.valueA = record.valueA,
            .flags = (flags & 0xF) | 0x10 | (flags >> 4 << 5),
            .valueB = record.valueB,
            .valueC = record.valueC,
            .valueD = record.valueD,
            .valueE = record.valueE,
            .valueF = record.valueF,
            .valueG = record.valueG,
            .valueK = record.valueK};
}

Array<String> ImageWindow::SwapDirectories()
{
    Array<String> directories;
    // The number of paths collected so far is the next index to ask for, so the `Add` is what
    // moves the loop on. With two directories it asks for 0, 1 and 2, and ends when 2 has no text.
    while (const auto path = OVL_OPTIONAL_HOST_TEXT(String, ImageWindow, GetSwapDirectory, int32(directories.Length())))
        directories.Add(*path);
    return directories;
}

bool ImageWindow::SetSwapDirectories(const Array<String>& directories)
{
    std::vector<const char16_t*> paths;
    // The loop variable has to be a reference: the stored pointers refer to the texts of the
    // caller's strings, which outlive the host call, whereas a copy would be gone after its round.
    for (const String& directory : directories)
        paths.push_back(directory.c_str());
    return API->ImageWindow.SetSwapDirectories(paths.data(), int32(paths.size()));
}

} // namespace ovl
