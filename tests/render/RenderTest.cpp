/*
 * Checks the drawing of images into 32-bit bitmaps, from single samples up to whole layouts. Small
 * helpers build an image, draw it on a canvas prefilled with a marker colour and return the
 * pixels, so that both what was drawn and what was left alone can be compared. Expected values are
 * worked out by hand for single colours, and by a slow, direct calculation for random layouts. The
 * later tests turn to threads, to drawing in steps with a callback, and to the bitmap factory,
 * which chooses the size itself and is stricter about masks than the drawing function.
 */
#include "render/Render.h"

#include "host/APIError.h"
#include "support/HostTest.h"
#include "support/Images.h"

namespace ovl {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using Pixels = std::vector<uint32>;

// Its alpha is 0x12, so it cannot be confused with an opaque pixel. A place that still has this
// value was not drawn.
constexpr uint32 untouched = 0x12345678;

/// The arguments of `Render` after the bitmap and the image.
struct Options {
    Point corner{};
    int zoom = 1;
    int channel = DisplayChannel::Composite;
    bool alpha = false;
    // An empty variant stands for no mask.
    ImageVariant mask{};
    int maskMode = MaskMode::Multiply;
    bool inverted = false;
    const uint8** LUT = nullptr;
    bool fast = false;
    bool (*callback)() = nullptr;
};

bool Draw(Bitmap& bitmap, const ImageVariant& image, const Options& o)
{
    // The address of the mask is passed even when the mask is empty, so the renderer has to look
    // at the variant and not just at the pointer.
    return Render(bitmap, o.corner.x, o.corner.y, o.zoom, o.channel, image, o.alpha, &o.mask, o.maskMode, o.inverted,
                  o.LUT, o.fast, o.callback);
}

template <typename P>
ImageVariant Held(const GenericImage<P>& image)
{
    ImageVariant variant;
    // The samples are copied, so the variant does not depend on the lifetime of the argument,
    // which is often a temporary.
    return variant.CopyImage(image);
}

// Each sample becomes a channel of its own. One sample makes a gray pixel, two make gray with
// alpha, and from three on the pixel is a colour, with any further samples as alpha.
template <typename T = uint8>
ImageVariant OnePixel(std::vector<T> samples)
{
    auto image = NumberedImage<PixelTraits<T>>(1, 1, int(samples.size()));
    for (size_t c = 0; c < samples.size(); ++c)
        image.Pixel(0, 0, int(c)) = samples[c];
    return Held(image);
}

Bitmap Canvas(int width, int height)
{
    Bitmap bitmap(width, height);
    bitmap.Fill({width, height}, untouched);
    return bitmap;
}

std::pair<int, int> SizeOf(const Bitmap& bitmap)
{
    std::pair<int, int> size;
    bitmap.GetDimensions(size.first, size.second);
    return size;
}

Pixels PixelsOf(const Bitmap& bitmap)
{
    const auto [width, height] = SizeOf(bitmap);
    Pixels pixels;
    // The pixels come row by row from the top, so index i belongs to column i % width and row i /
    // width.
    for (int y = 0; y < height; ++y)
        pixels.insert(pixels.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + width);
    return pixels;
}

Pixels Drawn(const ImageVariant& image, const Options& options, int width = 1, int height = 1)
{
    // The default canvas is a single pixel. At zoom 1 and above the whole picture has to fit, so
    // larger pictures need their size given, or the drawing is refused.
    Bitmap bitmap = Canvas(width, height);
    EXPECT_TRUE(Draw(bitmap, image, options));
    return PixelsOf(bitmap);
}

constexpr uint32 Color(int red, int green, int blue, int alpha = 255)
{
    // Alpha takes the top byte, then red, green and blue: Color(1, 2, 3) is 0xff010203. The cast
    // comes before the shift because 255 << 24 does not fit a signed int.
    return uint32(alpha) << 24 | red << 16 | green << 8 | blue;
}

constexpr uint32 Gray(int level)
{
    return Color(level, level, level);
}

// Each pixel type

template <typename P>
class RenderOfType : public HostTest {
protected:
    /// 3 x 3 pixels of these 8-bit levels.
    static ImageVariant Patch(std::vector<uint8> levels)
    {
        // The number of levels sets the number of channels. Each channel is flat, so averaging
        // over any block gives the level back.
        auto image = NumberedImage<P>(3, 3, int(levels.size()));
        for (int c = 0; c < int(levels.size()); ++c)
            image.Fill(ConvertSample<typename P::sample>(levels[c]), {}, c, c);
        return Held(image);
    }
};
TYPED_TEST_SUITE(RenderOfType, RealPixelTypes);

TYPED_TEST(RenderOfType, ShowsEveryDisplayChannel)
{
    using namespace DisplayChannel;
    // Three colour channels and two alpha channels, 77 and 9. Some of the levels below can be
    // worked out by hand: HSV saturation is (200 - 40) / 200 = 0.8, or 204; intensity is (200 +
    // 40) / 2 = 120; HSI saturation is 160 / 240, or 170; hue is (4 - 60 / 160) / 6 = 0.604, or
    // 154.
    const ImageVariant image = this->Patch({40, 100, 200, 77, 9});
    // The colour has XYZ 0.1462, 0.1311, 0.5152 relative to white and L*a*b* 42.93, 9.40, -58.74.
    const std::pair<int, uint32> cases[] = {
        {Composite, Color(40, 100, 200)},
        {Red, Gray(40)},
        {Green, Gray(100)},
        {Blue, Gray(200)},
        {CIEL, Gray(109)},
        {CIEab, Color(150, 69, 0)},
        {CIEabChrominance, Color(67, 117, 220)},
        {CIEa, Gray(150)},
        {CIEb, Gray(69)},
        {CIEc, Gray(111)},
        {CIEh, Gray(198)},
        {CIEX, Gray(37)},
        {CIEY, Gray(33)},
        {CIEZ, Gray(131)},
        {Hue, Gray(154)},
        {HSVSaturation, Gray(204)},
        {HSISaturation, Gray(170)},
        {Value, Gray(200)},
        {Intensity, Gray(120)},
        {Alpha, Gray(77)},
        {Alpha + 1, Gray(9)},
    };
    for (const auto& [channel, pixel] : cases) {
        // Draws at full size first, then reduced by 3, where the nine pixels become one and
        // another path through the renderer has to give the same level.
        EXPECT_THAT(Drawn(image, {.channel = channel}, 3, 3), Each(pixel)) << channel;
        EXPECT_THAT(Drawn(image, {.zoom = -3, .channel = channel, .alpha = true}),
                    Each(channel < Alpha ? (pixel & 0xffffff) | 77 << 24 : pixel))
            << channel;
    }
    // In a gray image the alpha is the second channel.
    EXPECT_THAT(Drawn(this->Patch({40, 77}), {.alpha = true}, 3, 3), Each(Color(40, 40, 40, 77)));
    // Without an alpha channel the request has no effect and the pixels are opaque.
    EXPECT_THAT(Drawn(this->Patch({1, 2, 3}), {.alpha = true}, 3, 3), Each(Color(1, 2, 3)));
}

TYPED_TEST(RenderOfType, LooksUpOnlyWhatHasATable)
{
    using namespace DisplayChannel;
    std::vector<uint8> red(65536), blue(65536), light(65536, 3);
    // The tables have an entry for each 16-bit level, and 8-bit level v falls on entry 257 * v, so
    // 40 is looked up at 10280. The neighbouring entries are 0, so an index that is off by one is
    // noticed.
    red[40 * 257] = 1;
    blue[200 * 257] = 2;
    // The second table is missing, which leaves green as it is. The fourth serves the lightness
    // and the X and Z shown here, while the hues have none.
    const uint8* tables[] = {red.data(), nullptr, blue.data(), light.data()};

    // The alpha level is also 40, so it would turn into 1 if the red table were wrongly applied to
    // it.
    const ImageVariant color = this->Patch({40, 100, 200, 40}), gray = this->Patch({40});
    for (const auto& [zoom, side] : {std::pair{1, 3}, {-3, 1}}) {
        for (const auto& [channel, pixel] : {std::pair{Composite, Color(1, 100, 2)},
                                             {Green, Gray(100)},
                                             {Blue, Gray(2)},
                                             {CIEL, Gray(3)},
                                             {CIEh, Gray(198)},
                                             {CIEX, Gray(3)},
                                             {CIEZ, Gray(3)},
                                             {Hue, Gray(154)},
                                             {Alpha, Gray(40)}})
            EXPECT_THAT(Drawn(color, {.zoom = zoom, .channel = channel, .LUT = tables}, side, side), Each(pixel));
        // A gray image uses the first table.
        EXPECT_THAT(Drawn(gray, {.zoom = zoom, .LUT = tables}, side, side), Each(Gray(1)));
    }
}

TYPED_TEST(RenderOfType, AConstantImageAndMaskKeepTheirValuesAtEveryZoom)
{
    GenericImage<TypeParam> flat(32, 32);
    for (const uint8 level : {77, 255}) {
        const ImageVariant image = Held(flat.Fill(ConvertSample<typename TypeParam::sample>(level)));
        for (int zoom = -32; zoom <= 3; ++zoom)
            for (const bool fast : {false, true}) {
                // Blocks that are not complete are left out: at zoom -5 the 32 columns give 6
                // pixels and two columns remain unused. Zooms -1, 0 and 1 all draw at full size.
                const int side = zoom < -1 ? 32 / -zoom : 32 * std::max(zoom, 1);
                // Inversion is set before there is a mask and must then have no effect. Once the
                // image is its own mask, replacing shows the inverted mask: 77 becomes 178.
                Options options{.zoom = zoom, .maskMode = MaskMode::Replace, .inverted = true, .fast = fast};
                EXPECT_EQ(Drawn(image, options, side, side), Pixels(side * side, Gray(level))) << zoom;
                options.mask = image;
                EXPECT_EQ(Drawn(image, options, side, side), Pixels(side * side, Gray(255 - level))) << zoom;
            }
    }
}

// Values

using RenderTest = HostTest;

TEST_F(RenderTest, ValuesAreLimitedAndRoundedToEven)
{
    const ImageVariant wild = Held(RowOf<float>({1.002, -0.002, NAN, 0.5, 1e30, 1e30}));
    // Values beyond the range are clipped, NaN counts as 0, and 0.5 * 255 = 127.5 goes to the even
    // neighbour 128.
    const Pixels limited = {Gray(255), Gray(0), Gray(0), Gray(128), Gray(255), Gray(255)};
    EXPECT_EQ(Drawn(wild, {}, 6), limited);
    // A white image multiplied by the mask shows the mask itself, so the same limits must hold for
    // mask samples.
    EXPECT_EQ(Drawn(Held(RowOf(std::vector<uint8>(6, 255))), {.mask = wild}, 6), limited);
    // Each pixel is the mean of two samples. NaN and 0.5 give 0, not 64: the NaN goes into the
    // mean and is replaced only afterwards.
    EXPECT_THAT(Drawn(wild, {.zoom = -2}, 3), ElementsAre(Gray(128), Gray(0), Gray(255)));
    // Here the samples are limited before the conversion, to 1, 0 and 0, which gives the intensity
    // 0.5. Left as they are, 1.5 and -1 would give 0.25.
    EXPECT_THAT(Drawn(OnePixel<double>({1.5, NAN, -1}), {.channel = DisplayChannel::Intensity}), Each(Gray(128)));

    // The means must stay at exactly one half. A tiny loss in the sum of 81 samples, or in the
    // fast sum of seven, would turn 128 into 127.
    const ImageVariant midGray = Held(Image(9, 9).Fill(0.5));
    EXPECT_THAT(Drawn(midGray, {.zoom = -9}), Each(Gray(128)));
    EXPECT_THAT(Drawn(midGray, {.zoom = -7, .fast = true}), Each(Gray(128)));

    UInt8Image blocks(10, 2);
    // The second row stays at 0, so the means are 0.5, 1.5, 2.5, 3.5 and 127.5. Each is a tie, and
    // each goes to the even side.
    blocks.Fill(0).Apply(RowOf<uint8>({1, 1, 3, 3, 5, 5, 7, 7, 255, 255}));
    EXPECT_THAT(Drawn(Held(blocks), {.zoom = -2, .fast = true}, 5),
                ElementsAre(Gray(0), Gray(2), Gray(2), Gray(4), Gray(128)));
}

TEST_F(RenderTest, TheFastReductionTakesOneSampleFromEachRowAndColumn)
{
    // For each block size, the list gives the column that is read in each row. Every list is a
    // permutation, so no column is read twice.
    for (const std::vector<int>& columns :
         {std::vector{0, 1, 2}, {0, 2, 1, 3}, {0, 5, 2, 3, 4, 1, 6}, {0, 8, 2, 6, 4, 5, 3, 7, 1, 9}}) {
        const int n = int(columns.size());
        UInt8Image block(n, n);
        block.Fill(0);
        for (int row = 0; row < n; ++row)
            block.Pixel(columns[row], row) = 255;
        EXPECT_THAT(Drawn(Held(block), {.zoom = -n, .fast = true}), Each(Gray(255))) << n;
    }
}

TEST_F(RenderTest, MaskModes)
{
    using namespace MaskMode;
    const ImageVariant image = OnePixel({200, 100, 50, 7});
    // The gray mask applies 0.2 to all three colours. The colour mask has a value for each
    // channel: 0.2, 0.6 and 0. The alpha of 7 must pass through every mode unchanged.
    const ImageVariant gray = OnePixel<float>({0.2}), color = OnePixel<float>({0.2, 0.6, 0});
    // An overlay lets the tint fill what the mask takes away. Red under 0.2 is 200 * 0.2 + 255 *
    // 0.8 = 244, and a colour outside the tint is only multiplied. A colour mask leaves channels
    // outside the tint as they are. Orange and violet use half the tint in one channel: green
    // under 0.6 is 60 + 51 = 111. The unknown mode 10 multiplies by a gray mask and ignores a
    // colour one.
    const struct {
        int mode;
        uint32 underGray, underColor;
    } cases[] = {
        {Replace, Color(51, 51, 51, 7), Color(51, 153, 0, 7)},
        {Multiply, Color(40, 20, 10, 7), Color(40, 60, 0, 7)},
        {OverlayRed, Color(244, 20, 10, 7), Color(244, 100, 50, 7)},
        {OverlayGreen, Color(40, 224, 10, 7), Color(200, 162, 50, 7)},
        {OverlayBlue, Color(40, 20, 214, 7), Color(200, 100, 255, 7)},
        {OverlayYellow, Color(244, 224, 10, 7), Color(244, 162, 50, 7)},
        {OverlayMagenta, Color(244, 20, 214, 7), Color(244, 100, 255, 7)},
        {OverlayCyan, Color(40, 224, 214, 7), Color(200, 162, 255, 7)},
        {OverlayOrange, Color(244, 122, 10, 7), Color(244, 111, 50, 7)},
        {OverlayViolet, Color(142, 20, 214, 7), Color(142, 100, 255, 7)},
        {10, Color(40, 20, 10, 7), Color(200, 100, 50, 7)},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(Drawn(image, {.alpha = true, .mask = gray, .maskMode = c.mode}), Each(c.underGray)) << c.mode;
        EXPECT_THAT(Drawn(image, {.alpha = true, .mask = color, .maskMode = c.mode}), Each(c.underColor)) << c.mode;
    }

    // One channel on show takes its own channel of a colour mask; an alpha channel has none.
    EXPECT_THAT(Drawn(image, {.channel = DisplayChannel::Green, .mask = color, .maskMode = OverlayGreen}),
                Each(Color(60, 162, 60)));
    // The image's alpha is shown without the mask, although the mode is to multiply.
    EXPECT_THAT(Drawn(image, {.channel = DisplayChannel::Alpha, .mask = color}), Each(Gray(7)));
}

// Geometry

/// The mean of a block, from 0 to 255.
double Mean(const DImage& image, int channel, Point corner, int width, int height)
{
    // Samples run from 0 to 1 in these images, and the sum is scaled only once at the end. The
    // result is not rounded, so the caller can compare it with a tolerance.
    double total = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            total += image.Pixel(corner.x + x, corner.y + y, channel);
    return 255 * total / (width * height);
}

TEST_F(RenderTest, RandomLayoutsMatchANaiveRendering)
{
    // The fixed seed makes each run draw the same layouts, so the trial number is enough to find a
    // failure again.
    std::mt19937 random(3);
    // The limit itself is included.
    const auto upTo = [&](int limit) { return int(random() % (limit + 1)); };
    const auto ofAnyType = [&](const DImage& image) {
        // Types 0 to 2 are integers of 8, 16 and 32 bits; types 3 and 4 are floats of 4 << 3 = 32
        // and 4 << 4 = 64 bits.
        const int type = upTo(4);
        return ImageVariant().CreateImage(type > 2, false, type > 2 ? 4 << type : 8 << type).CopyImage(image);
    };

    int drawn = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        // Every fortieth image is 2100 pixels wide, while the others have at most 25 columns.
        const int width = trial % 40 ? 1 + upTo(24) : 2100, height = 1 + upTo(24);
        DImage truth, maskTruth;
        truth.Assign(RandomImage<UInt8PixelTraits>(random, width, height, upTo(1) ? 3 : 1));
        maskTruth.Assign(RandomImage<UInt8PixelTraits>(random, width, height, upTo(1) ? 3 : 1));
        const ImageVariant image = ofAnyType(truth);
        // The mask's anchor can lie one pixel beyond the image's origin, so that some masks end
        // too early and the refusal is tested as well.
        const Point origin(upTo(width / 3), upTo(height / 3)), anchor(upTo(origin.x + 1), upTo(origin.y + 1));
        // At most a third is cut from each side, so the selection is never empty.
        image->SelectRectangle({origin.x, origin.y, width - upTo(width / 3), height - upTo(height / 3)});
        // The zoom runs from -7 to 3, and 0 and -1 mean the same as 1.
        Options options{.corner = {upTo(2), upTo(2)}, .zoom = upTo(10) - 7};
        if (upTo(1)) {
            options.mask = ofAnyType(maskTruth);
            options.mask->SelectPoint(anchor);
        }

        const Rect selection = image->SelectedRectangle();
        const int scale = std::max(options.zoom, 1), n = std::max(-options.zoom, 1);
        // A selection smaller than the block is averaged as a whole, so it still gives one pixel.
        const int blockWidth = std::min(n, selection.Width()), blockHeight = std::min(n, selection.Height());
        // Only whole blocks count: 10 columns at zoom -3 give 3 pixels, and the tenth column is
        // dropped.
        const int fullWidth = selection.Width() / blockWidth * scale;
        const int fullHeight = selection.Height() / blockHeight * scale;
        const int canvasWidth = std::max(fullWidth + upTo(5), 1), canvasHeight = std::max(fullHeight + upTo(5), 1);
        const int shownWidth = std::min(fullWidth, canvasWidth - options.corner.x);
        const int shownHeight = std::min(fullHeight, canvasHeight - options.corner.y);
        // A reduced picture may be cut off at the edge of the canvas as long as something is left
        // of it. At full size or enlarged, it must fit completely.
        const bool fits =
            n > 1 ? shownWidth > 0 && shownHeight > 0 : shownWidth == fullWidth && shownHeight == fullHeight;
        // The mask only has to cover the source pixels that are shown, counted from its anchor,
        // and not the whole selection.
        const bool covered = !options.mask || (anchor.x + shownWidth / scale * blockWidth <= width &&
                                               anchor.y + shownHeight / scale * blockHeight <= height);

        Bitmap bitmap = Canvas(canvasWidth, canvasHeight);
        ASSERT_EQ(Draw(bitmap, image, options), fits && covered);
        drawn += fits && covered;
        const Pixels pixels = PixelsOf(bitmap);
        for (size_t i = 0; i < pixels.size(); ++i) {
            const int x = int(i % canvasWidth) - options.corner.x, y = int(i / canvasWidth) - options.corner.y;
            // Outside the picture nothing may be written, and a refused drawing may not write
            // anywhere.
            if (!fits || !covered || x < 0 || y < 0 || x >= shownWidth || y >= shownHeight) {
                ASSERT_EQ(pixels[i], untouched);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                const auto mean = [&](const DImage& source, Point from) {
                    // Dividing by the scale repeats a source pixel when enlarging; multiplying by
                    // the block size steps from block to block when reducing. One of the two is
                    // always 1.
                    const Point block(from.x + x / scale * blockWidth, from.y + y / scale * blockHeight);
                    return Mean(source, source.IsColor() ? c : 0, block, blockWidth, blockHeight);
                };
                // Without a mask there is one rounding, at most half a level off. With a mask the
                // image and the product can both be rounded, so the limit is one level. The small
                // excess allows for floating-point error.
                ASSERT_NEAR(uint8(pixels[i] >> (16 - 8 * c)),
                            mean(truth, origin) * (options.mask ? mean(maskTruth, anchor) / 255 : 1),
                            options.mask ? 1.001 : 0.501);
            }
        }
    }
    // Guards the test itself: if nearly all layouts were refused, the comparison of pixels would
    // prove little.
    EXPECT_GT(drawn, 200);
}

