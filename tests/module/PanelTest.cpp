#include "ModuleTest.h"
#include "standin/Interfaces.h"
#include "standin/Settings.h"
#include "standin/ViewLists.h"
#include "standin/Widgets.h"

#include <cstring>

namespace ovl {
namespace {

using standin::Pair, standin::Value;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class PanelTest : public ModuleTest {
protected:
    // Looked up on each use, since Reload puts the panel of a newly loaded module in place of the
    // old one.
    standin::Interface& Panel() { return host.Get<standin::Interfaces>().Find("Velquor"); }
    const standin::ProcessClass& Process() { return host.Get<standin::Processes>().Find("Velquor"); }

    // The host stays, so whatever the module stored in its settings is there for the next load.
    void Reload()
    {
        modules.Unload();
        modules.Load(VELQUOR_MODULE);
    }

    // Labels and radio buttons occur several times and are asked for by their text; for the other
    // kinds the tests mostly leave it out.
    template <typename Kind>
    Kind& The(std::optional<std::u16string_view> text = {})
    {
        return Panel().window->Find<Kind>(text);
    }

    // The label's parent is the section's bar, which takes the click. The section starts out
    // closed, so this comes before its controls are used.
    void ToggleOutputSection() { The<standin::Label>(u"Output Image").parent->ClickMouse(); }

    void Enter(const std::u16string& text)
    {
        The<standin::Edit>().Type(text);
        The<standin::Edit>().PressReturn();
    }

    // Goes through an exported instance, and so tells what the panel has accepted, not what the
    // edit happens to display.
    std::u16string ReferenceId() { return std::get<std::u16string>(Panel().NewInstance().Get("p_refId")); }

    /// What the user sees in the controls.
    std::string Shown()
    {
        // Null when the list has no view selected, which leaves the second field empty.
        const standin::View* selected = The<standin::ViewList>().Current();
        const auto& step = The<standin::SpinBox>();
        const auto& format = The<standin::ComboBox>();
        std::string text = standin::ToUTF8(The<standin::Edit>().text) + '|' + (selected ? selected->id : "") +
                           (The<standin::GroupBox>().checked ? "|large|" : "|small|") + std::to_string(step.value) +
                           (step.enabled ? "|" : " disabled|");
        // Adds the text of every button that is on, so two at once would run together and none
        // would leave the field empty.
        for (const auto* button : Panel().window->FindAll<standin::RadioButton>())
            text += button->state != 0 ? standin::ToUTF8(button->text) : "";
        return text + '|' + standin::ToUTF8(format.items.at(format.current).text);
    }

    // In order: typed identifier, selected view, shift mode, step, output choice and sample
    // format. The first two are empty, and the step is disabled as long as large shifts are off.
    const std::string defaults = "||small|3 disabled|New Image Window|    As Target ";
    standin::ImageWindow& reference = OpenScene("reference", {240, 180});
};

class OpenPanel : public PanelTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests may rely on the controls
    // being there.
    void SetUp() override { ASSERT_TRUE(Panel().Launch()); }
};

TEST_F(OpenPanel, RegistersALargeShiftIntoANewWindow)
{
    // Apply works on the active window, so the frame has to be made active first.
    windows.active = &OpenScene("frame", {240, 180}, {9.3, -6.6});
    // Choosing in the list also fills the edit, hence "reference" twice in the text expected
    // below.
    The<standin::ViewList>().Choose(&reference.MainView());
    The<standin::GroupBox>(u"Allow Large Traslations").Click();
    The<standin::SpinBox>().Type(2);
    ToggleOutputSection();
    The<standin::ComboBox>().Choose(2);
    EXPECT_EQ(Shown(), "reference|reference|large|2|New Image Window| 16 bits Integer ");

    ASSERT_TRUE(Panel().Apply());
    const standin::ImageWindow* result = windows.Find("frame_Velquored");
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible && result->Image().bitsPerSample == 16);
    // The margin of 14 exceeds the shift of 9.3, which leaves out the border where the frame has
    // no data for the result.
    EXPECT_LT(DistanceFromScene(result->Image(), 14), 0.01);
    // The frame itself must still be displaced, as the result went to another window.
    EXPECT_GT(DistanceFromScene(windows.Find("frame")->Image(), 14), 0.1);
}

