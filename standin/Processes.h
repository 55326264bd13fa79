#pragma once

#include "standin/Host.h"

#include <cmath>
#include <deque>
#include <map>

namespace standin {

/// A parameter or table column, as far as the host needs its declaration to exchange values.
struct Parameter {
    ParameterHandle handle = nullptr;
    std::string id;
    ParameterType::value_type type = {};
    const Parameter* table = nullptr; ///< Of a column.
    bool isReadOnly = false;
    double minimum = -HUGE_VAL, maximum = HUGE_VAL;
    size_t minLength = 0, maxLength = 0; ///< 0 is no limit.
    std::vector<std::pair<std::string, int32>> elements;
    std::map<std::string, std::string> elementAliases;

    ParameterLockRoutine lock = nullptr;
    ParameterUnlockRoutine unlock = nullptr;
    ParameterValidator validate = nullptr;
    ParameterAllocator allocate = nullptr;
    ParameterLengthRoutine length = nullptr;
};

/// A declared process class. A routine that the module has not registered is null.
struct ProcessClass {
    /// Throws `std::runtime_error` when there is no such parameter or column.
    const Parameter& FindParameter(std::string_view id) const;

    /// The module's result. Throws `std::runtime_error` when the class takes no command lines.
    int32 RunCommandLine(const std::vector<std::u16string>& arguments) const;

    ProcessClassHandle handle = nullptr;
    std::string id, category;
    uint32 version = 0;
    std::deque<Parameter> parameters; ///< In order of declaration, each table followed by its columns.

    ClassAction initializeClass = nullptr;
    ClassSelector create = nullptr, defaultInterface = nullptr;
    ClassQuery editPreferences = nullptr, browseDocumentation = nullptr, prefersGlobalExecution = nullptr;
    CommandLineRoutine commandLine = nullptr;

    InstanceAction destroy = nullptr;
    InstanceSelector clone = nullptr, testClone = nullptr, selectInterface = nullptr;
    AssignmentRoutine assign = nullptr;
    InstanceQuery initialize = nullptr;
    InstanceValidator validate = nullptr;
    InterfaceValidator validateInterface = nullptr;
    InstanceQuery beforeReading = nullptr, beforeWriting = nullptr;
    InstanceAction afterReading = nullptr, afterWriting = nullptr;

    ViewValidator canExecute = nullptr;
    MaskValidator isMaskable = nullptr;
    UndoModeRoutine undoMode = nullptr;
    ViewQuery isHistoryUpdater = nullptr, beforeExecution = nullptr, execute = nullptr;
    ViewAction afterExecution = nullptr;

    InstanceValidator canExecuteGlobal = nullptr;
    InstanceQuery beforeGlobalExecution = nullptr, executeGlobal = nullptr;
    InstanceAction afterGlobalExecution = nullptr;

    ImageValidator canExecuteOnImage = nullptr;
    ImageExecutionRoutine executeOnImage = nullptr;
};

/// Receives the declarations of process classes; `Instance` drives them. A definition outside its context is a fault.
/// Texts, icons and defaults, which only a user would see, are left to the recorder.
class Processes : public Service {
public:
    explicit Processes(Host& host);

    /// A class whose declaration is complete, which is initialised the first time that it is found.
    /// Throws `std::runtime_error` when there is none.
    const ProcessClass& Find(std::string_view id);
    const ProcessClass& ClassOf(ProcessClassHandle handle);

    void OnUnload() override;

private:
    /// Each lies inside the one before it.
    enum class Context { Outside, Definitions, Process, Parameter, Column };

    struct Entry : ProcessClass {
        bool isComplete = false, isInitialized = false;
    };

    void BindContexts();
    void BindClass();
    void BindParameter();

    void Move(Context from, Context to);
    Entry& OpenClass();
    Parameter& OpenParameter();

    Host& m_host;
    Context m_context = Context::Outside;
    std::deque<Entry> m_classes;
    Parameter* m_parameter = nullptr; ///< The last one begun that is no column.
};

} // namespace standin