TEST_F(RenderTest, RefusesWhatItCannotDraw)
{
    const ImageVariant color = OnePixel({1, 2, 3}), grayWithAlpha = OnePixel({1, 2}), complex = OnePixel<fcomplex>({1});
    const ImageVariant unselected = OnePixel({1}), shiftedMask = OnePixel({1});
    // The rectangle lies outside the single pixel, so the selection holds nothing to draw. The
    // mask's anchor on the next line lies left of its image.
    unselected->SelectRectangle({5, 5, 6, 6});
    shiftedMask->SelectPoint({-1, 0});
    const std::pair<ImageVariant, Options> cases[] = {
        {{}, {}},
        {complex, {}},
        {unselected, {}},
        {Held(Image()), {}},
        {color, {.mask = complex}},
        {color, {.mask = shiftedMask}},
        {color, {.mask = Held(Image())}},
        {color, {.corner = {-1, 0}}},
        {color, {.corner = {0, 101}, .zoom = -2}},
        {color, {.zoom = 101}},
        {color, {.zoom = -33}},
        {color, {.channel = -1}},
        {color, {.channel = DisplayChannel::Alpha}},
        {grayWithAlpha, {.channel = DisplayChannel::Green}},
        {grayWithAlpha, {.channel = DisplayChannel::Hue}},
        {grayWithAlpha, {.channel = DisplayChannel::Alpha + 1}},
    };
    // The side of 101 lets a single pixel at zoom 101 fit, so that case fails by the limit on the
    // zoom and not for want of room. It also puts the corner at y = 101 just below the last row.
    Bitmap bitmap = Canvas(101, 101), empty;
    for (const auto& c : cases)
        EXPECT_FALSE(Draw(bitmap, c.first, c.second)) << "case " << &c - cases;
    // All cases share one bitmap, so a single written pixel from any of them would show here.
    EXPECT_EQ(PixelsOf(bitmap), Pixels(101 * 101, untouched));
    EXPECT_FALSE(Draw(empty, color, {}));
}