TEST_F(OpenPanel, ReplacesTheTargetOnRequest)
{
    standin::ImageWindow& frame = *(windows.active = &OpenScene("frame", {240, 180}, {1.3, -0.7}));
    Enter(u"reference");
    ToggleOutputSection();
    The<standin::RadioButton>(u"Replace Target").Click();
    ASSERT_TRUE(Panel().Apply());
    // The fixture's reference and the frame; a third window would mean that the target was not
    // replaced.
    EXPECT_EQ(windows.All().size(), 2);
    EXPECT_LT(DistanceFromScene(frame.Image(), 6), 0.01);

    // Switching back shows that the other button writes the parameter as well.
    The<standin::RadioButton>(u"New Image Window").Click();
    EXPECT_EQ(Panel().NewInstance().Get("p_replaceTarget"), Value(false));
}

TEST_F(OpenPanel, IsTheProcessesOwnAndIsBuiltOnce)
{
    // The host gets the panel by asking the process for its default interface, so both handles
    // must agree.
    EXPECT_EQ(Process().defaultInterface(Process().handle), Panel().handle);
    EXPECT_EQ(Panel().window->windowTitle, u"Velquor");
    EXPECT_EQ(Shown(), defaults);
    EXPECT_EQ(The<standin::SpinBox>().range, (Pair{2, 5}));
    EXPECT_TRUE(The<standin::ViewList>().mainViews && !The<standin::ViewList>().previews);
    EXPECT_FALSE(The<standin::ComboBox>().visible);
    // A second launch may not call the host at all, which shows that no control is made again.
    EXPECT_THAT(host.Record([&] { EXPECT_TRUE(Panel().Launch(Process().handle)); }), IsEmpty());
}

TEST_F(OpenPanel, AcceptsATypedIdentifierWithoutItsBlanks)
{
    // Blanks are dropped at the ends only. Behind the arrow even inner blanks, a second arrow or
    // nothing at all are accepted, and blanks alone count as an empty identifier.
    const std::pair<std::u16string, std::u16string> cases[] = {{u" \t_Za9 \r\n", u"_Za9"},
                                                               {u"main->1 any->thing", u"main->1 any->thing"},
                                                               {u"main->", u"main->"},
                                                               {u"  ", u""}};
    for (const auto& [typed, kept] : cases) {
        Enter(typed);
        EXPECT_EQ(ReferenceId(), kept);
    }
    EXPECT_THAT(messageBoxes.Take(), IsEmpty());
}

TEST_F(OpenPanel, ShowsAndUndoesAMistypedIdentifier)
{
    Enter(u"good");
    // A leading digit, a missing main part, a blank or hyphen in the main part, a blank before the
    // arrow, and letters outside ASCII. U+0141 would turn into 0x41, the letter A, if it were cut
    // to its low byte.
    for (const std::u16string typed : {u"1st", u"->preview", u"two words", u"a-b", u"a ->b", u"caf\u00E9", u"\u0141"}) {
        // Cleared so that the check below proves that the panel itself moves the focus back.
        host.Get<standin::Controls>().focus = nullptr;
        Enter(u' ' + typed);
        // The message quotes the text without the blank put in front of it.
        EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: Invalid view identifier: " + standin::ToUTF8(typed)));
        // The last accepted text returns, selected, so that typing replaces it.
        EXPECT_EQ(The<standin::Edit>().SelectedText(), u"good");
        EXPECT_EQ(host.Get<standin::Controls>().focus, &The<standin::Edit>());
        EXPECT_EQ(ReferenceId(), u"good");
    }
}

TEST_F(OpenPanel, KeepsTheReferenceWhenTheListNamesNone)
{
    // Gives the panel an identifier to lose; without it the last check would prove nothing.
    Enter(u"good");
    The<standin::ViewList>().Choose(nullptr);
    // Refuses the second call from here on, so one has been answered when the failure comes. A
    // half-read identifier must not replace the old one.
    host.api.View.GetViewId.Refuse(2);
    The<standin::ViewList>().Choose(&reference.MainView());
    EXPECT_THAT(messageBoxes.Take(), ElementsAre(HasSubstr("GetViewId")));
    EXPECT_EQ(ReferenceId(), u"good");
}

