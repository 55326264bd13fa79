/*
 * Declares a process class to the host and supplies the fallbacks for what a descendant leaves
 * out. The declaration runs inside a definition context: identity, icons and routines, then the
 * children, which declare themselves as parameters while the definition of the class is still
 * open.
 */
#include "process/MetaProcess.h"

#include "foundation/Exception.h"
#include "host/API.h"
#include "host/MetaModule.h"
#include "process/Declaration.h"
#include "process/MetaParameter.h"
#include "ui/Bitmap.h"

namespace ovl {
namespace {

using FileQuery = String (MetaProcess::*)() const;

// A pointer to a virtual member still dispatches, so a descendant's file name is used. It is asked
// for just when there is no XPM image.
Bitmap LoadIcon(const char* const* xpm, const MetaProcess& process, FileQuery file)
{
    if (xpm != nullptr)
        return Bitmap(xpm);
    const String path = (process.*file)();
    return path.IsEmpty() ? Bitmap() : Bitmap(path);
}

} // namespace

MetaProcess::MetaProcess() : MetaObject(Module)
{
    if (Module == nullptr)
        throw Error("MetaProcess: Module not initialized - illegal MetaProcess instantiation");
}

const MetaParameter* MetaProcess::operator[](size_t i) const
{
    if (const auto* parameter = dynamic_cast<const MetaParameter*>(Children()[i]))
        return parameter;
    throw Error("MetaProcess: invalid non-parameter child instance");
}

void MetaProcess::PerformAPIDefinitions() const
{
    const auto& host = API->ProcessDefinition;
    host.EnterProcessDefinitionContext();
    host.BeginProcessDefinition(this, Id().c_str());

    // Category() falls back on Categories() by default, so with both left alone the text is empty
    // and no category is declared.
    const IsoString categories = Categories();
    DeclareText(host.SetProcessCategory, categories.IsEmpty() ? Category() : categories);
    host.SetProcessVersion(Version());
    DeclareText(host.SetProcessAliasIdentifiers, Aliases().Trimmed());
    DeclareText(host.SetProcessDescription, Description());
    DeclareText(host.SetProcessScriptComment, ScriptComment());

    if (const auto xpm = IconImageXPM())
        host.SetProcessIconImage(xpm);
    else
        DeclareText(host.SetProcessIconImageFile, IconImageFile());
    if (const auto xpm = SmallIconImageXPM())
        host.SetProcessIconSmallImage(xpm);
    else
        DeclareText(host.SetProcessIconSmallImageFile, SmallIconImageFile());

    DeclareRoutines();
    // Each child nests its definition in this one, so the loop must end before
    // EndProcessDefinition.
    for (size_t i = 0; i < Children().size(); ++i)
        (*this)[i]->PerformAPIDefinitions();

    host.EndProcessDefinition();
    host.ExitProcessDefinitionContext();
}

Bitmap MetaProcess::Icon() const
{
    return LoadIcon(IconImageXPM(), *this, &MetaProcess::IconImageFile);
}

Bitmap MetaProcess::SmallIcon() const
{
    return LoadIcon(SmallIconImageXPM(), *this, &MetaProcess::SmallIconImageFile);
}

int MetaProcess::ProcessCommandLine(const Array<String>&) const
{
    ThrowMissingOverride("MetaProcess::ProcessCommandLine");
}

bool MetaProcess::EditPreferences() const
{
    ThrowMissingOverride("MetaProcess::EditPreferences");
}

bool MetaProcess::BrowseDocumentation() const
{
    return API->Global.BrowseProcessDocumentation(this, 0);
}

// Does not return, which is why its callers need no return statement. For the id "Blur" the text
// begins "Blur: MetaProcess::EditPreferences() must be reimplemented".
void MetaProcess::ThrowMissingOverride(const char* operation) const
{
    throw Error(Id() + ": " + operation + "() must be reimplemented in descendant class");
}

} // namespace ovl
