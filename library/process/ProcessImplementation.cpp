#include "process/ProcessImplementation.h"

#include "host/API.h"
#include "process/ImageWindow.h"
#include "process/MetaProcess.h"

namespace ovl {
namespace {

bool RequestLaunch(const ProcessImplementation& instance, abi::LaunchMode::value_type mode)
{
    return API->Global.LaunchProcessInstance(instance.Meta(), &instance, mode, 0);
}

} // namespace

void ProcessImplementation::Initialize()
{
    m_meta->ThrowMissingOverride("ProcessImplementation::Initialize");
}

bool ProcessImplementation::Validate(String&)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::Validate");
}

void ProcessImplementation::Assign(const ProcessImplementation&)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::Assign");
}

bool ProcessImplementation::CanExecuteOn(const View&, String& whyNot) const
{
    whyNot.Clear();
    return true;
}

bool ProcessImplementation::CanExecuteOn(const ImageVariant&, String& whyNot) const
{
    whyNot.Clear();
    return true;
}

bool ProcessImplementation::ExecuteOn(View&)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::ExecuteOn");
}

bool ProcessImplementation::ExecuteOn(ImageVariant&, const IsoString&)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::ExecuteOn");
}

bool ProcessImplementation::CanExecuteGlobal(String& whyNot) const
{
    whyNot = m_meta->Id() + " instances cannot be executed in the global context.";
    return false;
}

bool ProcessImplementation::ExecuteGlobal()
{
    m_meta->ThrowMissingOverride("ProcessImplementation::ExecuteGlobal");
}

ProcessInterface* ProcessImplementation::SelectInterface() const
{
    return m_meta->DefaultInterface();
}

void* ProcessImplementation::LockParameter(const MetaParameter*, size_t)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::LockParameter");
}

void ProcessImplementation::UnlockParameter(const MetaParameter*, size_t)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::UnlockParameter");
}

bool ProcessImplementation::ValidateParameter(void*, const MetaParameter*, size_t) const
{
    m_meta->ThrowMissingOverride("ProcessImplementation::ValidateParameter");
}

bool ProcessImplementation::AllocateParameter(size_t, const MetaParameter*, size_t)
{
    m_meta->ThrowMissingOverride("ProcessImplementation::AllocateParameter");
}

size_t ProcessImplementation::ParameterLength(const MetaParameter*, size_t) const
{
    m_meta->ThrowMissingOverride("ProcessImplementation::ParameterLength");
}

bool ProcessImplementation::Launch() const
{
    return RequestLaunch(*this, abi::LaunchMode::Default);
}

bool ProcessImplementation::LaunchInterface() const
{
    return RequestLaunch(*this, abi::LaunchMode::Interface);
}

bool ProcessImplementation::LaunchGlobal() const
{
    return RequestLaunch(*this, abi::LaunchMode::Global);
}

bool ProcessImplementation::LaunchOnCurrentView() const
{
    return RequestLaunch(*this, abi::LaunchMode::CurrentView);
}

bool ProcessImplementation::LaunchOnCurrentWindow() const
{
    return RequestLaunch(*this, abi::LaunchMode::CurrentWindow);
}

bool ProcessImplementation::LaunchOn(const View& view) const
{
    return API->Global.LaunchProcessInstanceOnView(m_meta, this, view.Handle(), 0);
}

void ProcessImplementation::LaunchOn(const ImageWindow& window) const
{
    LaunchOn(window.MainView());
}

} // namespace ovl
