// Each of the host's routines must reach its own operation with the right arguments. The fixture finds a view,
// graphics context or image whose reference was not given back.

#include "Probe.h"
#include "foundation/Exception.h"
#include "standin/Painting.h"
#include "ui/Graphics.h"

// clang-format off
#define IMAGE_NOTIFICATIONS(X) \
    X(ImageCreated) X(ImageUpdated) X(ImageRenamed) X(ImageDeleted) X(ImageFocused) X(ImageLocked) X(ImageUnlocked) \
    X(ImageSTFEnabled) X(ImageSTFDisabled) X(ImageSTFUpdated) X(ImageRGBWSUpdated) X(ImageCMEnabled) \
    X(ImageCMDisabled) X(ImageCMUpdated) X(ImageSaved)
// The lists for views, processes and global events are each expanded twice, in Listener to define
// the operations and in the Notifications test to call their setters. A name belongs here only if
// its setter is Set, the name and NotificationRoutine, and the operation takes a view alone.
#define VIEW_NOTIFICATIONS(X) \
    IMAGE_NOTIFICATIONS(X) X(MaskUpdated) X(MaskEnabled) X(MaskDisabled) X(MaskShown) X(MaskHidden) \
    X(TransparencyHidden) X(TransparencyModeUpdated) X(BeginReadout) X(EndReadout)
#define PROCESS_NOTIFICATIONS(X) X(ProcessCreated) X(ProcessUpdated) X(ProcessDeleted) X(ProcessSaved)
#define GLOBAL_NOTIFICATIONS(X) \
    X(GlobalRGBWSUpdated) X(GlobalCMEnabled) X(GlobalCMDisabled) X(GlobalCMUpdated) X(ReadoutOptionsUpdated) \
    X(GlobalPreferencesUpdated)
// clang-format on

namespace ovl {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// One value for each query that decides whether a group of routines is registered; All says yes to
// every query.
enum Group { Dynamic, Image, Mask, Transparency, Property, Readout, Instances, Preview, Global, All };

/// Logs every operation with its arguments.
struct Listener : Bare {
    bool Wants(Group group) const { return wanted == group || wanted == All; }
    bool IsDynamicInterface() const override { return Wants(Dynamic); }
    bool WantsImageNotifications() const override { return Wants(Image); }
    bool WantsMaskNotifications() const override { return Wants(Mask); }
    bool WantsTransparencyNotifications() const override { return Wants(Transparency); }
    bool WantsViewPropertyNotifications() const override { return Wants(Property); }
    bool WantsReadoutNotifications() const override { return Wants(Readout); }
    bool WantsProcessNotifications() const override { return Wants(Instances); }
    bool WantsRealTimePreviewNotifications() const override { return Wants(Preview); }
    bool WantsGlobalNotifications() const override { return Wants(Global); }

    // clang-format off
#define NOTE(...) (*log)(__func__ __VA_OPT__(,) __VA_ARGS__)
// NOTE takes the name from __func__, so the log tells which operation was really reached, not
// which was meant.
#define PLAIN(name) void name() override { NOTE(); }
#define WITH_VIEW(name) void name(const View& view) override { NOTE(view); }
#define WITH_INSTANCE(name) void name(const ProcessImplementation& instance) override { NOTE(instance.Meta()->Id()); }
    VIEW_NOTIFICATIONS(WITH_VIEW) PROCESS_NOTIFICATIONS(WITH_INSTANCE) GLOBAL_NOTIFICATIONS(PLAIN)
    PLAIN(Execute) PLAIN(EditPreferences) PLAIN(ResetInstance) PLAIN(ExitDynamicMode)
    PLAIN(RealTimePreviewGenerationStarted) PLAIN(RealTimePreviewGenerationFinished)

    using P = const DPoint&;
    void RealTimePreviewUpdated(bool active) override { NOTE(active); }
    void TrackViewUpdated(bool active) override { NOTE(active); }
    void ViewPropertyUpdated(const View& v, const IsoString& id) override { NOTE(v, id); }
    void ViewPropertyDeleted(const View& v, const IsoString& id) override { NOTE(v, id); }
    void UpdateReadout(const View& v, P p, double a, double b, double c, double d) override { NOTE(v, p, a, b, c, d); }
    void RealTimePreviewOwnerChanged(ProcessInterface& owner) override { NOTE(owner.Id()); }
    void RealTimePreviewLUTUpdated(int table) override { NOTE(table); }

