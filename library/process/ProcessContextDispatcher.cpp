/*
 * Receives the host's calls on a process class or an instance, turns the handles into references
 * and runs the matching method. MetaProcess::DeclareRoutines hands the static functions over
 * during the declaration of the class, leaving out those whose capability the class denies.
 * Guarded is given the answer for a failure, and AnswerWithReason also takes the host's buffer for
 * a text. Around execution, a scope object switches exception reports on and later restores the
 * earlier settings; its place inside or outside Guarded decides whether it still holds when a
 * failure is reported.
 */
#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "host/API.h"
#include "host/Console.h"
#include "process/HostBuffer.h"
#include "process/HostImage.h"
#include "process/ImageWindow.h"
#include "process/MetaProcess.h"
#include "process/ProcessImplementation.h"

namespace ovl {
namespace {

using abi::Bool, abi::ImageHandle, abi::InstanceHandle, abi::InterfaceHandle, abi::ProcessClassHandle, abi::ViewHandle,
    abi::WindowHandle;

/// Keeps the switches of exception reports as they are, and sets them back to that when it goes.
class KeptReporting {
public:
    KeptReporting() = default;
    // A copy would set the switches back a second time, at its own end.
    KeptReporting(const KeptReporting&) = delete;
    ~KeptReporting() { Set(m_console, m_gui); }

    static void Set(bool console, bool gui)
    {
        Exception::EnableConsoleOutput(console);
        Exception::EnableGUIOutput(gui);
    }

private:
    // Read at construction, before a derived class can call Set, and const so that the destructor
    // restores just these values.
    const bool m_console = Exception::IsConsoleOutputEnabled(), m_gui = Exception::IsGUIOutputEnabled();
};

/// Turns exception reports on the console and in a message box on, for as long as it lives.
class ScopedReporting : KeptReporting {
public:
    // The base is built before this body runs, so it has saved the old switches by then, and its
    // destructor puts them back. Nested scopes end in reverse order, each returning to what it
    // found.
    ScopedReporting() { Set(true, true); }
};

// The handle must come from a MetaProcess pointer, as in BeginProcessDefinition. The class has two
// bases, so the address of a base may differ, and this unchecked cast would not correct it.
const MetaProcess& ClassOf(ProcessClassHandle handle)
{
    return *static_cast<const MetaProcess*>(handle);
}

// Holds for the handles that CreateProcess and the clone routines gave out; after DestroyProcess
// the reference would dangle.
ProcessImplementation& InstanceOf(InstanceHandle handle)
{
    return *static_cast<ProcessImplementation*>(handle);
}

// Shared by the steps on a view. The View& in the pointer's type picks the view overload of
// ExecuteOn over the one for images, and the return works for a step without a result too. The
// view needs a name because the steps take it by non-const reference.
template <typename Result>
Result RunOnView(ViewHandle handle, InstanceHandle instance, Result (ProcessImplementation::*step)(View&))
{
    View view{AdoptHandle(handle)};
    return (InstanceOf(instance).*step)(view);
}

/// No `Exception`, so that it is reported as unknown.
struct UnreadableImageFormat {};

// The throw keeps an unknown format apart from an empty ImageVariant, which the callers refuse
// with a plain false.
ImageVariant ImageOf(ImageHandle handle)
{
    if (auto image = LinkToHostImage(handle))
        return *image;
    throw UnreadableImageFormat();
}

/// The routines through which the host reaches a process class and its instances.
struct ProcessContextDispatcher {
    // The class.

    static void InitializeClass(ProcessClassHandle process)
    {
        // The handle leads to a const reference, but InitializeClass may change the object. The
        // cast is well defined as long as the description was not created const.
        Guarded([&] { const_cast<MetaProcess&>(ClassOf(process)).InitializeClass(); });
    }

    static InstanceHandle CreateProcess(ProcessClassHandle process)
    {
        // Ownership passes to the host, which ends the instance through DestroyProcess.
        return Guarded(nullptr, [&] { return ClassOf(process).Create(); });
    }

    static InterfaceHandle DefaultProcessInterface(ProcessClassHandle process)
    {
        return Guarded(nullptr, [&] { return ClassOf(process).DefaultInterface(); });
    }