// Threads, steps and the host

TEST_F(RenderTest, ThreadsAndStepsChangeNoPixel)
{
    globals.Set("System/NumberOfProcessors", 4);
    std::mt19937 random(4);
    const ImageVariant image = Held(RandomImage<FloatPixelTraits>(random, 1000, 1000));
    // The callback is a plain function pointer and its lambda cannot capture, so the counter has
    // to be static.
    static int steps;

    for (const auto& [zoom, side] : {std::pair{1, 1000}, {-3, 333}}) {
        Options options{.zoom = zoom, .mask = image, .maskMode = MaskMode::OverlayOrange};
        // One thread gives the reference that the threaded and the stepped drawings must match
        // exactly.
        UseThreads(1);
        const Pixels expected = Drawn(image, options, side, side);
        UseThreads(4);
        const long started = host.api.Thread.StartThread.Calls();
        EXPECT_EQ(Drawn(image, options, side, side), expected);
        EXPECT_EQ(host.api.Thread.StartThread.Calls() - started, 4);

        steps = 0;
        // The result is true at every call, so the drawing goes on and the calls are merely
        // counted.
        options.callback = [] { return ++steps > 0; };
        EXPECT_EQ(Drawn(image, options, side, side), expected);
        EXPECT_EQ(steps, 3);

        options.callback = [] { return false; };
        Bitmap bitmap = Canvas(side, side);
        EXPECT_FALSE(Draw(bitmap, image, options));
        // A callback that returns false stops the drawing, but the rows of the first step stay in
        // the bitmap: 333 of 1000 at full size and 111 of 333 when reduced. The rest keeps the
        // marker.
        Pixels firstStep(expected.begin(), expected.begin() + side / 3 * side);
        firstStep.resize(expected.size(), untouched);
        EXPECT_EQ(PixelsOf(bitmap), firstStep);
    }
}

