#include "foundation/Thread.h"
#include "image/ImageVariant.h"
#include "process/ImageWindow.h"
#include "standin/Windows.h"
#include "support/HostTest.h"
#include "support/Raises.h"
#include "transform/HistogramTransformation.h"
#include "variant/Variant.h"

namespace ovl {
namespace {

using testing::ElementsAre;

// The preview covers columns 1 and 2 of row 1 in the 4 x 3 image. It is found by the window's id,
// an arrow and its own id.
struct Views : HostTest {
    standin::Windows& windows = host.Get<standin::Windows>();
    standin::ImageWindow& window = windows.Create("frame", {4, 3});
    standin::View& hostView = windows.CreatePreview(window, "part", {1, 1, 3, 2});
    View view = View::ViewById("frame->part");
};

TEST_F(Views, AreFoundAndEnumerated)
{
    windows.Create("other", {1, 1});
    const auto ids = [](const Array<View>& views) {
        std::vector<IsoString> names;
        for (const View& each : views)
            names.push_back(each.FullId());
        return names;
    };
    EXPECT_THAT(ids(View::AllViews()), ElementsAre("frame", "frame->part", "other"));
    EXPECT_THAT(ids(View::AllViews(true)), ElementsAre("frame", "other"));
    EXPECT_THAT(ids(View::AllPreviews()), ElementsAre("frame->part"));

    EXPECT_EQ(view.Id(), "part");
    EXPECT_FALSE(view.IsMainView());
    EXPECT_EQ(View::ViewById(String(u"\u0166rame")), view.Window().MainView()); // the low byte is an f
    // An id that matches nothing gives the null view and raises no error.
    EXPECT_EQ(View::ViewById(""), View::Null());

    view.Rename("piece");
    EXPECT_EQ(view.FullId(), "frame->piece");
    // Reading an id takes more than one host call. Refusing the second shows that a failure after
    // a good start also raises.
    host.api.View.GetViewId.Refuse(2);
    EXPECT_REFUSED(view.Id(), "GetViewId");
}

TEST_F(Views, AFailureInTheCallbackEndsTheEnumerationAndIsRaisedAfterIt)
{
    std::vector<abi::Bool> answers;
    // Calls back for two views and keeps the answers, without acting on them.
    host.api.View.EnumerateViews = [&](abi::EnumerationCallback callback, void* data, auto...) {
        answers.push_back(callback(window.MainView().Lend(), data));
        answers.push_back(callback(hostView.Lend(), data));
    };
    // The second view cannot be attached. The callback answers 0 to stop the host and holds the
    // error back until the host function has returned, so no exception passes through the host's
    // own frames.
    host.api.UI.AttachToUIObject.Refuse(2);
    EXPECT_REFUSED(View::AllViews(), "AttachToUIObject");
    EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST_F(Views, ReadAndWriteLocksAreSeparate)
{
    const auto permissions = [&] { return std::pair(view.CanRead(), view.CanWrite()); };
    view.Lock();
    EXPECT_EQ(permissions(), std::pair(false, false));
    view.UnlockForRead();
    EXPECT_EQ(permissions(), std::pair(true, false));
    // The write half is still held, and that is enough to refuse a lock of both. The message names
    // the operations that were asked for, not the half that is in the way.
    EXPECT_RAISES(view.Lock(), Error, "The view is locked for read/write operations: frame->part");
    EXPECT_RAISES(view.LockForWrite(), Error, "The view is locked for write operations: frame->part");
    // Relocking undoes UnlockForRead and needs the read half to be free. The second attempt below
    // fails because that half is held again.
    view.RelockForRead();
    view.UnlockForWrite();
    EXPECT_EQ(permissions(), std::pair(false, true));
    EXPECT_RAISES(view.RelockForRead(), Error, "The view is locked for read operations: frame->part");
    view.Unlock();
    EXPECT_EQ(permissions(), std::pair(true, true));

    // If the state of the locks cannot be read, Lock raises and does not take the view for free.
    host.api.View.GetViewLocks.Refuse();
    EXPECT_THROW(view.Lock(), Error);
}

TEST_F(Views, AGuardReleasesOnlyWhatItTook)
{
    const ViewLock reading(view, ViewLock::Read);
    // The read half is taken, so a guard for both halves throws. Its failure must not release the
    // lock of the first guard, which the check after the recording confirms.
    EXPECT_THROW(ViewLock{view}, Error);
    EXPECT_THAT(host.Record([&] { ViewLock(view, ViewLock::Write, false); }),
                testing::IsSupersetOf({"LockView(<View>, 0, 1, 0)", "UnlockView(<View>, 0, 1, 0)"}));
    EXPECT_FALSE(view.CanRead());

    // The first guard is still in scope, so the audit finds its lock and reports it as a fault.
    windows.Audit();
    EXPECT_THAT(host.TakeFaults(), ElementsAre("a lock left on the view frame->part"));
}

TEST_F(Views, AWorkerMayUnlockButNotLock)
{
    struct Worker : Thread {
        void Run() override
        {
            // Releasing works from this thread. The Lock after it throws, and the thread keeps the
            // exception until the root thread asks for it.
            view.Unlock();
            view.Lock();
        }
        View view;
    } worker;
    view.Lock();
    worker.view = view;
    worker.Start();
    worker.Wait();
    EXPECT_RAISES(worker.RethrowFailure(), Error, "Only the root thread can lock a view: frame->part");
    // Shows both results at once: the worker's unlock took effect and its refused lock left
    // nothing behind.
    EXPECT_FALSE(hostView.IsLocked());
}

TEST_F(Views, TheImageIsTheHostsAndSurvivesANewGeometry)
{
    View main = view.Window().MainView();
    DImage replacement(2, 5, 3, ColorSpace::RGB);
    replacement.Fill(0.25);
    // The image shares the host's pixels, so copying into it resizes the view itself from 4 x 3 to
    // 2 x 5 and converts the doubles to the host's floats. The value 0.25 is exact in both.
    main.Image().CopyImage(replacement);

    int width = 0, height = 0;
    main.GetSize(width, height);
    EXPECT_EQ(Point(width, height), Point(2, 5));
    EXPECT_TRUE(main.IsColor());
    EXPECT_EQ(window.Image().Sample(1, 4, 2), 0.25);
    EXPECT_EQ(main.Image().As<FloatPixelTraits>().PixelData(2), window.Image().Channel<float>(2));

    // A null view has an empty image, whereas a refusal for an existing view raises.
    EXPECT_FALSE(View::Null().Image());
    host.api.SharedImage.GetImageFormat.Refuse();
    EXPECT_REFUSED(main.Image(), "GetImageFormat");
}

TEST_F(Views, ScreenTransferFunctionsArePaddedOnTheWayOutAndLimitedOnTheWayIn)
{
    using Functions = standin::View::TransferFunctions;
    // One function for four channels: the rest are filled with the identity, which has midtones
    // 0.5, clipping at 0 and 1, and range 0 to 1. The host wants the values grouped by parameter,
    // not by channel.
    Array<HistogramTransformation> stf = {HistogramTransformation(0.25, 0.125, 0.75, -1, 3)};
    view.SetScreenTransferFunctions(stf);
    EXPECT_EQ(hostView.transferFunctions,
              (Functions{{{0.25, 0.5, 0.5, 0.5}, {0.125, 0, 0, 0}, {0.75, 1, 1, 1}, {-1, 0, 0, 0}, {3, 1, 1, 1}}}));

    // For the first channel, midtones 1.7 become 1, the clipping points 0.8 and 0.2 change places,
    // and the range 0.3 to 0.9 widens to 0 to 1. NaN becomes 0, or 1 for the upper end of the
    // range. The third channel is valid and passes unchanged, even with its range of -0.5 to 2.
    hostView.transferFunctions = {
        {{1.7, NAN, 0.25}, {0.8, NAN, 0.125}, {0.2, NAN, 0.75}, {0.3, NAN, -0.5}, {0.9, NAN, 2}}};
    view.GetScreenTransferFunctions(stf);
    std::vector<std::array<double, 5>> values;
    for (const HistogramTransformation& f : stf)
        values.push_back(
            {f.MidtonesBalance(), f.ShadowsClipping(), f.HighlightsClipping(), f.LowRange(), f.HighRange()});
    EXPECT_EQ(values,
              (decltype(values){{1, 0.2, 0.8, 0, 1}, {0, 0, 0, 0, 1}, {0.25, 0.125, 0.75, -0.5, 2}, {0, 0, 0, 0, 1}}));

    view.DestroyScreenTransferFunctions();
    EXPECT_EQ(hostView.transferFunctions, standin::View::identities);

    View none;
    EXPECT_REFUSED(none.SetScreenTransferFunctions(stf), "SetViewScreenTransferFunctions");
    EXPECT_REFUSED(none.DestroyScreenTransferFunctions(), "DestroyScreenTransferFunctions");
    EXPECT_REFUSED(none.GetScreenTransferFunctions(stf), "GetScreenTransferFunctions");
    // A failed read empties the array, so the four functions of the earlier read cannot be taken
    // for this view's.
    EXPECT_TRUE(stf.IsEmpty());
}

TEST_F(Views, PropertiesHaveAttributesAndRaiseWhenMissing)
{
    view.SetPropertyValue("p", 2.5, false, 6);
    EXPECT_TRUE(view.HasProperty("p"));
    EXPECT_EQ(view.PropertyAttributes("p"), 6u);
    view.SetPropertyAttributes("p", 9);
    EXPECT_EQ(view.PropertyAttributes("p"), 9u);
    // Computing a property that is already stored gives the stored value.
    EXPECT_EQ(view.ComputeProperty("p").ToDouble(), 2.5);

    view.DeleteProperty("p");
    EXPECT_FALSE(view.HasProperty("p"));
    EXPECT_REFUSED(view.PropertyValue("p"), "GetViewPropertyValue");
    EXPECT_REFUSED(view.ComputeProperty("p"), "ComputeViewProperty");
    // The type has no host function of its own here: it comes from the query for attributes, and
    // the error carries that name.
    EXPECT_REFUSED(view.PropertyType("p"), "GetViewPropertyAttributes");
    EXPECT_REFUSED(view.SetPropertyAttributes("p", 1), "SetViewPropertyAttributes");
    EXPECT_REFUSED(view.DeleteProperty("p"), "DeleteViewProperty");
    EXPECT_REFUSED(View().SetPropertyValue("p", 1), "SetViewPropertyValue");
}

} // namespace
} // namespace ovl