    // The comma operator logs first and answers second, so a log that raises keeps the answer from
    // being given.
    bool EnterDynamicMode() override { return NOTE(), answer; }
    void DynamicMouseEnter(View& v) override { NOTE(v); }
    void DynamicMouseLeave(View& v) override { NOTE(v); }
    void DynamicMouseMove(View& v, P p, unsigned b, unsigned m) override { NOTE(v, p, b, m); }
    void DynamicMousePress(View& v, P p, int i, unsigned b, unsigned m) override { NOTE(v, p, i, b, m); }
    void DynamicMouseRelease(View& v, P p, int i, unsigned b, unsigned m) override { NOTE(v, p, i, b, m); }
    void DynamicMouseDoubleClick(View& v, P p, unsigned b, unsigned m) override { NOTE(v, p, b, m); }
    bool DynamicKeyPress(View& v, int key, unsigned m) override { return NOTE(v, key, m), answer; }
    bool DynamicKeyRelease(View& v, int key, unsigned m) override { return NOTE(v, key, m), answer; }
    bool DynamicMouseWheel(View& v, P p, int i, unsigned b, unsigned m) override { return NOTE(v, p, i, b, m), answer; }
    bool RequiresDynamicUpdate(const View& v, const DRect& r) const override { return NOTE(v, r), answer; }
    // IsPainting shows whether painting had begun on the host's graphics before the operation was
    // called.
    void DynamicPaint(const View& v, Graphics& g, const DRect& r) const override { NOTE(v, g.IsPainting(), r); }
    // clang-format on

    bool RequiresRealTimePreviewUpdate(const UInt16Image& image, const View& view, int request) const override
    {
        NOTE(image.Width(), image.Height(), image.Pixel(1, 0), view, request);
        return answer;
    }

    bool GenerateRealTimePreview(UInt16Image& image, const View& view, int request, String& text) const override
    {
        // Pixel and text are set before the logging, which may raise; a test can thus see what
        // happens to a text that was ready when the call failed.
        image.Pixel(1, 0) = 777;
        text = info;
        NOTE(view, request);
        return answer;
    }