// Each pair of image and mask types keeps the processor count of its first rendering with a callback, so the tests
// that count steps take pairs of their own: Float with a Float mask above, 16-bit images below.
TEST_F(RenderTest, EachPairOfTypesReadsTheProcessorCountAtItsFirstStepping)
{
    const ImageVariant image = Held(NumberedImage<UInt16PixelTraits>(1024, 512)); // 64 rows make a step's share.
    const ImageVariant bytes = Held(NumberedImage<UInt8PixelTraits>(1024, 512));
    const ImageVariant words = Held(NumberedImage<UInt32PixelTraits>(1024, 512));
    static int steps;
    // Only the number of callbacks matters here, not the pixels. The type of the mask selects
    // which stored processor count is used.
    const auto stepsWith = [&](const ImageVariant& mask) {
        steps = 0;
        Drawn(image, {.mask = mask, .callback = [] { return ++steps > 0; }}, 1024, 512);
        return steps;
    };

    globals.Set("System/NumberOfProcessors", 4);
    // Four processors with 64 rows each make steps of 256 rows, so 512 rows take two.
    EXPECT_EQ(stepsWith({}), 2);
    globals.Set("System/NumberOfProcessors", 1);
    // The count for this pair was stored at its first use, so the new setting changes nothing. The
    // next pair is new, reads 1 and takes 512 / 64 = 8 steps.
    EXPECT_EQ(stepsWith({}), 2);
    EXPECT_EQ(stepsWith(bytes), 8);
    globals.Set("System/NumberOfProcessors", 0);
    // A setting of 0 works like 1 and does not lead to steps without rows.
    EXPECT_EQ(stepsWith(words), 8);
    globals.Set("System/NumberOfProcessors", 4);
    EXPECT_EQ(stepsWith(bytes), 8);
    EXPECT_EQ(stepsWith(words), 8);
}

