#include "process/View.h"

#include "foundation/Exception.h"
#include "foundation/Thread.h"
#include "host/API.h"
#include "host/Enumerator.h"
#include "process/ImageWindow.h"

namespace ovl {
namespace {

using enum ViewLock::Access;
using InternalViewEnumerator = Enumerator<View>;

Array<View> EnumerateViews(bool mainViews, bool previews)
{
    return InternalViewEnumerator::Collect(
        [&](void* data) { API->View.EnumerateViews(InternalViewEnumerator::Callback, data, mainViews, previews); });
}

bool IsPermitted(const View& view, ViewLock::Access access)
{
    abi::Bool canRead = 0, canWrite = 0;
    API->View.GetViewLocks(view.Handle(), &canRead, &canWrite);
    return (canRead || access == Write) && (canWrite || access == Read);
}

void TakeLocks(const View& view, ViewLock::Access access, bool notify)
{
    if (!Thread::IsRootThread())
        throw Error("Only the root thread can lock a view: " + view.FullId());
    if (!IsPermitted(view, access)) {
        const IsoString operations = access == ReadWrite ? "read/write" : access == Write ? "write" : "read";
        throw Error("The view is locked for " + operations + " operations: " + view.FullId());
    }
    API->View.LockView(view.Handle(), access != Write, access != Read, notify);
}

void ReleaseLocks(const View& view, ViewLock::Access access, bool notify)
{
    API->View.UnlockView(view.Handle(), access != Write, access != Read, notify);
}

} // namespace

View View::ViewById(const IsoString& id)
{
    return View(AdoptHandle(API->View.GetViewById(id.c_str())));
}

View View::ViewById(const String& id)
{
    return ViewById(IsoString(id));
}

View View::ViewById(const char* id)
{
    return ViewById(IsoString(id));
}

Array<View> View::AllViews(bool excludePreviews)
{
    return EnumerateViews(true, !excludePreviews);
}

Array<View> View::AllPreviews()
{
    return EnumerateViews(false, true);
}

ImageWindow View::Window() const
{
    return ImageWindow(AdoptHandle(API->View.GetViewParentWindow(Handle())));
}

IsoString View::Id() const
{
    return OVL_HOST_TEXT(IsoString, View, GetViewId, Handle());
}

IsoString View::FullId() const
{
    return OVL_HOST_TEXT(IsoString, View, GetViewFullId, Handle());
}

void View::Rename(const IsoString& newId)
{
    API->View.SetViewId(Handle(), newId.c_str());
}

bool View::IsPreview() const
{
    return API->View.IsPreview(Handle());
}

bool View::IsVolatilePreview() const
{
    return API->View.IsVolatilePreview(Handle());
}

bool View::IsStoredPreview() const
{
    return API->View.IsStoredPreview(Handle());
}

bool View::IsColor() const
{
    return API->View.IsViewColorImage(Handle());
}

void View::GetSize(int& width, int& height) const
{
    API->View.GetViewDimensions(Handle(), &width, &height);
}

bool View::CanRead() const
{
    return IsPermitted(*this, Read);
}

bool View::CanWrite() const
{
    return IsPermitted(*this, Write);
}

void View::Lock(bool notify)
{
    TakeLocks(*this, ReadWrite, notify);
}

void View::LockForWrite(bool notify)
{
    TakeLocks(*this, Write, notify);
}

void View::RelockForRead(bool notify)
{
    TakeLocks(*this, Read, notify);
}

void View::Unlock(bool notify)
{
    ReleaseLocks(*this, ReadWrite, notify);
}

void View::UnlockForWrite(bool notify)
{
    ReleaseLocks(*this, Write, notify);
}

void View::UnlockForRead(bool notify)
{
    ReleaseLocks(*this, Read, notify);
}

bool View::IsDynamicTarget() const
{
    return API->View.IsViewDynamicTarget(Handle());
}

void View::AddToDynamicTargets()
{
    API->View.AddViewToDynamicTargets(Handle());
}

void View::RemoveFromDynamicTargets()
{
    API->View.RemoveViewFromDynamicTargets(Handle());
}

ViewLock::ViewLock(const View& view, Access access, bool notify) : m_view(view), m_access(access), m_notify(notify)
{
    TakeLocks(m_view, m_access, m_notify);
}

ViewLock::~ViewLock()
{
    ReleaseLocks(m_view, m_access, m_notify);
}

} // namespace ovl
