/*
 * Records the processes that a module declares and hands them out by id or by handle. The
 * declaring calls walk through nested contexts, from the definitions to a process, a parameter
 * and, inside a table, a column; each is entered from the one around it and left back to it. The
 * setters write to whichever class or parameter is open at the time of the call. Lookups find
 * completed classes, and the first lookup of a class runs its initialisation routine.
 */
#include "standin/Processes.h"

#include "standin/Modules.h"

#include <stdexcept>
#include <utility>

namespace standin {

// Table columns are in the same list as the other parameters, so they are found by id too. Of two
// equal ids, the one declared first is returned.
const Parameter& ProcessClass::FindParameter(std::string_view parameterId) const
{
    const auto found = std::ranges::find(parameters, parameterId, &Parameter::id);
    if (found == parameters.end())
        throw std::runtime_error(id + " has no parameter " + std::string(parameterId));
    return *found;
}

int32 ProcessClass::RunCommandLine(const std::vector<std::u16string>& arguments) const
{
    if (commandLine == nullptr)
        throw std::runtime_error(id + " takes no command lines");
    // These pointers refer to the strings in `arguments`, so they are good for the length of the
    // call and the routine has to copy what it wants to keep.
    std::vector<const char16_t*> texts;
    texts.reserve(arguments.size());
    for (const std::u16string& argument : arguments)
        texts.push_back(argument.c_str());
    return commandLine(handle, int32(texts.size()), texts.data());
}

Processes::Processes(Host& host) : m_host(host)
{
    BindContexts();
    BindClass();
    BindParameter();
}

const ProcessClass& Processes::Find(std::string_view id)
{
    const auto found = std::ranges::find(m_classes, id, &Entry::id);
    // A class whose definition has begun but not ended counts as undeclared.
    if (found == m_classes.end() || !found->isComplete)
        throw std::runtime_error("The module declares no process " + std::string(id));
    // The flag is set before the routine is called, so a lookup made from inside the routine does
    // not start it a second time.
    if (!std::exchange(found->isInitialized, true) && found->initializeClass != nullptr)
        found->initializeClass(found->handle);
    return *found;
}

const ProcessClass& Processes::ClassOf(ProcessClassHandle handle)
{
    const auto found = std::ranges::find(m_classes, handle, &Entry::handle);
    if (found == m_classes.end())
        throw std::runtime_error("The handle is that of no process class");
    // Goes through `Find` so that a class reached by its handle is also checked for completeness
    // and initialised.
    return Find(found->id);
}

void Processes::OnUnload()
{
    m_classes.clear();
    // Needed in case the module stopped in the middle of a definition; the next module could not
    // enter the definition context otherwise.
    m_context = Context::Outside;
}

// `from` is the context that the call requires. Passing the same one twice changes nothing and
// serves as a pure check, which is how the two functions below use it.
void Processes::Move(Context from, Context to)
{
    m_host.RequireRootThread();
    if (m_context != from || !m_host.Get<Modules>().IsDefining())
        m_host.Reject("a definition outside its context");
    m_context = to;
}

Processes::Entry& Processes::OpenClass()
{
    Move(Context::Process, Context::Process);
    // There is a last class here, because the way into the process context is through
    // `BeginProcessDefinition`, which adds one.
    return m_classes.back();
}

Parameter& Processes::OpenParameter()
{
    // An open column is the last parameter in the list. Its table no longer is, once a column has
    // been added, and so it is remembered in `m_parameter`.
    if (m_context == Context::Column)
        return m_classes.back().parameters.back();
    Move(Context::Parameter, Context::Parameter);
    return *m_parameter;
}

void Processes::BindContexts()
{
    const auto add = [this](ParameterHandle handle, const char* id, uint32 type) -> Parameter& {
        // `m_parameter` and the `table` links point at elements of this list, so adding a
        // parameter must not move the earlier ones.
        Parameter& parameter = m_classes.back().parameters.emplace_back();
        parameter.handle = handle;
        parameter.id = id;
        // The type is in the low 16 bits and the rest is dropped: 0x00010003 gives 3.
        parameter.type = ParameterType::value_type(type & 0xFFFF);
        return parameter;
    };

    auto& api = m_host.api.ProcessDefinition;
    api.EnterProcessDefinitionContext = [this] { Move(Context::Outside, Context::Definitions); };
    api.ExitProcessDefinitionContext = [this] { Move(Context::Definitions, Context::Outside); };
    api.BeginProcessDefinition = [this](ProcessClassHandle handle, const char* id) {
        Move(Context::Definitions, Context::Process);
        Entry& process = m_classes.emplace_back();
        process.handle = handle;
        process.id = id;
    };
    api.EndProcessDefinition = [this] {
        Move(Context::Process, Context::Definitions);
        m_classes.back().isComplete = true;
    };
    api.BeginParameterDefinition = [=, this](ParameterHandle handle, const char* id, uint32 type) {
        Move(Context::Process, Context::Parameter);
        m_parameter = &add(handle, id, type);
    };
    api.EndParameterDefinition = [this] { Move(Context::Parameter, Context::Process); };
    api.BeginTableColumnDefinition = [=, this](ParameterHandle handle, const char* id, uint32 type) {
        // Looks at the open parameter before the context moves on. Inside another column it sees
        // that column, and `Move` insists on the parameter context in any case.
        if (OpenParameter().type != ParameterType::Table)
            m_host.Reject("a column outside a table");
        Move(Context::Parameter, Context::Column);
        // Links the column to its table, which stays in `m_parameter` until the next parameter
        // begins.
        add(handle, id, type).table = m_parameter;
    };
    api.EndTableColumnDefinition = [this] { Move(Context::Column, Context::Parameter); };
}

void Processes::BindClass()
{
    // Makes a setter out of a member pointer. The open class is looked up at each call and not at
    // binding, when there is none yet; arguments after the first are accepted and ignored.
    const auto store = [this](auto ProcessClass::*member) {
        return [=, this](auto value, auto... /*flags*/) { OpenClass().*member = value; };
    };

    auto& api = m_host.api.ProcessDefinition;
    api.SetProcessCategory = store(&ProcessClass::category);
    api.SetProcessVersion = store(&ProcessClass::version);
    api.SetProcessClassInitializationRoutine = store(&ProcessClass::initializeClass);
    api.SetProcessCreationRoutine = store(&ProcessClass::create);
    api.SetProcessDestructionRoutine = store(&ProcessClass::destroy);
    api.SetProcessClonationRoutine = store(&ProcessClass::clone);
    api.SetProcessTestClonationRoutine = store(&ProcessClass::testClone);
    api.SetProcessAssignmentRoutine = store(&ProcessClass::assign);
    api.SetProcessInitializationRoutine = store(&ProcessClass::initialize);
    api.SetProcessValidationRoutine = store(&ProcessClass::validate);
    api.SetProcessCommandLineProcessingRoutine = store(&ProcessClass::commandLine);
    api.SetProcessEditPreferencesRoutine = store(&ProcessClass::editPreferences);
    api.SetProcessBrowseDocumentationRoutine = store(&ProcessClass::browseDocumentation);
    api.SetProcessExecutionPreferencesRoutine = store(&ProcessClass::prefersGlobalExecution);
    api.SetProcessExecutionValidationRoutine = store(&ProcessClass::canExecute);
    api.SetProcessMaskValidationRoutine = store(&ProcessClass::isMaskable);
    api.SetProcessHistoryUpdateValidationRoutine = store(&ProcessClass::isHistoryUpdater);
    api.SetProcessUndoModeRoutine = store(&ProcessClass::undoMode);
    api.SetProcessPreExecutionRoutine = store(&ProcessClass::beforeExecution);
    api.SetProcessExecutionRoutine = store(&ProcessClass::execute);
    api.SetProcessPostExecutionRoutine = store(&ProcessClass::afterExecution);
    api.SetProcessGlobalExecutionValidationRoutine = store(&ProcessClass::canExecuteGlobal);
    api.SetProcessPreGlobalExecutionRoutine = store(&ProcessClass::beforeGlobalExecution);
    api.SetProcessGlobalExecutionRoutine = store(&ProcessClass::executeGlobal);
    api.SetProcessPostGlobalExecutionRoutine = store(&ProcessClass::afterGlobalExecution);
    api.SetProcessImageExecutionValidationRoutine = store(&ProcessClass::canExecuteOnImage);
    api.SetProcessImageExecutionRoutine = store(&ProcessClass::executeOnImage);
    api.SetProcessDefaultInterfaceSelectionRoutine = store(&ProcessClass::defaultInterface);
    api.SetProcessInterfaceSelectionRoutine = store(&ProcessClass::selectInterface);
    api.SetProcessInterfaceValidationRoutine = store(&ProcessClass::validateInterface);
    api.SetProcessPreReadingRoutine = store(&ProcessClass::beforeReading);
    api.SetProcessPostReadingRoutine = store(&ProcessClass::afterReading);
    api.SetProcessPreWritingRoutine = store(&ProcessClass::beforeWriting);
    api.SetProcessPostWritingRoutine = store(&ProcessClass::afterWriting);
}

void Processes::BindParameter()
{
    // Pairs the members with the arguments by position, so their numbers must agree: a numeric
    // range of 0 and 1 sets `minimum` to 0 and `maximum` to 1.
    const auto store = [this](auto Parameter::*... members) {
        return [=, this](auto... values) { ((OpenParameter().*members = values), ...); };
    };

    auto& api = m_host.api.ProcessDefinition;
    api.SetParameterReadOnly = store(&Parameter::isReadOnly);
    api.SetParameterLockRoutine = store(&Parameter::lock);
    api.SetParameterUnlockRoutine = store(&Parameter::unlock);
    api.SetParameterValidationRoutine = store(&Parameter::validate);
    api.SetParameterAllocationRoutine = store(&Parameter::allocate);
    api.SetParameterLengthQueryRoutine = store(&Parameter::length);
    api.SetValidNumericRange = store(&Parameter::minimum, &Parameter::maximum);
    // Strings, tables and blocks share one pair of limits, so what the lengths count depends on
    // the type of the parameter.
    for (auto* limits : {&api.SetStringLengthLimits, &api.SetTableRowLimits, &api.SetBlockSizeLimits})
        *limits = store(&Parameter::minLength, &Parameter::maxLength);
    api.DefineEnumerationElement = [this](const char* id, int32 value) {
        OpenParameter().elements.emplace_back(id, value);
    };
    // An alias leads to the id of an element, not to its value. Defining the same alias again
    // replaces the earlier id.
    api.DefineEnumerationAlias = [this](const char* alias, const char* id) {
        OpenParameter().elementAliases[alias] = id;
    };
}

} // namespace standin
