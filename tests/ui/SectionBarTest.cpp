/*
 * Drives a bar that folds and unfolds the section below it, against a simulated host. The fixture
 * stacks both in a window that logs the bar's toggle events; the tests click the host's peers and
 * then check sizes, icons and host calls. Take() empties the log, so an expectation sees just the
 * events since the previous one. Later tests destroy the section, its parent or the bar from
 * inside ProcessEvents, which a complete toggle calls twice.
 */
#include "ui/SectionBar.h"

#include "UITest.h"
#include "ui/UIScaling.h"

#include <cmath>

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(UIScalingTest, ChoosesTheNearestScale)
{
    // Ratios midway between two halves go to the whole number: 1.25 keeps the plain path and 1.75
    // takes 2.0. NaN and ratios below 1 count as 1; 2^31, too large for a 32-bit int, and infinity
    // stop at 4.0.
    const std::pair<double, const char*> cases[] = {
        {NAN, "a/b"},      {0.5, "a/b"},      {1.25, "a/b"},     {1.3, "a/1.5/b"},    {1.75, "a/2.0/b"},
        {2.25, "a/2.0/b"}, {2.75, "a/3.0/b"}, {4.25, "a/4.0/b"}, {0x1p31, "a/4.0/b"}, {INFINITY, "a/4.0/b"}};
    for (const auto& [ratio, path] : cases)
        EXPECT_EQ(UIScaledResource(ratio, "a/b"), path) << ratio;

    EXPECT_EQ(UIScaledResource(1.5, "a/b/"), "a/b/1.5/");
    for (const char* path : {"", "icon.png", "/icon.png"})
        EXPECT_EQ(UIScaledResource(2, path), path);
}

/// A window 200 pixels wide, with a bar 19 pixels high above a section of 50.
class SectionBarTest : public UITest {
protected:
    SectionBarTest()
    {
        section->SetFixedSize(100, 50);
        column.Add(*bar);
        column.Add(*section);
        window.SetSizer(column);
        window.Resize(200, 69);
        bar->SetSection(*section);
        window.Listen<'t'>(*bar, &SectionBar::OnToggleSection);
    }

    standin::ToolButton& Arrow() { return Peer(*bar).Find<standin::ToolButton>(); }
    // std::size counts the literal's terminator, so 20 characters go: the 19 of the prefix and the
    // slash after it.
    std::string Icon() { return Arrow().icon->source.substr(std::size(":/process-interface")); }

    VerticalSizer column;
    // Held by pointer, like the section, so that a test can destroy either one early or in the
    // middle of a toggle.
    std::unique_ptr<SectionBar> bar = std::make_unique<SectionBar>();
    std::unique_ptr<Control> section = std::make_unique<Control>();
    standin::Control& windowPeer = Peer(window);
};

TEST_F(SectionBarTest, IsBuiltForThePixelRatio)
{
    // The ratio has to change before the bar is rebuilt, since the fixture's own bar was made
    // under the old one.
    pixelRatio = 1.5;
    bar = std::make_unique<SectionBar>();
    bar->SetTitle("Title");
    EXPECT_EQ(bar->ObjectId(), "IWSectionBar");
    EXPECT_EQ(Peer(*bar).Find<standin::Label>(u"Title").alignment, 0x81);
    EXPECT_EQ(Icon(), "1.5/contract-vert.png");
    EXPECT_THAT(Arrow().size, ElementsAre(26, 26));
    EXPECT_THAT(Peer(*bar).minSize, ElementsAre(0, 2 + 26 + 2));
    EXPECT_THAT(Peer(*bar).maxSize, ElementsAre(INT_MAX, 2 + 26 + 2));

    host.api.Bitmap.CreateBitmapFromFile.Refuse();
    EXPECT_REFUSED(SectionBar(), "CreateBitmapFromFile");
}

