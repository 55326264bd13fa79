/*
 * Runs the same checks over a set of transformations that the fixture holds ready. Apply is
 * watched from outside: a log receives the progress, and counted or replaced host functions show
 * threads, allocations and polls. To make a step fail, a test lets the host refuse a call or the
 * log abort, and then looks at what is left of the image.
 */
#include "Support.h"
#include "foundation/Thread.h"
#include "transform/Convolution.h"
#include "transform/HistogramTransformation.h"
#include "transform/IntegerResample.h"
#include "transform/Rotation.h"
#include "transform/Translation.h"

// What the transformations have in common: progress, refusals, threads, aborts and the ownership of pixels.
namespace ovl {
namespace {

using testing::ElementsAre, testing::Pair;

struct Transformation : HostTest {
    static constexpr float box[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1}, edge[9] = {0, 0, 0, -1, 0, 1, 0, 0, 0};

    Image Watched()
    {
        // Noise is seeded with the width, so each call returns the same samples and a second image
        // can serve as the reference.
        Image image = Noise<FloatPixelTraits>(20, 12, 3);
        image.Status().SetCallback(&log);
        return image;
    }

    ProgressLog log;
    // The order of these members matters: the interpolation must exist before the transformations
    // that are built with it, and those before the arrays of their addresses.
    BicubicPixelInterpolation bicubic{0.3f};
    Translation translation{bicubic, 1.25, -0.5};
    Rotation rotation{bicubic, 0.01f, 5, 3};
    // A negative factor shrinks, here 20 x 12 to 6 x 4 with the remainder of the columns dropped,
    // and a positive one enlarges, to 40 x 24.
    IntegerResample shrink{-3, IntegerResampleMode::Median}, enlarge{2};
    Convolution lowPass{KernelFilter(box, 3)}, highPass{KernelFilter(edge, 3)};
    HistogramTransformation curve{0.25};
    const std::array<const GeometricTransformation*, 4> rebuilding{&translation, &rotation, &shrink, &enlarge};
    const std::array<const ImageTransformation*, 6> all{&translation, &rotation, &shrink, &enlarge, &lowPass, &curve};
};

TEST_F(Transformation, ReportsOneRunThatCompletes)
{
    // The totals count samples. Most are those of the source, 20 * 12 * 3 = 720, even where the
    // size changes; the rotation counts its larger result, 21 * 13 * 3 = 819.
    const std::tuple<const ImageTransformation*, const char*, size_t> cases[] = {
        {&translation, "Translate dx=1.250, dy=-0.500, Bicubic spline interpolation, c=0.30", 720},
        {&rotation, "Rotate 0.573 deg, Bicubic spline interpolation, c=0.30", 21 * 13 * 3},
        {&shrink, "Downsampling 1:3, 6x4, median", 720},
        {&enlarge, "Upsampling 2:1, 40x24", 720},
        {&highPass, "Convolution", 720},
        {&curve, "Histogram transformation", 720}};
    for (const auto& [transformation, text, total] : cases) {
        Image image = Watched();
        transformation->Apply(image);
        EXPECT_THAT(std::exchange(log.runs, {}), ElementsAre(Pair(text, total)));
        EXPECT_TRUE(image.Status().IsCompleted()) << text;
        EXPECT_EQ(image.Status().Callback(), &log) << text;
    }

    UInt8Image bytes = Noise<UInt8PixelTraits>(20, 12);
    bytes.Status().SetCallback(&log);
    highPass.Apply(bytes);
    curve.Apply(bytes);
    EXPECT_THAT(log.runs, ElementsAre(Pair("Convolution", 240), Pair("LUT-based histogram transformation", 240)));
}

TEST_F(Transformation, RefusesPixelTypesByName)
{
    const auto refusal = [](const ImageTransformation& t) {
        return String(typeid(t).name()) + ": Not implemented: Apply to ";
    };
    ComplexImage complex = NumberedImage<ComplexPixelTraits>(4, 4);
    for (const ImageTransformation* t : all)
        EXPECT_RAISES(t->Apply(complex), NotImplemented, refusal(*t) + "32-bit complex images");

    const ImageTransformation bare;
    // These images are empty, so the refusal depends on the pixel type alone.
    DImage reals;
    UInt16Image words;
    EXPECT_RAISES(bare.Apply(reals), NotImplemented, refusal(bare) + "64-bit floating-point images");
    EXPECT_RAISES(bare.Apply(words), NotImplemented, refusal(bare) + "16-bit integer images");
}

TEST_F(Transformation, StartsNoMoreThreadsThanAllowed)
{
    const auto threads = [&](const ImageTransformation& transformation) {
        // Four bands of three rows would need 12 rows, so with 11 the 3 x 3 kernel gets only three
        // bands.
        DImage image = Noise<DoublePixelTraits>(8, 11);
        const long before = host.api.Thread.CreateThread.Calls();
        transformation.Apply(image);
        return host.api.Thread.CreateThread.Calls() - before;
    };
    threads(translation); // The first monitored run may start the monitors' own thread.
    EXPECT_EQ(threads(translation), 4);
    EXPECT_EQ(threads(lowPass), 3); // No band is lower than the kernel.
    translation.SetMaxProcessors(2);
    EXPECT_EQ(threads(translation), 2);
    // Zero counts as one processor, and a run without parallel processing still creates one
    // thread.
    translation.SetMaxProcessors(0);
    EXPECT_EQ(threads(translation), 1);
    curve.EnableParallelProcessing(false);
    EXPECT_EQ(threads(curve), 1);
}

TEST_F(Transformation, RebuildsTheWholeImageAndKeepsItsColorsAndItsCopies)
{
    for (const GeometricTransformation* transformation : rebuilding) {
        Image expected = Watched(), source = Watched();
        transformation->Apply(expected);
        source.SetRGBWorkingSpace(SpaceWithGamma(1.5f));
        Image image = source;
        // A rebuild has to ignore the selection and reset it to the new bounds. The samples are
        // compared in channel 2, which lies outside the selected channel 1.
        image.SelectRectangle({1, 1, 3, 3});
        image.SelectChannelRange(1, 1);
        transformation->Apply(image);

        EXPECT_EQ(ShapeOf(image), ShapeOf(expected));
        EXPECT_EQ(image.ColorSpace(), ColorSpace::RGB);
        EXPECT_EQ(image.RGBWorkingSpace().Gamma(), 1.5f);
        EXPECT_EQ(image.SelectedRectangle(), image.Bounds());
        EXPECT_EQ(Samples(image, 2), Samples(expected, 2));
        EXPECT_EQ(Samples(source, 2), Samples(Watched(), 2));
    }
}

TEST_F(Transformation, AnAbortKeepsTheImageAtTheStartAndEmptiesItLater)
{
    for (const GeometricTransformation* transformation : rebuilding)
        for (const bool shared : {false, true})
            for (const bool atStart : {true, false}) {
                // The log outlives each round, so both switches are set anew.
                log.abortAtStart = atStart;
                log.abort = !atStart;
                const Image source = Watched();
                Image image = shared ? source : Watched();
                EXPECT_THROW(transformation->Apply(image), ProcessAborted);
                EXPECT_EQ(ShapeOf(image), atStart ? ShapeOf(source) : Shape());
                if (atStart) {
                    EXPECT_EQ(Samples(image), Samples(source));
                }
            }
}

TEST_F(Transformation, WorkersLookForAnAbortAfter65536PixelsAndStop)
{
    UseThreads(1);
    const auto& polls = host.api.Thread.GetThreadStatusEx = [](auto, uint32* status, auto) {
        *status = Thread::abortRequest;
        return true;
    };
    for (const ImageTransformation* t : std::initializer_list<ImageTransformation*>{&translation, &highPass, &curve}) {
        // One channel has 204800 pixels. The first poll comes after 65536, that is 256 rows, and a
        // worker that went on would poll again after 131072 and 196608. Apply itself must return
        // without an exception.
        Image image = NumberedImage(256, 800);
        const long before = polls.Calls();
        t->Apply(image);
        EXPECT_EQ(polls.Calls() - before, 1) << typeid(*t).name();
    }
}

TEST_F(Transformation, NeedsMemoryForOneChannelMoreAtMost)
{
    standin::Heap& heap = host.Get<standin::Heap>();
    Image image(&NewHostImage(20, 12, 3));
    const size_t before = heap.NumberOfBlocks();
    size_t peak = 0;
    // Each allocation is counted before it is made, hence the + 1. One block above the start means
    // that an old channel is freed before the next new one is allocated; building three channels
    // first would reach before + 3.
    host.api.Global.Allocate = [&](size_t bytes) {
        peak = std::max(peak, heap.NumberOfBlocks() + 1);
        return heap.Allocate(bytes);
    };
    for (const GeometricTransformation* transformation : rebuilding)
        transformation->Apply(image);
    EXPECT_EQ(peak, before + 1);
}

// The fixture finds any block that is leaked or freed twice.
TEST_F(Transformation, AHostImageStaysInStepWithTheHostWhateverIsRefused)
{
    auto& api = host.api;
    for (const ImageTransformation* transformation : all)
        for (standin::FunctionBase* function : std::initializer_list<standin::FunctionBase*>{
                 &api.Global.Allocate, &api.Thread.CreateThread, &api.SharedImage.SetImagePixelData})
            for (int call = 1;; ++call) {
                SCOPED_TRACE(testing::Message() << function->Name() << " " << call);
                standin::SharedImage& shared = NewHostImage(20, 12, 3);
                Shape shape = ShapeOf(shared);
                Image image(&shared);
                const long before = function->Calls();
                // Each round refuses a later call on a fresh host image, until Apply gets through
                // without reaching the refused one. If Apply needs three calls, rounds 1 to 3
                // throw and round 4 ends the loop.
                function->Refuse(call);
                try {
                    transformation->Apply(image);
                } catch (...) {
                    // A failure may empty the image or leave its old shape, but nothing in
                    // between, and the host must see the same.
                    EXPECT_TRUE(image.IsEmpty() || ShapeOf(image) == shape);
                    EXPECT_EQ(ShapeOf(shared), ShapeOf(image));
                    continue;
                }
                function->Refuse(0);
                // Apply may succeed only if the refused call was not reached. Otherwise a refusal
                // went unnoticed.
                EXPECT_LT(function->Calls() - before, call);
                if (const auto* geometric = dynamic_cast<const GeometricTransformation*>(transformation))
                    geometric->GetNewSizes(shape[0], shape[1]);
                EXPECT_EQ(ShapeOf(shared), shape);
                break;
            }
}

} // namespace
} // namespace ovl
