#pragma once

#include "foundation/Array.h"
#include "host/MetaObject.h"
#include "process/ProcessBase.h"

namespace ovl {

class MetaParameter;
class ProcessImplementation;
class ProcessInterface;

/// Describes one process class to the host and makes its instances. Create it with `new` at installation: the module
/// owns it, and it owns its parameter descriptions. The host knows the class by the address of this `MetaProcess`.
class MetaProcess : public MetaObject, public ProcessBase {
public:
    /// Becomes the last child of `Module`; raises `Error` when there is no module.
    MetaProcess();

    /// The i-th parameter in order of creation, with `i` unchecked. Raises `Error` for a child of another kind.
    const MetaParameter* operator[](size_t i) const;

    /// Declares the class, its routines and its parameters, whatever the host answers.
    void PerformAPIDefinitions() const override;

    // Identity. An empty text is not declared.

    IsoString Id() const override = 0;
    virtual IsoString Aliases() const { return {}; }
    virtual IsoString Categories() const { return {}; }
    virtual IsoString Category() const { return Categories(); } ///< Declared when `Categories()` is empty.
    uint32 Version() const override { return 0x100; }
    String Description() const override { return {}; }
    String ScriptComment() const override { return {}; }

    // Icons. An XPM image wins over a file; with neither, the bitmap is empty.

    virtual const char* const* IconImageXPM() const { return nullptr; }
    virtual String IconImageFile() const { return {}; }
    virtual const char* const* SmallIconImageXPM() const { return nullptr; }
    virtual String SmallIconImageFile() const { return {}; }
    Bitmap Icon() const override;
    Bitmap SmallIcon() const override;

    /// Called by the host after the declaration.
    virtual void InitializeClass() {}
    virtual ProcessInterface* DefaultInterface() const { return nullptr; }

    // Capabilities. They are asked once, in the declaration, and decide which operations the host can reach.

    bool CanProcessViews() const override { return true; }
    bool CanProcessGlobal() const override { return true; }
    bool CanProcessImages() const override { return false; }
    bool CanProcessCommandLines() const override { return false; }
    bool CanEditPreferences() const override { return false; }
    bool CanBrowseDocumentation() const override { return true; }
    bool IsAssignable() const override { return true; }
    bool NeedsInitialization() const override { return false; }
    bool NeedsValidation() const override { return false; }

    // New instances, which the caller owns.

    virtual ProcessImplementation* Create() const = 0;
    virtual ProcessImplementation* Clone(const ProcessImplementation& instance) const = 0;
    virtual ProcessImplementation* TestClone(const ProcessImplementation& instance) const { return Clone(instance); }

    bool PrefersGlobalExecution() const override { return false; }

    /// Raises `Error` unless overridden, as `CanProcessCommandLines` requires. The result goes to the host.
    virtual int ProcessCommandLine(const Array<String>& arguments) const;

    /// Raises `Error` unless overridden, as `CanEditPreferences` requires.
    bool EditPreferences() const override;

    /// Asks the host to show the documentation, and tells whether it did.
    bool BrowseDocumentation() const override;

private:
    friend class ProcessImplementation;

    void DeclareRoutines() const;
    [[noreturn]] void ThrowMissingOverride(const char* operation) const;
};

} // namespace ovl