TEST_F(SectionBarTest, TogglingRefitsTheWindowsHeightAndKeepsItsLimits)
{
    // The event with 1 comes before the section changes and the one with 0 after the window is
    // refitted. Limits that were open before the toggle are open again after it.
    Arrow().Click();
    EXPECT_FALSE(section->IsVisible());
    EXPECT_EQ(window.ClientRect(), Rect(200, 19));
    EXPECT_THAT(windowPeer.minSize, ElementsAre(0, 0));
    EXPECT_THAT(windowPeer.maxSize, ElementsAre(INT_MAX, INT_MAX));
    EXPECT_THAT(window.Take(), ElementsAre("t Control 1", "t Control 0"));

    // A window of fixed size stays fixed, but at the new height: 19 + 50 = 69.
    window.SetFixedSize(200, 19);
    Peer(*bar).ClickMouse(2);
    EXPECT_FALSE(section->IsVisible());
    Peer(*bar).ClickMouse(1);
    EXPECT_TRUE(section->IsVisible());
    EXPECT_THAT(windowPeer.minSize, ElementsAre(200, 69));
    EXPECT_THAT(windowPeer.maxSize, ElementsAre(200, 69));
    EXPECT_TRUE(window.CanUpdate());
    EXPECT_EQ(host.api.Global.ProcessEvents.Calls(), 4);
}

TEST_F(SectionBarTest, TogglesASectionWithoutAWindowAndNothingWithoutASection)
{
    // A new control is hidden, so the first click shows it. With no window to refit, updates are
    // never suspended, yet both events are still sent.
    Control loose;
    bar->SetSection(loose);
    Arrow().Click();
    EXPECT_TRUE(loose.IsVisible());
    EXPECT_EQ(host.api.Control.SetControlUpdatesEnabled.Calls(), 0);
    EXPECT_THAT(window.Take(), testing::SizeIs(2));

    // Both former sections are hidden to show that the bar has let go of them: a routine left
    // behind would add host calls for the icon.
    bar->SetSection(Control::Null());
    EXPECT_THAT(host.Record([&] { Arrow().Click(), loose.Hide(), section->Hide(); }),
                testing::Each(testing::StartsWith("SetControlVisible")));
    EXPECT_THAT(window.Take(), IsEmpty());
}

TEST_F(SectionBarTest, TheIconFollowsTheSection)
{
    EXPECT_EQ(Icon(), "contract-vert.png");
    section->Hide();
    EXPECT_EQ(Icon(), "expand-vert.png");
    section->Show();
    EXPECT_EQ(Icon(), "contract-vert.png");

    // Showing the bar must refresh the icon, whatever it held while the bar was hidden.
    bar->Hide();
    Arrow().icon->source = ":/process-interface/stale";
    bar->Show();
    EXPECT_EQ(Icon(), "contract-vert.png");
}

TEST_F(SectionBarTest, TheCheckBoxGovernsTheSection)
{
    window.Listen<'x'>(*bar, &SectionBar::OnCheck); // too early
    bar->SetChecked(false);
    EXPECT_TRUE(section->IsEnabled());

    bar->EnableTitleCheckBox();
    bar->EnableTitleCheckBox();
    auto& box = Peer(*bar).Find<standin::CheckBox>();
    // The box starts out checked, so the first click disables the section. Just the second click
    // is logged: the first came before the handler, and SetChecked() sends no event.
    box.Click();
    EXPECT_FALSE(section->IsEnabled());
    window.Listen<'c'>(*bar, &SectionBar::OnCheck);
    box.Click();
    EXPECT_TRUE(section->IsEnabled());
    bar->SetChecked(false);
    EXPECT_THAT(window.Take(), ElementsAre("c 1"));

    // Disabling the bar reaches the box but not the arrow. Enabling it again leaves the section
    // disabled, because the box is still unchecked.
    bar->Enable(false);
    EXPECT_FALSE(bar->IsEnabled() || box.enabled);
    EXPECT_TRUE(Arrow().IsEnabled());
    bar->Enable(true);
    EXPECT_TRUE(bar->IsEnabled() && box.enabled);
    EXPECT_FALSE(section->IsEnabled());

    const auto& row = box.container->items;
    EXPECT_EQ(row[1].control, &box);
    // Without a box nothing can hold the section disabled, so it is enabled. The handler goes with
    // the old box, and a click on the new one logs nothing.
    bar->EnableTitleCheckBox(false);
    EXPECT_TRUE(section->IsEnabled());
    bar->EnableTitleCheckBox();
    EXPECT_EQ(row.size(), 5u + 3); // the first spacing stays
    Peer(*bar).Find<standin::CheckBox>().Click();
    EXPECT_THAT(window.Take(), IsEmpty());
}