TEST_F(PanelTest, MakesEachSectionBarBeforeItsSection)
{
    // Handles are compared as plain addresses with the controls found later.
    std::vector<const void*> made;
    const auto note =
        [&made]<typename Result, typename... Parameters>(standin::Function<Result(Parameters...)>& create) {
            // The old body is copied into the wrapper before it is replaced, so the wrapper calls
            // the original and not itself.
            create = [&made, body = create.body](Parameters... arguments) {
                const Result handle = body(arguments...);
                made.push_back(handle);
                return handle;
            };
        };
    auto& api = host.api;
    // The wrappers must be in place before the launch, as the controls are made only then.
    note(api.Sizer.CreateSizer);
    note(api.Control.CreateControl);
    note(api.Label.CreateLabel);
    note(api.Edit.CreateEdit);
    note(api.ViewList.CreateViewList);
    note(api.GroupBox.CreateGroupBox);
    note(api.SpinBox.CreateSpinBox);
    note(api.Button.CreateRadioButton);
    note(api.ComboBox.CreateComboBox);
    ASSERT_TRUE(Panel().Launch());

    // A bar holds its title, and a section its first control.
    const auto bar = [&](std::u16string_view title) { return The<standin::Label>(title).parent; };
    // A section has no text to search for, so it is found as the parent of a control inside it.
    const standin::Control *reference = The<standin::Edit>().parent, *parameters = The<standin::GroupBox>().parent,
                           *output = The<standin::ComboBox>().parent;
    // The expected order of creation: for each section its bar, then the section, its sizer and
    // its contents.
    const std::vector<const void*> members = {Panel().window->sizer,
                                              bar(u"Reference Image"),
                                              reference,
                                              reference->sizer,
                                              &The<standin::Label>(u"Set Identifier:"),
                                              &The<standin::Edit>(),
                                              &The<standin::ViewList>(),
                                              bar(u"Registration Parameters"),
                                              parameters,
                                              parameters->sizer,
                                              &The<standin::GroupBox>(),
                                              The<standin::GroupBox>().sizer,
                                              &The<standin::Label>(u"Downsample step:"),
                                              &The<standin::SpinBox>(),
                                              bar(u"Output Image"),
                                              output,
                                              output->sizer,
                                              &The<standin::RadioButton>(u"Replace Target"),
                                              &The<standin::RadioButton>(u"New Image Window"),
                                              &The<standin::Label>(u"Set Sample Type:"),
                                              &The<standin::ComboBox>()};
    // Drops whatever the list does not name, so only the order of the listed ones counts. One that
    // was never made is missing from the rest and fails the comparison.
    std::erase_if(made, [&](const void* handle) { return std::ranges::find(members, handle) == members.end(); });
    EXPECT_EQ(made, members);
}

TEST_F(PanelTest, ImportAndResetRefreshTheControls)
{
    standin::Instance instance(Process());
    instance.Set("p_refId", std::u16string(u"reference"));
    instance.Set("p_stepFactor", int64(5));
    instance.Set("p_replaceTarget", true);
    EXPECT_TRUE(Panel().Import(instance)); // before there are controls
    ASSERT_TRUE(Panel().Launch());
    // The launch has to show what was imported earlier. The step is 5 yet disabled, since large
    // shifts were not allowed.
    EXPECT_EQ(Shown(), "reference|reference|small|5 disabled|Replace Target|    As Target ");

    // Taken before the reset, to show that an exported instance does not follow the panel.
    const standin::Instance copy = Panel().NewInstance();
    Panel().Reset();
    EXPECT_EQ(Shown(), defaults);
    EXPECT_EQ(copy.Get("p_stepFactor"), Value(int64(5)));

    instance.Set("p_allowLarge", true);
    instance.Set("p_sampleOptions", std::string("Float64"));
    // Now the controls exist, so the import itself has to refresh them.
    EXPECT_TRUE(Panel().Import(instance));
    EXPECT_EQ(Shown(), "reference|reference|large|5|Replace Target| 64 bits Floating Point ");
}