    static Bool ProcessExecutionPreferences(ProcessClassHandle process)
    {
        // Answers whether the class prefers global execution; it has nothing to do with
        // EditPreferences.
        return Guarded(false, [&] { return ClassOf(process).PrefersGlobalExecution(); });
    }

    static Bool EditProcessPreferences(ProcessClassHandle process)
    {
        return Guarded(false, [&] { return ClassOf(process).EditPreferences(); });
    }

    static Bool BrowseProcessDocumentation(ProcessClassHandle process)
    {
        return Guarded(false, [&] { return ClassOf(process).BrowseDocumentation(); });
    }

    static int32 ProcessCommandLine(ProcessClassHandle process, int32 count, const char16_t* const* texts)
    {
        // Stands outside Guarded, so the switches are restored once Guarded is done with a
        // failure, not before.
        const KeptReporting kept;
        return Guarded(-1, [&] {
            try {
                Array<String> arguments;
                // A null array gives no arguments, whatever the count. With a count of 3, the
                // texts 0 to 2 are taken.
                for (int32 i = 0; texts != nullptr && i < count; ++i)
                    arguments.Add(String(texts[i]));
                // Only now, so that running out of memory above is reported as the caller had it.
                KeptReporting::Set(/*console=*/true, /*gui=*/false);
                return ClassOf(process).ProcessCommandLine(arguments);
            } catch (const Exception& exception) {
                // An Exception is written here and answered with -1, so Guarded does not see it;
                // others go on to Guarded, whose answer is -1 too.
                Console().WriteLn("<end><cbr>" + exception.FormatInfo());
                return -1;
            }
        });
    }

    // The life of an instance.

    static void DestroyProcess(InstanceHandle instance) { delete static_cast<ProcessImplementation*>(instance); }

    static InstanceHandle CloneProcess(InstanceHandle instance)
    {
        // The instance's own Meta() makes the copy, so its class decides how. The host owns the
        // result.
        return Guarded(nullptr, [&] { return InstanceOf(instance).Meta()->Clone(InstanceOf(instance)); });
    }

    static InstanceHandle TestCloneProcess(InstanceHandle instance)
    {
        return Guarded(nullptr, [&] { return InstanceOf(instance).Meta()->TestClone(InstanceOf(instance)); });
    }

    static Bool AssignProcess(InstanceHandle target, InstanceHandle source)
    {
        // Coming back from Assign counts as success, so false means that it threw.
        // InitializeProcess works the same way.
        return Guarded(false, [&] {
            InstanceOf(target).Assign(InstanceOf(source));
            return true;
        });
    }

    static Bool InitializeProcess(InstanceHandle instance)
    {
        return Guarded(false, [&] {
            InstanceOf(instance).Initialize();
            return true;
        });
    }

    static Bool ValidateProcess(InstanceHandle instance, char16_t* reason, uint32 capacity)
    {
        // The instance deals with a String alone; the host's buffer and its capacity are left to
        // AnswerWithReason.
        return AnswerWithReason(reason, capacity,
                                [&](String& whyNot) { return InstanceOf(instance).Validate(whyNot); });
    }

    // On a view.

    static Bool ValidateProcessExecution(ViewHandle view, InstanceHandle instance, char16_t* reason, uint32 capacity)
    {
        return AnswerWithReason(reason, capacity, [&](String& whyNot) {
            return InstanceOf(instance).CanExecuteOn(View(AdoptHandle(view)), whyNot);
        });
    }

    static Bool ValidateProcessMask(ViewHandle view, WindowHandle mask, InstanceHandle instance)
    {
        return Guarded(false, [&] {
            return InstanceOf(instance).IsMaskable(View(AdoptHandle(view)), ImageWindow(AdoptHandle(mask)));
        });
    }

    static Bool ValidateProcessHistoryUpdate(ViewHandle view, InstanceHandle instance)
    {
        return Guarded(false, [&] { return InstanceOf(instance).IsHistoryUpdater(View(AdoptHandle(view))); });
    }