TEST_F(SectionBarTest, MayOutliveItsSection)
{
    section.reset();
    Arrow().Click();
    bar->Enable(false);
    bar.reset();
    EXPECT_THAT(window.Take(), IsEmpty());
}

TEST_F(SectionBarTest, ASectionOutlivesItEvenIfTheHostKeepsARoutine)
{
    // The host refuses to drop the hide routine, but the show routine must still be cleared. The
    // one recorded call is the hiding itself; the routine that remains must do nothing for a bar
    // that is gone.
    host.api.Control.SetHideEventRoutine.Refuse();
    bar.reset();
    EXPECT_EQ(Peer(*section).onShow.routine, nullptr);
    EXPECT_THAT(host.Record([&] { section->Hide(); }), testing::SizeIs(1));
}

TEST_F(SectionBarTest, ASectionThatGoesInMidToggleIsNotUsedAgain)
{
    struct Unlinker : Control {
        void Unlink(SectionBar& sender, Control&, bool) { sender.SetSection(Null()); }
    } unlinker;
    // This replaces the fixture's handler. It unlinks the section at the first event, before
    // anything is hidden, and the toggle must end there.
    bar->OnToggleSection(&Unlinker::Unlink, unlinker);
    Arrow().Click();
    EXPECT_TRUE(section->IsVisible());

    bar->SetSection(*section);
    window.Listen<'t'>(*bar, &SectionBar::OnToggleSection);
    // Here the section goes after it was hidden: the closing event is dropped, but the window's
    // updates must still be resumed.
    host.api.Global.ProcessEvents = [&] { section.reset(); };
    Arrow().Click();
    EXPECT_THAT(window.Take(), ElementsAre("t Control 1"));
    EXPECT_TRUE(window.CanUpdate());
}

// As the window of a panel goes, so do the bars that it holds.
TEST_F(SectionBarTest, AWindowOrBarThatGoesInMidToggleIsNotUsedAgain)
{
    for (const auto& [goingAtCall, barGoesToo] : {std::pair(1, false), {2, false}, {2, true}}) { // the bar goes last
        SCOPED_TRACE(testing::Message() << goingAtCall << barGoesToo);
        auto frame = std::make_unique<Control>();
        section->SetParent(*frame);
        // Each round gets a new counter, so goingAtCall picks the first or second ProcessEvents of
        // that round's toggle.
        host.api.Global.ProcessEvents = [&, calls = 0]() mutable {
            if (++calls == goingAtCall) {
                frame.reset();
                if (barGoesToo)
                    bar.reset();
            }
        };
        Arrow().Click();
        EXPECT_EQ(frame, nullptr);
        const std::vector<std::string> bothEvents = {"t Control 1", "t Control 0"};
        // The bool is subtracted as 0 or 1: a bar that has gone cannot send the closing event.
        EXPECT_EQ(window.Take(), std::vector(bothEvents.begin(), bothEvents.end() - barGoesToo));
    }
}

TEST_F(SectionBarTest, AFailureIsReportedAndLeavesTheWindowUsable)
{
    host.api.Bitmap.CreateBitmapFromFile.Refuse();
    section->Hide();

    // Updates stay suspended during both calls. The second one throws, and the toggle must still
    // resume them and restore the size limits.
    host.api.Global.ProcessEvents = [&] {
        EXPECT_FALSE(window.CanUpdate());
        if (host.api.Global.ProcessEvents.Calls() == 2)
            throw FatalError("Broken");
    };
    Arrow().Click();
    EXPECT_TRUE(window.CanUpdate());
    EXPECT_THAT(windowPeer.maxSize, ElementsAre(INT_MAX, INT_MAX));

    // A report may land in the console or in a message box, so both are searched, the refused icon
    // before the failed toggle.
    std::string reports = hostConsole.Text();
    for (const std::string& box : messageBoxes.Take())
        reports += box;
    EXPECT_THAT(reports, testing::ContainsRegex("CreateBitmapFromFile.*Broken"));

    // Nor does a failure of the report reach the host.
    host.api.Global.ProcessEvents = [] { throw FatalError("Broken"); };
    host.api.Global.WriteConsole = [](auto...) { return false; };
    // This setting is static and would outlast the test, hence the reset at the end.
    Exception::EnableConsoleOutput(true);
    EXPECT_NO_THROW(Arrow().Click());
    Exception::EnableConsoleOutput(false);
}

} // namespace
} // namespace ovl