TEST_F(OpenPanel, ComesBackWhereItWasUnloaded)
{
    const Pair size = Panel().window->size;
    // Without a stored geometry the window is centred on (960, 540): at a width of 400 it would
    // start at 960 - 200 = 760.
    EXPECT_EQ(Panel().window->position, (Pair{960 - size[0] / 2, 540 - size[1] / 2}));
    Panel().window->Move({12, 34});
    Panel().window->Resize({500, 400});
    Reload();
    // Read before the next launch, so it is the unloading that must have stored the size.
    EXPECT_EQ(std::get<int32>(host.Get<standin::Settings>().local.at("Interfaces/Velquor/Geometry/Width")), 500);
    ASSERT_TRUE(Panel().Launch());
    EXPECT_EQ(Panel().window->position, (Pair{12, 34}));
    EXPECT_EQ(Panel().window->size, (Pair{500, 400}));
}

/// The host functions that answer, but for the two whose answers a destructor has to ignore.
std::vector<standin::FunctionBase*> CheckableFunctions(standin::Functions& api)
{
    std::vector<standin::FunctionBase*> functions;
#define OVL_HOST_GROUP_BEGIN
#define OVL_HOST_GROUP_END(group)
// The list included below invokes this for each host function. Those returning void are passed
// over, as they have no result by which a refusal could be noticed.
#define OVL_HOST_FUNCTION(group, name, result, parameters)                                                             \
    if (!std::is_void_v<decltype(api.group.name.body)::result_type>)                                                   \
        functions.push_back(&api.group.name);
#include "abi/HostFunctions.def"
    std::erase(functions, &api.UI.GetUIObjectRefCount);
    std::erase(functions, &api.UI.DetachFromUIObject);
    return functions;
}

TEST_F(PanelTest, AFirstLaunchWorksOrIsReportedWhicheverCallIsRefused)
{
    ASSERT_TRUE(Panel().Launch());
    Reload(); // so that there is a geometry to read

    std::vector<std::pair<standin::FunctionBase*, long>> calls;
    // Notes the counters before the launch; the loop after it turns them into differences. A
    // function at 40 before and 52 after was called 12 times and gets 12 runs.
    for (standin::FunctionBase* function : CheckableFunctions(host.api))
        calls.emplace_back(function, function->Calls());
    ASSERT_TRUE(Panel().Launch());
    for (auto& [function, count] : calls)
        count = function->Calls() - count;
    // The size of an undisturbed panel, which every later run has to reach.
    const size_t controls = Panel().window->FindAll().size();

    int runs = 0, failures = 0;
    for (const auto& [function, count] : calls)
        for (long n = 1; n <= count; ++n, ++runs) {
            SCOPED_TRACE(function->Name() + (' ' + std::to_string(n)));
            Reload();
            host.Audit();
            // Armed after the reload, so that n counts the calls of the launch alone.
            function->Refuse(n);
            if (!Panel().Launch()) {
                ++failures;
                // Names have the form group/function, and the message must contain the part behind
                // the slash.
                EXPECT_THAT(messageBoxes.Take(), ElementsAre(HasSubstr(std::strchr(function->Name(), '/') + 1)));
                // The refusal is used up, so a second launch must succeed in the same loaded
                // module: the failed one may not leave the panel half built.
                ASSERT_TRUE(Panel().Launch());
            }
            messageBoxes.Take(); // A section bar reports an icon that it cannot get, and does without.
            ASSERT_EQ(Panel().window->FindAll().size(), controls);
            // Shows that the controls also respond, and are not merely present, after a refusal.
            The<standin::ViewList>().Choose(&reference.MainView());
            EXPECT_EQ(Shown(), "reference|reference|small|3 disabled|New Image Window|    As Target ");
            ASSERT_THAT(host.TakeFaults(), IsEmpty());
        }
    // Guards against a test in which no refusal ever had an effect.
    EXPECT_GT(failures, 0);
    std::cout << runs << " calls refused, " << failures << " launches failed\n";
}

} // namespace
} // namespace ovl
