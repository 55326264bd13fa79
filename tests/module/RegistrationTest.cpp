/*
 * Runs the process on views of a synthetic scene moved by a known amount, and compares the result
 * with the unmoved scene and the logged motion with the one put in. The fixture holds one instance
 * that refers to a window called "reference", so a test opens that window, usually opens the moved
 * "frame" after it, and executes on the frame. Results are looked up as the newest window, which
 * makes the order of opening matter. The remaining tests check locks, log text and error messages.
 */
#include "ModuleTest.h"

#include <set>

namespace ovl {
namespace {

using standin::ImageFormat;
using testing::ElementsAre;

// Pairs a value of p_sampleOptions with the pixel type that the result must then have.
struct SampleFormat {
    const char* option;
    int bits;
    bool isFloat;
};

constexpr SampleFormat sampleFormats[] = {
    {"Int8", 8, false}, {"Int16", 16, false}, {"Int32", 32, false}, {"Float32", 32, true}, {"Float64", 64, true}};

constexpr int width = 240, height = 180;
constexpr ImageFormat grey = {width, height};
// Turning by 0.004 displaces the ends of a 240-pixel row by 0.96 pixels against each other, so
// rotation matters as much as the shift.
constexpr scene::Motion smallMotion = {1.3, -0.7, 0.004, width / 4, height / 4};

/// Registered images are within this of the scene; unregistered ones are some twenty times as far.
constexpr double tolerance = 0.008;

class Registration : public ModuleTest {
protected:
    Registration() { instance.Set("p_refId", std::u16string(u"reference")); }

    // Empties the console first, so that the text read afterwards belongs to this run alone.
    standin::Outcome Execute(standin::View& view)
    {
        hostConsole.TakeText();
        return instance.ExecuteOn(view);
    }

    // The newest window is the newly made result, or the frame itself if that was opened last and
    // replaced.
    standin::SharedImage& Result() { return windows.All().back()->Image(); }

    void ExpectLogged(const scene::Motion& motion)
    {
        const std::string& log = hostConsole.Text();
        // A number that sscanf cannot read stays NaN and fails its comparison.
        double dx = NAN, dy = NAN, angle = NAN;
        // Large shift mode logs a total for each layer, so the last one is taken. The blank before
        // "Rotation" in the pattern also matches the line break in the log.
        std::sscanf(&log.at(log.rfind("Total")), "Total displacement: ( %lf , %lf ) Rotation angle: ( %lf )", &dx, &dy,
                    &angle);
        EXPECT_NEAR(dx, motion.dx, 0.05);
        EXPECT_NEAR(dy, motion.dy, 0.05);
        EXPECT_NEAR(angle, motion.angle, 0.2 / width); // The solver stops at corrections below 0.25 / width.
    }

