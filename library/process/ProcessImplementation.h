#pragma once

#include "foundation/String.h"

namespace ovl {

class ImageVariant;
class ImageWindow;
class MetaParameter;
class MetaProcess;
class ProcessInterface;
class View;

/// One set of parameter values of a process class, and its execution. The host reaches an operation only when the
/// class or the parameter declares the matching capability; one marked mandatory then raises `Error` unless overridden.
/// Exceptions are reported and count as failure. A `whyNot` text reaches the host with a refusal.
class ProcessImplementation {
public:
    explicit ProcessImplementation(const MetaProcess* meta) : m_meta(meta) {}
    ProcessImplementation(const ProcessImplementation&) = default;
    virtual ~ProcessImplementation() = default;

    const MetaProcess* Meta() const { return m_meta; }

    virtual void Initialize();                               ///< Mandatory.
    virtual bool Validate(String& whyNot);                   ///< Mandatory.
    virtual void Assign(const ProcessImplementation& other); ///< Mandatory.

    // On a view.

    virtual bool CanExecuteOn(const View& view, String& whyNot) const; ///< Accepts by default.
    virtual bool IsHistoryUpdater(const View&) const { return true; }
    virtual bool IsMaskable(const View&, const ImageWindow& /*mask*/) const { return true; }
    virtual int UndoMode(const View&) const { return 0; }
    virtual bool BeforeExecution(View&) { return true; }
    virtual bool ExecuteOn(View& view); ///< Mandatory.
    virtual void AfterExecution(View&) {}

    // On an image, whose pixels are the host's.

    virtual bool CanExecuteOn(const ImageVariant& image, String& whyNot) const; ///< Accepts by default.
    virtual bool ExecuteOn(ImageVariant& image, const IsoString& hints);        ///< Mandatory.

    // In the global context.

    virtual bool CanExecuteGlobal(String& whyNot) const; ///< Refuses by default.
    virtual bool BeforeGlobalExecution() { return true; }
    virtual bool ExecuteGlobal(); ///< Mandatory.
    virtual void AfterGlobalExecution() {}

    /// The interface that edits this instance: by default that of the class, which may be null.
    virtual ProcessInterface* SelectInterface() const;
    virtual bool IsValidInterface(const ProcessInterface* candidate) const { return candidate == SelectInterface(); }

    // Around the host's reading an instance from its storage, and writing one to it.

    virtual bool BeforeReading() { return true; }
    virtual void AfterReading() {}
    virtual bool BeforeWriting() const { return true; }
    virtual void AfterWriting() const {}

    // The exchange of values, all mandatory. `row` matters only for a column of a table.

    /// Where the host reads or writes the value; for one of variable length, its first element.
    virtual void* LockParameter(const MetaParameter* parameter, size_t row);
    virtual void UnlockParameter(const MetaParameter* parameter, size_t row);

    /// Whether the candidate at `value`, in the parameter's representation, may be stored.
    virtual bool ValidateParameter(void* value, const MetaParameter* parameter, size_t row) const;

    /// Sizes a value of variable length for the host to fill.
    virtual bool AllocateParameter(size_t length, const MetaParameter* parameter, size_t row);
    virtual size_t ParameterLength(const MetaParameter* parameter, size_t row) const;

    // Requests to the host to run or show this instance. The result tells whether it accepted.

    bool Launch() const;
    bool LaunchInterface() const;
    bool LaunchGlobal() const;
    bool LaunchOnCurrentView() const;
    bool LaunchOnCurrentWindow() const;
    bool LaunchOn(const View& view) const;
    void LaunchOn(const ImageWindow& window) const; ///< On its main view.

private:
    const MetaProcess* const m_meta;
};

} // namespace ovl
