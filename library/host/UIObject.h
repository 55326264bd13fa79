#pragma once

#include "foundation/NeverDestroyed.h"
#include "foundation/String.h"

namespace ovl {

/// A host handle, possibly null, whose reference passes to the wrapper made from it:
///
///     explicit Pen(AdoptHandle handle) : UIObject(handle) {}
///     return Pen(AdoptHandle(API->Graphics.GetGraphicsPen(Handle())));
struct AdoptHandle {
    explicit AdoptHandle(const void* handle) : handle(handle) {}

    const void* handle;
};

/// The one wrapper of class `T` without a handle, made on first use and never destroyed; thread-safe.
///
///     static Pen& Null() { return NullObject<Pen>(); }
template <typename T>
T& NullObject()
{
    static NeverDestroyed<T> object(AdoptHandle(nullptr));
    return *object;
}

/// Holds one reference to a host object, or none. Copies share the object; a move hands the reference on without a
/// host call. Wrappers may be made and destroyed in any thread, but each is used by one at a time.
///
/// A refused attach or detach raises `APIFunctionError` and leaves the wrapper null; the destructor ignores it.
class UIObject {
public:
    /// Takes over the reference that came with `handle`.
    explicit UIObject(const void* handle);
    explicit UIObject(AdoptHandle adopted) : UIObject(adopted.handle) {}

    UIObject(const UIObject& other);
    UIObject(UIObject&& other) noexcept;
    UIObject& operator=(const UIObject& other);
    UIObject& operator=(UIObject&& other); // NOLINT(performance-noexcept-move-constructor): the detach may be refused
    virtual ~UIObject();

    static UIObject& Null() { return NullObject<UIObject>(); }

    void* Handle() const { return m_handle; }
    bool IsNull() const { return m_handle == nullptr; }

    /// Whether another wrapper already held the handle when this one took it.
    bool IsAlias() const { return m_alias; }

    /// Whether both wrap the same host object, or both none.
    friend bool operator==(const UIObject& a, const UIObject& b) { return a.m_handle == b.m_handle; }

    /// Changes to `handle` and adds a reference to it. Does nothing for the current handle.
    void SetHandle(void* handle);

    /// Changes to `handle` and takes over the caller's reference. Does nothing for the current handle.
    void TransferHandle(void* handle);

    /// Changes to a clone when the host object has other references. Without a clone, as for a view or an image
    /// window, it then gives its reference back and is left null.
    virtual void SetUnique();

    /// A duplicate of the host object with one reference, or null.
    virtual void* CloneHandle() const { return nullptr; }

    /// The host's count of references; 0 for a null object.
    uint64 RefCount() const;

    /// The host's name for this kind of object; "Null" for a null object.
    IsoString ObjectType() const;
    String ObjectId() const;
    void SetObjectId(const String& id);

protected:
    /// The handle after `SetUnique`, for a call that changes the host object.
    void* UniqueHandle()
    {
        SetUnique();
        return m_handle;
    }

private:
    void Hold(void* handle);

    /// Becomes null. False when the host refused to take the reference back.
    bool TryRelease();
    void Release();

    void* m_handle = nullptr;
    bool m_alias = false;
};

} // namespace ovl