    standin::Instance instance{host.Get<standin::Processes>().Find("Velquor")};
};

TEST_F(Registration, FindsTheMotionForEveryPairOfPixelTypes)
{
    for (const SampleFormat& p : sampleFormats)
        for (const SampleFormat& q : sampleFormats) {
            SCOPED_TRACE(std::string(p.option) + " on " + q.option);
            OpenScene("reference", {width, height, 1, q.bits, q.isFloat});
            ASSERT_TRUE(Execute(OpenScene("frame", {width, height, 1, p.bits, p.isFloat}, smallMotion).MainView()));
            ExpectLogged(smallMotion);
            // The sample option is left at its default, so the result keeps the pixel type of the
            // frame, not that of the reference.
            EXPECT_EQ(std::pair(Result().bitsPerSample, Result().isFloat), std::pair(p.bits, p.isFloat));
            EXPECT_LT(DistanceFromScene(Result(), 5), tolerance);
            // Clears the way for the next pair, which opens windows under the same identifiers.
            CloseAll();
        }
}

TEST_F(Registration, ShiftsNearTheTurningGuardDoNotJump)
{
    OpenScene("reference", grey);
    // Rotation in pixels across the width: 0.099 and 0.101 lie just on either side of a tenth of a
    // pixel, and 0.099 / 240 is an angle of about 0.0004.
    for (const double pixelsTurned : {0.0, 0.099, 0.101, -0.15}) {
        const scene::Motion motion = {-0.4, 1.8, pixelsTurned / width, width / 4, height / 4};
        ASSERT_TRUE(Execute(OpenScene("frame", grey, motion).MainView()));
        EXPECT_LT(DistanceFromScene(Result(), 5), 2 * tolerance) << pixelsTurned;
    }
}

TEST_F(Registration, LargeShiftModeReachesFartherWithEveryStep)
{
    const ImageFormat format = {400, 300};
    // The margin of 36 used below is larger than this shift, so only pixels covered by both images
    // are compared.
    const scene::Motion motion = {-31.4, 22.6, 0.003, 100, 75};
    OpenScene("reference", format);
    standin::View& frame = OpenScene("frame", format, motion).MainView();
    instance.Set("p_allowLarge", true);
    // One frame serves all steps, because each result goes to a new window.
    for (const int64 step : {2, 3, 4, 5}) {
        instance.Set("p_stepFactor", step);
        ASSERT_TRUE(Execute(frame));
        // Placed after the run, as only then is there a log to show with a failure.
        SCOPED_TRACE(hostConsole.Text());
        ExpectLogged(motion);
        EXPECT_LT(DistanceFromScene(Result(), 36), tolerance);
    }
}

TEST_F(Registration, MovesEveryChannelAndTakesTheSizeOfTheReference)
{
    OpenScene("reference", {width, height, 3, 16, false, 1});
    for (const bool replace : {false, true}) {
        // Size, number of channels and pixel type all differ from the reference, to tell apart
        // which image each property of the result comes from.
        standin::ImageWindow& frame = OpenScene("frame", {width + 9, height - 3, 4, 32, true, 1}, smallMotion);
        const std::string before = Bytes(frame);
        instance.Set("p_replaceTarget", replace);
        ASSERT_TRUE(Execute(frame.MainView()));

        // When replacing, the newest window is the frame, as it was opened last.
        const standin::ImageWindow& window = *windows.All().back();
        EXPECT_EQ(&window == &frame, replace);
        EXPECT_EQ(Bytes(frame) == before, !replace);
        EXPECT_TRUE(replace || (window.isVisible && window.MainView().id == "frame_Velquored"));
        // Width and height come from the reference, the four channels from the frame.
        EXPECT_THAT((std::array{Result().width, Result().height, Result().numberOfChannels, Result().colorSpace}),
                    ElementsAre(width, height, 4, 1));
        EXPECT_LT(DistanceFromScene(Result(), 8), tolerance);
        // The frame has only 177 rows and the motion is about a pixel, so row 179 has no source
        // and must be 0.
        EXPECT_EQ(Result().Sample(width / 2, height - 1, 3), 0);
    }
}

TEST_F(Registration, ConvertsToTheChosenSampleFormat)
{
    OpenScene("reference", grey);
    standin::View& frame = OpenScene("frame", grey, smallMotion).MainView();
    for (const SampleFormat& format : sampleFormats) {
        instance.Set("p_sampleOptions", std::string(format.option));
        ASSERT_TRUE(Execute(frame));
        EXPECT_EQ(std::pair(Result().bitsPerSample, Result().isFloat), std::pair(format.bits, format.isFloat));
        EXPECT_LT(DistanceFromScene(Result(), 5), tolerance);
    }
}

TEST_F(Registration, GivesTheSameBitsWithAnyNumberOfThreads)
{
    OpenScene("reference", grey);
    // With 64-bit samples, differences that rounding to a smaller type would hide remain visible.
    standin::View& frame = OpenScene("frame", {width, height, 1, 64}, smallMotion).MainView();
    std::set<std::string> results;
    for (const int threads : {1, 3, 8}) {
        UseThreads(threads);
        ASSERT_TRUE(Execute(frame));
        results.insert(Bytes(*windows.All().back()));
    }
    // Equal results collapse in the set, so a single entry means that all runs agree bit for bit.
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(Registration, OnAPreviewRegistersTheWholeWindow)
{
    OpenScene("reference", grey);
    standin::ImageWindow& frame = OpenScene("frame", grey, smallMotion);
    instance.Set("p_replaceTarget", true);
    // The preview covers a small part of the frame, yet the whole image must come out registered
    // at its full width.
    ASSERT_TRUE(Execute(windows.CreatePreview(frame, "detail", {10, 10, 40, 30})));
    EXPECT_EQ(frame.Image().width, width);
    EXPECT_LT(DistanceFromScene(frame.Image(), 5), tolerance);
}

TEST_F(Registration, LocksTheReferenceForWritingUnlessItBelongsToTheView)
{
    standin::ImageWindow& frame = OpenScene("frame", grey);
    standin::View &main = frame.MainView(), &other = OpenScene("other", grey).MainView();
    standin::View &a = windows.CreatePreview(frame, "a", {0, 0, 60, 50}),
                  &b = windows.CreatePreview(frame, "b", {0, 0, 70, 50});
    // Sharing a window does not by itself spare the reference the lock: the main view is locked
    // when a preview of it is the target, but one preview is not locked for another.
    const std::tuple<standin::View&, standin::View&, const char16_t*, bool> cases[] = {
        {main, other, u"other", true}, {a, main, u"frame", true}, {a, b, u"frame->b", false}};
    for (const auto& [view, reference, id, isLocked] : cases) {
        reference.readLocked = true; // by somebody else, and so to stay
        std::set<bool> seen;
        // Looks at the lock on each console write during the run. A single entry in the set means
        // that the state was the same every time.
        hostConsole.onWrite = [&, &reference = reference](std::string_view) { seen.insert(reference.writeLocked); };
        instance.Set("p_refId", std::u16string(id));
        EXPECT_TRUE(Execute(view));
        EXPECT_THAT(seen, ElementsAre(isLocked));
        // The run must have left the foreign read lock alone; the exchange checks this and
        // releases it for the next case.
        EXPECT_TRUE(reference.readLocked.exchange(false));
    }
}

TEST_F(Registration, LogsAViewThatIsItsOwnReference)
{
    standin::ImageWindow& window = OpenScene("reference", {100, 110});
    const std::string before = Bytes(window);
    instance.Set("p_allowLarge", true);
    instance.Set("p_replaceTarget", true);
    ASSERT_TRUE(Execute(window.MainView()));

    const std::string summary = "Iterations: 1\nTranslation dx: 0 dy: 0\nTranslation dxT: 0 dyT: 0\n";
    const std::string total = "Total displacement: ( 0 , 0 )\nRotation angle: ( 0 )\n";
    // With the default step of 3 the coarse layer measures 110 / 3 = 36 by 100 / 3 = 33, and the
    // full size follows. Only the end of the log is compared.
    EXPECT_THAT(hostConsole.Text(),
                testing::EndsWith("minsize: 100 , layers:2\n"
                                  "paso: 1\n36 - 33\n36 - 33\n" +
                                  summary + total + "\npaso: 0\n110 - 100\n110 - 100\n" + summary + total + "\n" +
                                  summary + "Rotation: 0\nRotationT: 0\n\n" + total));
    // The window was replaced by itself without motion, so no sample may change.
    EXPECT_EQ(Bytes(window), before);
}

TEST_F(Registration, ReportsWhatCannotBeRegistered)
{
    standin::ImageWindow& frame = OpenScene("frame", grey, smallMotion);
    // No scene is drawn into it, so it has no structure to register by.
    windows.Create("flat", grey);
    OpenScene("narrow", {2, height});
    // Stays locked through all the runs and is released near the end.
    OpenScene("locked", grey).MainView().writeLocked = true;
    OpenScene("infinite", grey).Image().SetSample(50, 40, 0, INFINITY);
    OpenScene("reference", grey);
    // Replacing puts the target at stake, so a failure that had already altered it would show in
    // the bytes.
    instance.Set("p_replaceTarget", true);

    const auto expectFailure = [&](standin::ImageWindow& target, const char16_t* id, const std::string& message) {
        const std::string before = Bytes(target);
        instance.Set("p_refId", std::u16string(id));
        EXPECT_FALSE(Execute(target.MainView()));
        EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: " + message));
        EXPECT_EQ(Bytes(target), before);
    };
    // Both modes must give the same messages.
    for (const bool large : {false, true}) {
        instance.Set("p_allowLarge", large);
        expectFailure(frame, u"", "Reference view identifier not specified.");
        expectFailure(frame, u"gone", "gone: The specified reference image does not exist.");
        expectFailure(frame, u"locked", "The view is locked for write operations: locked");
        // As references all three end in a singular matrix; as targets, flat and infinite are
        // reported differently below.
        for (const char16_t* id : {u"flat", u"narrow", u"infinite"})
            expectFailure(frame, id, "Invalid matrix inversion: Singular matrix.");
        expectFailure(*windows.Find("flat"), u"reference", "The images cannot be registered: They do not overlap.");
        expectFailure(*windows.Find("infinite"), u"reference",
                      "The images cannot be registered: The estimate is not a finite number.");
    }
    // Also checks that the refused runs did not take away a lock that was not theirs.
    EXPECT_TRUE(windows.FindView("locked")->writeLocked.exchange(false));

    for (const char* id : {"reference", "frame"}) {
        const int32 bits = std::exchange(windows.Find(id)->Image().bitsPerSample, 16); // half precision
        expectFailure(frame, u"reference", id + std::string(": Unsupported image type."));
        // Restored so that the next round fails because of its own image.
        windows.Find(id)->Image().bitsPerSample = bits;
    }
    EXPECT_EQ(instance.ExecuteGlobal().reason, "Velquor instances cannot be executed in the global context.");
}

} // namespace
} // namespace ovl
