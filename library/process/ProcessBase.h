/*
 * Sets out, as pure virtual functions, the questions and actions common to process classes, so
 * that callers can work with one through this interface alone.
 */
#pragma once

#include "foundation/String.h"

namespace ovl {

// The declaration is enough for the return types below; code that calls Icon() or SmallIcon()
// needs the full class.
class Bitmap;

/// What can be asked of any process class. `MetaProcess` gives the meanings and the defaults.
class ProcessBase {
public:
    // Lets an object be deleted through a ProcessBase pointer.
    virtual ~ProcessBase() = default;

    virtual IsoString Id() const = 0;
    virtual uint32 Version() const = 0;
    virtual String Description() const = 0;
    virtual String ScriptComment() const = 0;
    virtual Bitmap Icon() const = 0;
    virtual Bitmap SmallIcon() const = 0;
    virtual bool CanProcessViews() const = 0;
    virtual bool CanProcessGlobal() const = 0;
    virtual bool CanProcessImages() const = 0;
    virtual bool CanProcessCommandLines() const = 0;
    virtual bool CanEditPreferences() const = 0;
    virtual bool CanBrowseDocumentation() const = 0;
    virtual bool IsAssignable() const = 0;
    virtual bool NeedsInitialization() const = 0;
    virtual bool NeedsValidation() const = 0;
    virtual bool PrefersGlobalExecution() const = 0;
    virtual bool EditPreferences() const = 0;
    virtual bool BrowseDocumentation() const = 0;
};

} // namespace ovl