    static int32 ProcessUndoMode(ViewHandle view, InstanceHandle instance)
    {
        // A failure answers -1, where the yes-or-no routines answer false.
        return Guarded(-1, [&] { return InstanceOf(instance).UndoMode(View(AdoptHandle(view))); });
    }

    static Bool BeforeProcessExecution(ViewHandle view, InstanceHandle instance)
    {
        // Declared before Guarded is entered, so the reports are still on when Guarded deals with
        // an exception from the step.
        const ScopedReporting reporting;
        return Guarded(false, [&] { return RunOnView(view, instance, &ProcessImplementation::BeforeExecution); });
    }

    static Bool ExecuteProcess(ViewHandle view, InstanceHandle instance)
    {
        const ScopedReporting reporting;
        return Guarded(false, [&] { return RunOnView(view, instance, &ProcessImplementation::ExecuteOn); });
    }

    static void AfterProcessExecution(ViewHandle view, InstanceHandle instance)
    {
        const ScopedReporting reporting;
        // There is no answer to give, so the host is not told of a failure by a return value.
        Guarded([&] { RunOnView(view, instance, &ProcessImplementation::AfterExecution); });
    }

    // In the global context.

    static Bool ValidateProcessGlobalExecution(InstanceHandle instance, char16_t* reason, uint32 capacity)
    {
        return AnswerWithReason(reason, capacity,
                                [&](String& whyNot) { return InstanceOf(instance).CanExecuteGlobal(whyNot); });
    }

    static Bool BeforeProcessGlobalExecution(InstanceHandle instance)
    {
        const ScopedReporting reporting;
        return Guarded(false, [&] { return InstanceOf(instance).BeforeGlobalExecution(); });
    }

    static Bool ExecuteProcessGlobal(InstanceHandle instance)
    {
        const ScopedReporting reporting;
        return Guarded(false, [&] { return InstanceOf(instance).ExecuteGlobal(); });
    }

    static void AfterProcessGlobalExecution(InstanceHandle instance)
    {
        const ScopedReporting reporting;
        Guarded([&] { InstanceOf(instance).AfterGlobalExecution(); });
    }

    // On an image. One of an unknown sample format is refused without a word.

    static Bool ValidateProcessImageExecution(ImageHandle handle, InstanceHandle instance, char16_t* reason,
                                              uint32 capacity)
    {
        return AnswerWithReason(reason, capacity, [&](String& whyNot) {
            const ImageVariant image = ImageOf(handle);
            // An empty image is refused before the instance is asked, so whyNot stays empty.
            return image && InstanceOf(instance).CanExecuteOn(image, whyNot);
        });
    }

    static Bool ExecuteProcessImage(ImageHandle handle, InstanceHandle instance, const char* hints, uint32)
    {
        return Guarded(false, [&] {
            // Looked up first, so an unknown format throws before the reports are switched on.
            ImageVariant image = ImageOf(handle);
            const ScopedReporting reporting; // ends before a failure is reported, unlike that for a view
            return image && InstanceOf(instance).ExecuteOn(image, IsoString(hints));
        });
    }

    // Interfaces and storage.

    static InterfaceHandle SelectProcessInterface(InstanceHandle instance)
    {
        return Guarded(nullptr, [&] { return InstanceOf(instance).SelectInterface(); });
    }

    static Bool ValidateProcessInterface(InstanceHandle instance, InterfaceHandle candidate)
    {
        return Guarded(false, [&] {
            return InstanceOf(instance).IsValidInterface(static_cast<const ProcessInterface*>(candidate));
        });
    }

    static Bool BeforeReadingProcess(InstanceHandle instance)
    {
        // An exception and a refusal by the instance look alike to the host: both are false.
        return Guarded(false, [&] { return InstanceOf(instance).BeforeReading(); });
    }

    static void AfterReadingProcess(InstanceHandle instance)
    {
        Guarded([&] { InstanceOf(instance).AfterReading(); });
    }

    static Bool BeforeWritingProcess(InstanceHandle instance)
    {
        return Guarded(false, [&] { return InstanceOf(instance).BeforeWriting(); });
    }

