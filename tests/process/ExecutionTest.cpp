/*
 * Drives the routines that the host holds for a process class and follows them down to the virtual
 * operations. The classes here log those operations in one global script, which can also make a
 * named operation refuse or throw. Tests call the routines through an instance, which asks for
 * validation and permission first, or directly through the process class. They then compare the
 * order of operations, the results and where an error was shown: in a message box, on the console
 * or nowhere. The replaced heap lets a test make an allocation fail.
 */
#include "foundation/Exception.h"
#include "image/ImageVariant.h"
#include "process/ImageWindow.h"
#include "process/MetaParameter.h"
#include "process/MetaProcess.h"
#include "process/ProcessImplementation.h"
#include "standin/Instance.h"
#include "support/HostTest.h"

#include <cstdlib>
#include <new>

namespace {

/// Counts down the allocations of this thread to one that fails; 0 fails none.
thread_local long allocationsBeforeFailure = 0;

} // namespace

// The heap of this program, so that a test can run out of memory at a chosen allocation.
void* operator new(std::size_t size)
{
    // With the counter at 3, the third allocation from now fails. The counter then rests at 0, so
    // later allocations succeed, among them those needed to report the failure.
    if (allocationsBeforeFailure > 0 && --allocationsBeforeFailure == 0)
        throw std::bad_alloc();
    // malloc may return null for size 0, which would look like exhausted memory, so one byte is
    // requested instead.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

// Goes through the throwing form so that the countdown applies to these allocations too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// The memory comes from malloc, so each form of delete must hand it to free. The default array
// forms call these functions and need no replacement.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace ovl {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

/// Logs the operations that the host reaches, and lets a test refuse or fail one of them.
struct Script {
    bool Step(const std::string& name)
    {
        // Logged before the outcome is decided, so a refused or failing operation still appears in
        // the log.
        log.push_back(name);
        // For the troubled step, trouble() returns false to refuse, or throws. Names must match
        // exactly: "before" does not affect "before global".
        return name != troubled || trouble();
    }

    bool Ask(const std::string& name, String& whyNot)
    {
        // The reason is set even when the answer is yes, and before Step can throw, so a test can
        // show that the caller passes it on only with a refusal.
        whyNot = reason;
        return Step(name);
    }

    std::vector<std::string> log;
    std::string troubled;
    std::function<bool()> trouble = [] { return false; };
    String reason = "why";
} script;

struct Filler : ProcessImplementation {
    using ProcessImplementation::ProcessImplementation;

    static bool Fill(ImageVariant image)
    {
        // Sets the second sample of channel 0, so the image needs at least two pixels. For integer
        // samples 1 is the smallest step above 0, which decides what the tests read back.
        return VisitReal(image, [](auto& pixels) { pixels.PixelData(0)[1] = 1; });
    }

    void Initialize() override { script.Step("initialize"); }
    bool Validate(String& whyNot) override { return script.Ask("validate", whyNot); }

    bool CanExecuteOn(const View& view, String& whyNot) const override
    {
        return script.Ask(("can " + view.Id()).c_str(), whyNot);
    }
    bool IsMaskable(const View& view, const ImageWindow& mask) const override
    {
        return script.Step((view.Id() + " under " + mask.MainView().Id()).c_str());
    }
    bool IsHistoryUpdater(const View&) const override { return script.Step("history"); }
    int UndoMode(const View&) const override { return script.Step("undo") ? 6 : 0; }
    bool BeforeExecution(View&) override { return script.Step("before"); }
    bool ExecuteOn(View& view) override
    {
        const ViewLock lock(view);
        // A refusal short-circuits and leaves the pixels as they were; the lock covers the write
        // and ends even if the step throws.
        return script.Step("execute") && Fill(view.Image());
    }
    void AfterExecution(View&) override { script.Step("after"); }

    bool CanExecuteOn(const ImageVariant&, String& whyNot) const override { return script.Ask("can image", whyNot); }
    bool ExecuteOn(ImageVariant& image, const IsoString& hints) override
    {
        return script.Step(("image" + hints).c_str()) && Fill(image);
    }

    bool CanExecuteGlobal(String& whyNot) const override { return script.Ask("can global", whyNot); }
    bool BeforeGlobalExecution() override { return script.Step("before global"); }
    bool ExecuteGlobal() override { return script.Step("global"); }
    void AfterGlobalExecution() override { script.Step("after global"); }

    bool BeforeReading() override { return script.Step("before reading"); }
    void AfterReading() override { script.Step("after reading"); }
    bool BeforeWriting() const override { return script.Step("before writing"); }
    void AfterWriting() const override { script.Step("after writing"); }
};

/// Offers everything and overrides nothing.
struct BareProcess : MetaProcess {
    IsoString Id() const override { return "Bare"; }
    bool CanProcessImages() const override { return true; }
    bool CanProcessCommandLines() const override { return true; }
    bool CanEditPreferences() const override { return true; }
    ProcessImplementation* Create() const override { return new ProcessImplementation(this); }
    ProcessImplementation* Clone(const ProcessImplementation& other) const override
    {
        // The result is ignored, so a test can make cloning fail by an exception but not by a
        // refusal. FillerProcess inherits this function, and its clones are plain
        // ProcessImplementation objects.
        script.Step("clone");
        return new ProcessImplementation(other);
    }
};

struct FillerProcess : BareProcess {
    IsoString Id() const override { return "Filler"; }
    void InitializeClass() override { script.Step("class"); }
    bool NeedsInitialization() const override { return true; }
    bool NeedsValidation() const override { return true; }
    ProcessImplementation* Create() const override { return new Filler(this); }
    // Serves as a recognizable address: the tests compare the pointer and never look behind it,
    // since script is no ProcessInterface.
    ProcessInterface* DefaultInterface() const override { return reinterpret_cast<ProcessInterface*>(&script); }

    int ProcessCommandLine(const Array<String>& arguments) const override
    {
        IsoString line = "command";
        for (const String& argument : arguments)
            line += "[" + IsoString(argument) + "]";
        return script.Step(line.c_str()) ? 7 : 0;
    }
};

struct Text : MetaString {
    using MetaString::MetaString;
    IsoString Id() const override { return "text"; }
    bool NeedsUnlocking() const override { return true; }
    bool NeedsValidation() const override { return true; }
};

void Install()
{
    // The script outlives a test, so leftover trouble and log entries are cleared before the start
    // adds new ones.
    script = {};
    new FillerProcess;
    new Text(new BareProcess);
}

struct Execution : HostTest {
    // Members are initialized before the body runs, so the log already holds "class" from the
    // module start and "initialize" from creating the instance. Taking it here lets each test
    // begin with an empty log.
    Execution() : HostTest(Install) { EXPECT_THAT(TakeLog(), ElementsAre("class", "initialize")); }

    ~Execution() override
    {
        EXPECT_FALSE(Exception::IsConsoleOutputEnabled());
        EXPECT_TRUE(Exception::IsGUIOutputEnabled());
    }

    static std::vector<std::string> TakeLog() { return std::exchange(script.log, {}); }

    static void FailAt(const char* step, auto exception)
    {
        script.troubled = step;
        // The exception is copied into the closure and thrown afresh at each visit to the step,
        // until the script is changed.
        script.trouble = [=]() -> bool { throw exception; };
    }

    // The order of these members matters: window comes from windows, view from window, and
    // instance needs process.
    standin::Windows& windows = host.Get<standin::Windows>();
    standin::ImageWindow& window = windows.Create("frame", {2, 1});
    standin::View& view = window.MainView();
    const standin::ProcessClass& process = host.Get<standin::Processes>().Find("Filler");
    standin::Instance instance{process};
};

TEST_F(Execution, OnAViewGloballyAndFromACommandLine)
{
    window.mask = &windows.Create("mask", {2, 1});
    EXPECT_TRUE(instance.ExecuteOn(view));
    EXPECT_THAT(TakeLog(), ElementsAre("validate", "can frame", "frame under mask", "before", "execute", "after"));
    EXPECT_EQ(window.Image().Sample(1, 0), 1);

    EXPECT_TRUE(instance.ExecuteGlobal());
    EXPECT_THAT(TakeLog(), ElementsAre("validate", "can global", "before global", "global", "after global"));

    // A null entry counts as an empty argument. A null array or a negative count gives no
    // arguments, and the command line still runs as plain "command".
    const char16_t* const gap[] = {u"a", nullptr};
    EXPECT_EQ(process.RunCommandLine({u"-x", u""}), 7);
    process.commandLine(process.handle, 2, gap);
    process.commandLine(process.handle, 2, nullptr);
    process.commandLine(process.handle, -1, gap);
    EXPECT_THAT(TakeLog(), ElementsAre("command[-x][]", "command[a][]", "command", "command"));
}

TEST_F(Execution, OnAnImageOfEachFormat)
{
    for (const auto& [bits, isFloat] : {std::pair(8, false), {16, false}, {32, false}, {32, true}, {64, true}}) {
        standin::SharedImage& image = host.Get<standin::SharedImages>().Create({2, 1, 1, bits, isFloat});
        EXPECT_TRUE(instance.ExecuteOn(image, isFloat ? " raw" : nullptr));
        EXPECT_THAT(TakeLog(), ElementsAre("validate", "can image", isFloat ? "image raw" : "image"));
        // Integer samples are read back relative to their maximum: 8 bits give 1 / (256 - 1) = 1 /
        // 255.
        EXPECT_DOUBLE_EQ(image.Sample(1, 0), isFloat ? 1 : 1 / (std::exp2(bits) - 1));
    }
}

TEST_F(Execution, AnImageOfUnknownFormatNeverReachesTheInstance)
{
    host.api.SharedImage.GetImageFormat.Refuse();
    // Called directly, because going through the instance would log "validate" first and the log
    // must stay empty.
    EXPECT_FALSE(process.executeOnImage(&window.Image(), instance.Handle(), nullptr, 0));
    EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: Unknown exception"));

    // The comma expression writes both results and returns true, so the query succeeds but names
    // 16-bit floating point, which the routines turn down without a message.
    host.api.SharedImage.GetImageFormat = [](auto, int32* bits, abi::Bool* isFloat) {
        return *bits = 16, *isFloat = true;
    };
    EXPECT_FALSE(process.executeOnImage(&window.Image(), instance.Handle(), nullptr, 0));
    EXPECT_FALSE(process.canExecuteOnImage(&window.Image(), instance.Handle(), nullptr, 0));
    EXPECT_THAT(messageBoxes.shown, IsEmpty());
    EXPECT_THAT(script.log, IsEmpty());
}

TEST_F(Execution, TheOtherRoutinesReachTheirOperations)
{
    void* const handle = instance.Handle();
    EXPECT_TRUE(process.isHistoryUpdater(view.Lend(), handle));
    EXPECT_EQ(process.undoMode(view.Lend(), handle), 6);
    EXPECT_TRUE(process.beforeReading(handle));
    process.afterReading(handle);
    EXPECT_TRUE(process.beforeWriting(handle));
    process.afterWriting(handle);
    process.destroy(process.testClone(handle));
    process.destroy(nullptr);
    EXPECT_THAT(script.log, ElementsAre("history", "undo", "before reading", "after reading", "before writing",
                                        "after writing", "clone"));

    EXPECT_EQ(process.defaultInterface(process.handle), &script);
    EXPECT_EQ(process.selectInterface(handle), &script);
    EXPECT_TRUE(process.validateInterface(handle, &script));
    EXPECT_FALSE(process.validateInterface(handle, nullptr));
}

TEST_F(Execution, EachRefusalBringsItsReason)
{
    script.troubled = "can frame";
    EXPECT_EQ(instance.ExecuteOn(view).reason, "why");
    script.troubled = "can image";
    EXPECT_EQ(instance.ExecuteOn(window.Image()).reason, "why");
    script.troubled = "can global";
    EXPECT_EQ(instance.ExecuteGlobal().reason, "why");
    EXPECT_THAT(script.log, ElementsAre("validate", "can frame", "validate", "can image", "validate", "can global"));
}

TEST_F(Execution, AReasonIsCutToTheBufferAndWrittenOnlyWithARefusal)
{
    using namespace std::string_literals;
    const auto ask = [&](uint32 capacity) {
        std::u16string buffer = u".....";
        process.validate(instance.Handle(), buffer.data(), capacity);
        return buffer;
    };
    EXPECT_EQ(ask(5), u".....");
    script.troubled = "validate";
    // The terminator needs a place of its own: capacity 5 holds "why" and a null, 3 cuts to "wh"
    // and a null, 1 leaves just the null and 0 writes nothing. The s suffix keeps the embedded
    // null, at which a plain literal would end.
    EXPECT_EQ(ask(5), u"why\0."s);
    EXPECT_EQ(ask(3), u"wh\0.."s);
    EXPECT_EQ(ask(1), u"\0...."s);
    EXPECT_EQ(ask(0), u".....");
    EXPECT_FALSE(process.validate(instance.Handle(), nullptr, 5));
    script.reason = "";
    EXPECT_EQ(ask(5), u".....");
    script.reason = "why";
    FailAt("validate", ProcessAborted());
    // The script set the reason before it threw, yet an exception is no refusal, so the buffer
    // stays untouched.
    EXPECT_EQ(ask(5), u".....");
}

TEST_F(Execution, OnlyViewAndGlobalExecutionReportOnTheConsoleToo)
{
    const std::pair<const char*, bool> cases[] = {
        {"before", true},       {"execute", true},    {"after", true},       {"before global", true}, {"global", true},
        {"after global", true}, {"can frame", false}, {"can global", false}, {"can image", false},    {"image", false}};
    for (const auto& [step, onConsole] : cases) {
        SCOPED_TRACE(step);
        FailAt(step, Error("Broken"));
        const int successes =
            bool(instance.ExecuteOn(view)) + bool(instance.ExecuteGlobal()) + bool(instance.ExecuteOn(window.Image()));
        // One step fails while three executions are tried, so two succeed. The steps after an
        // execution return no result: an error there is reported, but the execution still counts,
        // which makes three.
        EXPECT_EQ(successes, std::string_view(step).starts_with("after") ? 3 : 2);
        EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: Broken"));
        EXPECT_EQ(hostConsole.TakeText().find("*** Error: Broken") != std::string::npos, onConsole);
    }
}

TEST_F(Execution, AnAbortIsSilentAndAFatalErrorPasses)
{
    FailAt("execute", ProcessAborted());
    EXPECT_FALSE(instance.ExecuteOn(view));
    FailAt("undo", ProcessAborted());
    // An abort becomes the failure value of the routine, which is -1 here, false for an execution
    // and null for a clone.
    EXPECT_EQ(process.undoMode(view.Lend(), instance.Handle()), -1);
    FailAt("clone", ProcessAborted());
    EXPECT_EQ(process.clone(instance.Handle()), nullptr);

    // A fatal error is not turned into a failure value but leaves the routine as an exception,
    // again without a report.
    FailAt("execute", FatalError("End"));
    EXPECT_THROW(instance.ExecuteOn(view), FatalError);
    FailAt("global", FatalError("End"));
    EXPECT_THROW(instance.ExecuteGlobal(), FatalError);
    FailAt("image", FatalError("End"));
    EXPECT_THROW(instance.ExecuteOn(window.Image()), FatalError);
    EXPECT_THAT(messageBoxes.shown, IsEmpty());
    EXPECT_EQ(hostConsole.Text(), "");
}

TEST_F(Execution, ACommandLineReportsEverythingOnTheConsoleAlone)
{
    // Unlike an execution, the command line lets not even a fatal error out; each exception ends
    // as -1.
    const auto report = [&](auto exception) {
        FailAt("command", exception);
        EXPECT_EQ(process.RunCommandLine({}), -1);
        return hostConsole.TakeText();
    };
    EXPECT_EQ(report(FatalError("End")), "<end><cbr>End\n");
    EXPECT_EQ(report(ProcessAborted()), "<end><cbr>Process aborted\n");
    EXPECT_THAT(report(std::bad_alloc()), HasSubstr("*** Error: Out of memory"));
    // When the host refuses the text, the error is lost rather than moved to a message box.
    host.api.Global.WriteConsole = [](auto...) { return false; };
    EXPECT_EQ(report(Error("Lost")), "");
    EXPECT_THAT(messageBoxes.shown, IsEmpty());
}

TEST_F(Execution, ACommandLineWithoutMemoryForItsArgumentsIsReportedAsTheCallerHadIt)
{
    const char16_t* const arguments[] = {u"-x"};
    // Set directly before the call, so that the allocation that fails is the routine's and not one
    // of the test's own.
    allocationsBeforeFailure = 1;
    EXPECT_EQ(process.commandLine(process.handle, 1, arguments), -1);
    // The arguments are converted before errors are directed to the console, so this failure still
    // goes to the message box.
    EXPECT_THAT(messageBoxes.Take(), ElementsAre("Error: Out of memory"));
    EXPECT_EQ(hostConsole.Text(), "");
    EXPECT_THAT(script.log, IsEmpty());
}

TEST_F(Execution, MissingOverridesAreNamed)
{
    const standin::ProcessClass& bare = host.Get<standin::Processes>().Find("Bare");
    const standin::Parameter& text = bare.FindParameter("text");
    standin::Instance bareInstance(bare);
    void* const handle = bareInstance.Handle();
    const auto expectMissing = [&](bool succeeded, const std::string& operation) {
        EXPECT_FALSE(succeeded) << operation;
        EXPECT_THAT(messageBoxes.Take(),
                    ElementsAre("Error: Bare: " + operation + "() must be reimplemented in descendant class"));
    };
    expectMissing(bare.editPreferences(bare.handle), "MetaProcess::EditPreferences");
    expectMissing(bare.assign(handle, handle), "ProcessImplementation::Assign");
    expectMissing(bareInstance.ExecuteOn(view).succeeded, "ProcessImplementation::ExecuteOn");
    expectMissing(bareInstance.ExecuteOn(window.Image()).succeeded, "ProcessImplementation::ExecuteOn");
    // Called directly, since the instance would first ask for permission, which the base class
    // refuses with the reason checked at the end.
    expectMissing(bare.executeGlobal(handle), "ProcessImplementation::ExecuteGlobal");
    expectMissing(text.lock(handle, text.handle, 0), "ProcessImplementation::LockParameter");
    expectMissing(text.validate(nullptr, handle, text.handle, 0), "ProcessImplementation::ValidateParameter");
    expectMissing(text.allocate(1, handle, text.handle, 0), "ProcessImplementation::AllocateParameter");
    expectMissing(text.length(handle, text.handle, 0), "ProcessImplementation::ParameterLength");
    // unlock yields no usable result, so the comma operator supplies the false that the helper
    // expects.
    expectMissing((text.unlock(handle, text.handle, 0), false), "ProcessImplementation::UnlockParameter");
    EXPECT_EQ(bare.RunCommandLine({}), -1);
    EXPECT_THAT(hostConsole.Text(), HasSubstr("<cbr>Bare: MetaProcess::ProcessCommandLine() must be reimplemented"));
    EXPECT_EQ(bareInstance.ExecuteGlobal().reason, "Bare instances cannot be executed in the global context.");
}

TEST_F(Execution, LaunchRequestsNameTheClassTheInstanceAndTheMode)
{
    const auto& filler = *static_cast<const ProcessImplementation*>(instance.Handle());
    std::vector<int> modes;
    host.api.Global.LaunchProcessInstance = [&](const void* meta, const void* launched, int32 mode, uint32 flags) {
        modes.push_back(mode);
        // A wrong class, instance or flag returns false, which also breaks the chain of launches
        // below before the remaining modes are logged.
        return meta == process.handle && launched == instance.Handle() && flags == 0;
    };
    EXPECT_TRUE(filler.Launch() && filler.LaunchInterface() && filler.LaunchGlobal() && filler.LaunchOnCurrentView() &&
                filler.LaunchOnCurrentWindow());
    EXPECT_THAT(modes, ElementsAre(0, 1, 2, 3, 4));

    const void* target = nullptr;
    host.api.Global.LaunchProcessInstanceOnView = [&](auto, auto, void* handle, auto) {
        return (target = handle) != nullptr;
    };
    // The window is found by its identifier, and the handle that reaches the host is that of its
    // main view.
    filler.LaunchOn(ImageWindow::WindowById("frame"));
    EXPECT_EQ(target, &view);
}

} // namespace
} // namespace ovl