TEST_F(RenderTest, LeavesCopiesOfTheBitmapAloneAndReportsARefusedScanLine)
{
    const ImageVariant image = Held(NumberedImage<UInt8PixelTraits>(1, 8));
    Bitmap bitmap = Canvas(1, 8);
    // The copy is made before the drawing. The renderer has to give the bitmap pixels of its own
    // before writing, or the copy would change with it.
    const Bitmap copy = bitmap;
    EXPECT_TRUE(Draw(bitmap, image, {}));
    EXPECT_EQ(bitmap.Pixel(0, 7), Gray(70));
    EXPECT_THAT(PixelsOf(copy), Each(untouched));

    // A refused row raises an error instead of returning false, which is kept for arguments that
    // cannot be drawn and for a callback that stops.
    host.api.Bitmap.GetBitmapScanLine.Refuse(5);
    EXPECT_THROW(Draw(bitmap, image, {}), APIFunctionError);
}

TEST_F(RenderTest, ABitmapIsSizedForTheSelectionAndTheZoom)
{
    const ImageVariant image = Held(NumberedImage<DoublePixelTraits>(70, 9)); // A type of its own for the callback.
    // Leaves 66 x 7 pixels, so the sizes below follow from the selection and not from the image.
    image->SelectRectangle({1, 1, 67, 8});
    // Zooms are brought into the range -32 to 100, where the drawing function would refuse them:
    // 250 gives 66 * 100 = 6600 columns and -50 gives 66 / 32 = 2. The height of 7 is less than a
    // block of 32 and still gives one row.
    const int cases[][3] = {{0, 66, 7}, {-1, 66, 7}, {2, 132, 14}, {250, 6600, 700}, {-4, 16, 1}, {-50, 2, 1}};
    for (const auto& [zoom, width, height] : cases)
        EXPECT_THAT(SizeOf(Bitmap::Render(image, zoom)), Pair(width, height));

    // A drawing stopped by its callback yields a null bitmap, not a half-finished one.
    EXPECT_TRUE(Bitmap::Render(image, 1, {}, false, nullptr, {}, false, nullptr, false, [] { return false; }).IsNull());
    image->SelectRectangle({1, 1, 1, 8});
    // With an empty selection or no image, the null result must come before the host is asked for
    // a bitmap, so the number of creations stays the same.
    const long created = host.api.Bitmap.CreateBitmap.Calls();
    EXPECT_TRUE(Bitmap::Render(image).IsNull());
    EXPECT_TRUE(Bitmap::Render(ImageVariant()).IsNull());
    EXPECT_EQ(host.api.Bitmap.CreateBitmap.Calls(), created);
}

TEST_F(RenderTest, ABitmapLeavesOutAMaskThatDoesNotSuitTheImage)
{
    // Replacing shows the mask's own level, so the result tells whether the mask was used.
    const auto masked = [](const ImageVariant& image, const ImageVariant& mask) {
        return Bitmap::Render(image, 1, DisplayChannel::Composite, false, &mask, MaskMode::Replace).Pixel(0, 0);
    };
    EXPECT_EQ(masked(OnePixel({9}), OnePixel({1})), Gray(1));
    EXPECT_EQ(masked(OnePixel({9, 9, 9}), OnePixel({1, 2, 3})), Color(1, 2, 3));
    // A colour mask on a gray image is left out, and so is a mask of another size in the next
    // case. The image is still drawn, without a mask.
    EXPECT_EQ(masked(OnePixel({9}), OnePixel({1, 2, 3})), Gray(9));
    EXPECT_EQ(masked(OnePixel({9}), Held(RowOf<uint8>({1, 1}))), Gray(9));
}

} // namespace
} // namespace ovl