    Group wanted = All;
    bool answer = false;
    String info;
};

class Dispatch : public InterfaceTest<Listener> {
protected:
    // Runs after the base class has built the host and the log. The probe keeps its default of All
    // here, so every optional routine is registered.
    standin::Interface& panel = Install();
};

// Unlike Dispatch it installs nothing by itself, as each case needs its own choice before the
// routines are registered.
class Groups : public InterfaceTest<Listener> {};

TEST_F(Groups, EachQueryRegistersItsOwnRoutinesAlone)
{
    // The count catches a missing or extra routine, and the word, a regular expression, catches
    // one from another group.
    const struct {
        Group group;
        size_t count;
        const char* word;
    } cases[] = {{Dynamic, 13, "Dynamic"},      {Image, 15, "SetImage"},
                 {Mask, 5, "SetMask"},          {Transparency, 2, "Transparency"},
                 {Property, 2, "ViewProperty"}, {Readout, 3, "ReadoutNotification"},
                 {Instances, 4, "SetProcess"},  {Preview, 4, "SetRealTimePreview"},
                 {Global, 6, "Global|Options"}};
    for (const auto& [group, count, word] : cases) {
        Lines calls = host.Record([&, group = group] { Install([&] { probe->wanted = group; }); });
        // The optional routines stand between the real-time cancel routine and the end of the
        // definition; what comes before is left out of the comparison.
        const auto first = std::ranges::find(calls, "SetInterfaceRealTimeCancelRoutine(*)") + 1;
        // The new vector is complete before the assignment replaces the one its iterators point
        // into.
        calls = Lines(first, std::ranges::find(calls, "EndInterfaceDefinition()"));
        EXPECT_THAT(calls, testing::AllOf(testing::SizeIs(count), testing::Each(testing::ContainsRegex(word))));
        Stop();
    }
}

TEST_F(Dispatch, Commands)
{
    panel.Call(api.SetInterfaceExecuteRoutine);
    panel.Call(api.SetInterfaceEditPreferencesRoutine);
    panel.Reset();
    // 0x100 is nonzero but has an empty low byte, so cutting the argument to 8 bits before the
    // test for true would give 0.
    panel.Call(api.SetInterfaceRealTimePreviewUpdatedRoutine, 0x100);
    panel.Call(api.SetInterfaceTrackViewUpdatedRoutine, 0);
    EXPECT_THAT(log.Take(), ElementsAre("Execute", "EditPreferences", "ResetInstance", "RealTimePreviewUpdated 1",
                                        "TrackViewUpdated 0"));
}

TEST_F(Dispatch, Notifications)
{
    const auto expect = [&](const std::string& line, const auto& setter, auto... arguments) {
        // Taking the log after each call shows that the routine reached this operation and no
        // other.
        panel.Call(setter, arguments...);
        EXPECT_THAT(log.Take(), ElementsAre(line));
    };
    Noter instance(probe->process, log);
// For ImageCreated this calls the routine set through api.SetImageCreatedNotificationRoutine and
// expects the line "ImageCreated frame".
#define EXPECT_VIEW(name) expect(#name " frame", api.Set##name##NotificationRoutine, view.Lend());
#define EXPECT_INSTANCE(name) expect(#name " \"Noter\"", api.Set##name##NotificationRoutine, &instance);
#define EXPECT_PLAIN(name) expect(#name, api.Set##name##NotificationRoutine);
    VIEW_NOTIFICATIONS(EXPECT_VIEW)
    PROCESS_NOTIFICATIONS(EXPECT_INSTANCE)
    GLOBAL_NOTIFICATIONS(EXPECT_PLAIN)

    expect("ViewPropertyUpdated frame \"a\xE9\"", api.SetViewPropertyUpdatedNotificationRoutine, view.Lend(), "a\xE9");
    // A null handle and a null string must arrive as a null view and an empty id.
    expect("ViewPropertyDeleted null \"\"", api.SetViewPropertyDeletedNotificationRoutine, nullptr, nullptr);
    // All numbers differ, and 1.5 would lose its fraction in an integer, so swapped or converted
    // arguments show.
    expect("UpdateReadout frame 1.5,2 3 4 5 6", api.SetUpdateReadoutNotificationRoutine, view.Lend(), 1.5, 2, 3, 4, 5,
           6);
    expect("RealTimePreviewOwnerChanged \"Probe\"", api.SetRealTimePreviewOwnerChangeNotificationRoutine, panel.handle);
    // Without an owner the operation still gets a reference, to an interface whose id is empty.
    expect("RealTimePreviewOwnerChanged \"\"", api.SetRealTimePreviewOwnerChangeNotificationRoutine, nullptr);
    expect("RealTimePreviewLUTUpdated -3", api.SetRealTimePreviewLUTUpdatedNotificationRoutine, -3);
    expect("RealTimePreviewGenerationStarted", api.SetRealTimePreviewGenerationStartNotificationRoutine);
    expect("RealTimePreviewGenerationFinished", api.SetRealTimePreviewGenerationFinishNotificationRoutine);
}

TEST_F(Dispatch, DynamicModeAnswersForTheOperationUnlessThatFails)
{
    const auto answers = [&] {
        // One digit for each of the first eleven routines; leaving the mode has no answer to
        // record.
        std::string digits;
        const auto call = [&](const auto& setter, auto... arguments) {
            digits += std::to_string(panel.Call(setter, arguments...));
        };
        call(api.SetInterfaceDynamicModeEnterRoutine);
        call(api.SetInterfaceDynamicMouseEnterRoutine, view.Lend());
        call(api.SetInterfaceDynamicMouseLeaveRoutine, view.Lend());
        call(api.SetInterfaceDynamicMouseMoveRoutine, view.Lend(), 1.5, 2, 3, 4);
        // 0xFFFFFFFE is the bit pattern of -2 in 32 bits and must arrive as the signed number.
        call(api.SetInterfaceDynamicMousePressRoutine, view.Lend(), 1.5, 2, 0xFFFFFFFE, 4, 5);
        call(api.SetInterfaceDynamicMouseReleaseRoutine, view.Lend(), 1.5, 2, 3, 4, 5);
        call(api.SetInterfaceDynamicMouseDoubleClickRoutine, view.Lend(), 1.5, 2, 3, 4);
        call(api.SetInterfaceDynamicKeyPressRoutine, view.Lend(), 65, 2);
        call(api.SetInterfaceDynamicKeyReleaseRoutine, view.Lend(), 66, 2);
        call(api.SetInterfaceDynamicMouseWheelRoutine, view.Lend(), 1.5, 2, -120, 4, 5);
        call(api.SetInterfaceDynamicUpdateQueryRoutine, view.Lend(), 1, 2, 3, 4);
        panel.Call(api.SetInterfaceDynamicModeExitRoutine);
        return digits;
    };
    // The six mouse routines without a result, digits 2 to 7, answer 1 when they succeed. The
    // other five pass on the probe's false.
    EXPECT_EQ(answers(), "01111110000");
    EXPECT_EQ(log.Take(), (Lines{"EnterDynamicMode", "DynamicMouseEnter frame", "DynamicMouseLeave frame",
                                 "DynamicMouseMove frame 1.5,2 3 4", "DynamicMousePress frame 1.5,2 -2 4 5",
                                 "DynamicMouseRelease frame 1.5,2 3 4 5", "DynamicMouseDoubleClick frame 1.5,2 3 4",
                                 "DynamicKeyPress frame 65 2", "DynamicKeyRelease frame 66 2",
                                 "DynamicMouseWheel frame 1.5,2 -120 4 5", "RequiresDynamicUpdate frame 1,2,3,4",
                                 "ExitDynamicMode"}));
    probe->answer = true;
    EXPECT_EQ(answers(), "11111111111");

    log.afterEach = [] { throw Error("no"); };
    // A failure turns all answers into 0, also those of operations without a result. The twelfth
    // message comes from leaving the mode.
    EXPECT_EQ(answers(), "00000000000");
    EXPECT_EQ(messageBoxes.Take(), Lines(12, "Error: no"));

    log.afterEach = [] { throw FatalError("no"); };
    // A fatal error is not turned into a message and an answer; it passes through to the caller.
    EXPECT_THROW(panel.Call(api.SetInterfaceDynamicMouseEnterRoutine, view.Lend()), FatalError);
}

TEST_F(Dispatch, PaintingEndsWithTheCallEvenIfThatFails)
{
    auto& graphics = host.Create<standin::Graphics>(&view);
    // The exception leaves the operation after painting has begun, so the end of painting has to
    // happen during unwinding.
    log.afterEach = [] { throw ProcessAborted(); };
    panel.Call(api.SetInterfaceDynamicPaintRoutine, view.Lend(), graphics.Lend(), 1, 2, 3, 4);
    EXPECT_THAT(log.Take(), ElementsAre("DynamicPaint frame 1 1,2,3,4"));
    EXPECT_EQ(graphics.target, nullptr);
}

class RealTimePreview : public Dispatch {
protected:
    /// The buffer afterwards.
    std::u16string Generate(uint32 capacity, bool expected)
    {
        // The dots show what was left unwritten, and the capacity is passed separately so that it
        // can be smaller than the buffer.
        std::u16string buffer = u"......";
        EXPECT_EQ(
            panel.Call(api.SetInterfaceRealTimeGenerationRoutine, &image, view.Lend(), 2, buffer.data(), capacity),
            expected);
        return buffer;
    }

