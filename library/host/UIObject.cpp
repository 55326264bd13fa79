/*
 * Wraps reference-counted host objects, so that each non-null wrapper accounts for one host
 * reference and one entry in a shared index. SetHandle attaches a reference of its own, while the
 * handle constructor and TransferHandle take over one that the caller already has. Both end in
 * Hold, which registers the wrapper, and TryRelease undoes the two steps. The index tells a new
 * wrapper whether another held the same handle before it, which becomes its m_alias.
 */
#include "host/UIObject.h"

#include "foundation/Mutex.h"
#include "host/API.h"

#include <map>

namespace ovl {
namespace {

/// How many wrappers hold each handle. Empty, it owns no memory.
class UIObjectIndex {
public:
    /// Whether the handle had a wrapper already.
    bool Add(void* handle)
    {
        const AutoLock lock(m_mutex);
        // A new entry starts at 0, so the first wrapper gets false and leaves 1 behind; the second
        // gets true.
        return m_wrappers[handle]++ != 0;
    }

    void Remove(void* handle)
    {
        const AutoLock lock(m_mutex);
        const auto item = m_wrappers.find(handle);
        // A handle without an entry is accepted, as for a wrapper that outlives the final Clear.
        if (item != m_wrappers.end() && --item->second == 0)
            m_wrappers.erase(item);
    }

    void Clear()
    {
        const AutoLock lock(m_mutex);
        m_wrappers.clear();
    }

private:
    Mutex m_mutex;
    std::map<void*, size_t> m_wrappers;
};

UIObjectIndex& Index()
{
    static NeverDestroyed<UIObjectIndex> s_objects;
    return *s_objects;
}

/// The controls of a panel are never destroyed, so their entries would be lost with the library when it is closed.
const struct IndexCleanup {
    ~IndexCleanup() { Index().Clear(); }
} s_indexCleanup;

} // namespace

UIObject::UIObject(const void* handle)
{
    if (handle != nullptr)
        Hold(const_cast<void*>(handle));
}

UIObject::UIObject(const UIObject& other)
{
    SetHandle(other.m_handle);
}

// The reference and its index entry change hands, so neither the host nor the index is called.
UIObject::UIObject(UIObject&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_alias(std::exchange(other.m_alias, false))
{
}

UIObject& UIObject::operator=(const UIObject& other)
{
    SetHandle(other.m_handle);
    return *this;
}

UIObject& UIObject::operator=(UIObject&& other) // NOLINT(performance-noexcept-move-constructor)
{
    // Wrappers of the same object each keep their own reference. This also covers a move onto
    // itself.
    if (m_handle != other.m_handle) {
        // If this throws, the source has not been touched and still owns its reference.
        Release();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_alias = std::exchange(other.m_alias, false);
    }
    return *this;
}

UIObject::~UIObject()
{
    // A destructor must not throw, so a refusal by the host is ignored here, unlike in Release.
    TryRelease();
}

void UIObject::SetHandle(void* handle)
{
    if (handle == m_handle)
        return;
    Release();
    if (handle != nullptr) {
        OVL_CHECKED(UI, AttachToUIObject, ModuleHandle(), handle);
        Hold(handle);
    }
}

void UIObject::TransferHandle(void* handle)
{
    // The temporary owns the reference while the old one is released, so a failure there still
    // gives the new one back.
    if (handle != m_handle)
        *this = UIObject(handle);
}

void UIObject::SetUnique()
{
    // A null wrapper counts 0 references and a sole owner 1, so neither is cloned.
    if (RefCount() > 1)
        TransferHandle(CloneHandle());
}

uint64 UIObject::RefCount() const
{
    return IsNull() ? 0 : API->UI.GetUIObjectRefCount(m_handle);
}

IsoString UIObject::ObjectType() const
{
    if (IsNull())
        return "Null";
    return *CheckedHostResult("GetUIObjectType", OVL_OPTIONAL_HOST_TEXT(IsoString, UI, GetUIObjectType, m_handle));
}

String UIObject::ObjectId() const
{
    return IsNull() ? String() : OVL_HOST_TEXT(String, UI, GetUIObjectId, m_handle);
}

void UIObject::SetObjectId(const String& id)
{
    OVL_CHECKED(UI, SetUIObjectId, m_handle, id.c_str());
}

void UIObject::Hold(void* handle)
{
    try {
        m_alias = Index().Add(handle);
    } catch (...) {
        // No wrapper owns the reference yet, so no destructor would give it back.
        API->UI.DetachFromUIObject(ModuleHandle(), handle);
        throw;
    }
    // Set last, so that a wrapper whose registration failed does not release the handle a second
    // time.
    m_handle = handle;
}

bool UIObject::TryRelease()
{
    if (IsNull())
        return true;
    // The wrapper becomes null before the host is asked, so a refused detach is not tried again by
    // the destructor.
    void* handle = std::exchange(m_handle, nullptr);
    m_alias = false;
    Index().Remove(handle);
    // A count of 0 leaves nothing to detach and passes as success.
    return API->UI.GetUIObjectRefCount(handle) == 0 || API->UI.DetachFromUIObject(ModuleHandle(), handle);
}

void UIObject::Release()
{
    if (!TryRelease())
        ThrowHostRefusal("DetachFromUIObject");
}

} // namespace ovl