    static void AfterWritingProcess(InstanceHandle instance)
    {
        Guarded([&] { InstanceOf(instance).AfterWriting(); });
    }
};

} // namespace

// Hands over the routines that the capabilities allow. With the defaults of MetaProcess, those for
// assignment, documentation, views and the global context are declared, while those for
// initialization, validation, command lines, preferences and images are not. A class that turns on
// command lines or preferences must also override the method, or the routine ends in an Error.
void MetaProcess::DeclareRoutines() const
{
    using Dispatcher = ProcessContextDispatcher;
    const auto& host = API->ProcessDefinition;
    host.SetProcessClassInitializationRoutine(Dispatcher::InitializeClass);
    host.SetProcessCreationRoutine(Dispatcher::CreateProcess);
    host.SetProcessDestructionRoutine(Dispatcher::DestroyProcess);
    host.SetProcessClonationRoutine(Dispatcher::CloneProcess);
    host.SetProcessTestClonationRoutine(Dispatcher::TestCloneProcess);
    if (IsAssignable())
        host.SetProcessAssignmentRoutine(Dispatcher::AssignProcess);
    if (NeedsInitialization())
        host.SetProcessInitializationRoutine(Dispatcher::InitializeProcess);
    if (NeedsValidation())
        host.SetProcessValidationRoutine(Dispatcher::ValidateProcess);
    if (CanProcessCommandLines())
        host.SetProcessCommandLineProcessingRoutine(Dispatcher::ProcessCommandLine, 0);
    if (CanEditPreferences())
        host.SetProcessEditPreferencesRoutine(Dispatcher::EditProcessPreferences);
    if (CanBrowseDocumentation())
        host.SetProcessBrowseDocumentationRoutine(Dispatcher::BrowseProcessDocumentation);
    host.SetProcessExecutionPreferencesRoutine(Dispatcher::ProcessExecutionPreferences);
    // One test covers the group: a class gets its checks, the undo mode and the steps around
    // execution together, or none of them.
    if (CanProcessViews()) {
        host.SetProcessExecutionValidationRoutine(Dispatcher::ValidateProcessExecution);
        host.SetProcessMaskValidationRoutine(Dispatcher::ValidateProcessMask);
        host.SetProcessHistoryUpdateValidationRoutine(Dispatcher::ValidateProcessHistoryUpdate);
        host.SetProcessUndoModeRoutine(Dispatcher::ProcessUndoMode);
        host.SetProcessPreExecutionRoutine(Dispatcher::BeforeProcessExecution);
        host.SetProcessExecutionRoutine(Dispatcher::ExecuteProcess);
        host.SetProcessPostExecutionRoutine(Dispatcher::AfterProcessExecution);
    }
    if (CanProcessGlobal()) {
        host.SetProcessGlobalExecutionValidationRoutine(Dispatcher::ValidateProcessGlobalExecution);
        host.SetProcessPreGlobalExecutionRoutine(Dispatcher::BeforeProcessGlobalExecution);
        host.SetProcessGlobalExecutionRoutine(Dispatcher::ExecuteProcessGlobal);
        host.SetProcessPostGlobalExecutionRoutine(Dispatcher::AfterProcessGlobalExecution);
    }
    // Images have no steps before and after, just the check and the execution.
    if (CanProcessImages()) {
        host.SetProcessImageExecutionValidationRoutine(Dispatcher::ValidateProcessImageExecution);
        host.SetProcessImageExecutionRoutine(Dispatcher::ExecuteProcessImage);
    }
    // These depend on no capability. A class without an interface still answers the first, by
    // default with null.
    host.SetProcessDefaultInterfaceSelectionRoutine(Dispatcher::DefaultProcessInterface);
    host.SetProcessInterfaceSelectionRoutine(Dispatcher::SelectProcessInterface);
    host.SetProcessInterfaceValidationRoutine(Dispatcher::ValidateProcessInterface);
    host.SetProcessPreReadingRoutine(Dispatcher::BeforeReadingProcess);
    host.SetProcessPostReadingRoutine(Dispatcher::AfterReadingProcess);
    host.SetProcessPreWritingRoutine(Dispatcher::BeforeWritingProcess);
    host.SetProcessPostWritingRoutine(Dispatcher::AfterWritingProcess);
}

} // namespace ovl