    standin::SharedImage& image = host.Get<standin::SharedImages>().Create({3, 2, 1, 16, false});
};

TEST_F(RealTimePreview, WorksOnTheHostsOwnPixels)
{
    probe->answer = true;
    Generate(6, true);
    // Index 1 is the pixel at x 1, y 0, read from the host's own memory. Had the routine worked on
    // a copy, the 777 would be missing.
    EXPECT_EQ(image.Channel<uint16>()[1], 777);
    EXPECT_EQ(panel.Call(api.SetInterfaceRealTimeUpdateQueryRoutine, &image, view.Lend(), -1), 1);
    EXPECT_THAT(log.Take(),
                ElementsAre("GenerateRealTimePreview frame 2", "RequiresRealTimePreviewUpdate 3 2 777 frame -1"));
}

TEST_F(RealTimePreview, TheTextIsCutToTheBufferWhateverTheAnswer)
{
    using namespace std::string_literals;
    // An empty text writes nothing, not even the terminator.
    EXPECT_EQ(Generate(6, false), u"......");
    probe->info = "abcd";
    // The terminator counts towards the capacity: 6 takes all of "abcd", 4 leaves room for "abc",
    // 1 for the terminator alone and 0 for nothing. The s suffix keeps the embedded null in the
    // expected string.
    EXPECT_EQ(Generate(6, false), u"abcd\0."s);
    EXPECT_EQ(Generate(4, false), u"abc\0.."s);
    EXPECT_EQ(Generate(1, false), u"\0....."s);
    EXPECT_EQ(Generate(0, false), u"......");
    // A null buffer must be left alone even with a capacity above 0; the check is that the call
    // returns.
    panel.Call(api.SetInterfaceRealTimeGenerationRoutine, &image, view.Lend(), 2, nullptr, 6);

    probe->answer = true;
    log.afterEach = [] { throw ProcessAborted(); };
    // The text was set before the operation raised, yet it is not copied, and the abort answers 0
    // without a message.
    EXPECT_EQ(Generate(6, false), u"......");
    EXPECT_THAT(messageBoxes.Take(), IsEmpty());
}

TEST_F(RealTimePreview, AnImageOfAnotherFormatIsReportedAndTheViewGivenBack)
{
    probe->answer = true;
    // The window's own image is not in the 16-bit format that the operation takes. The call
    // answers 0 with a message and does not reach the operation, but it must still give the view
    // back.
    EXPECT_EQ(panel.Call(api.SetInterfaceRealTimeUpdateQueryRoutine, view.image, view.Lend(), 0), 0);
    EXPECT_THAT(messageBoxes.Take(), ElementsAre(HasSubstr("Incompatible shared image format")));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(view.references, 0);
}

} // namespace
} // namespace ovl
