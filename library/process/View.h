#pragma once

#include "foundation/Array.h"
#include "foundation/Flags.h"
#include "foundation/String.h"
#include "host/UIObject.h"

namespace ovl {

class HistogramTransformation;
class ImageVariant;
class ImageWindow;
class Variant;

namespace VariantType {
enum value_type : int32;
}

/// The bits and their meanings are the host's.
namespace ViewPropertyAttribute {
enum mask_type : uint32 {};
}
using ViewPropertyAttributes = Flags<ViewPropertyAttribute::mask_type>;

/// Refers to the main view of an image window or to one of its previews; all state is the host's. `notify` lets the
/// host tell others of a change. A refusal by the host is ignored unless the operation says that it raises.
class View : public UIObject {
public:
    View() : UIObject(nullptr) {}
    explicit View(AdoptHandle handle) : UIObject(handle) {}

    static View& Null() { return NullObject<View>(); }

    /// A null view when there is none. Of a UTF-16 identifier only the low bytes count.
    static View ViewById(const IsoString& id);
    static View ViewById(const String& id);
    static View ViewById(const char* id);

    static Array<View> AllViews(bool excludePreviews = false);
    static Array<View> AllPreviews();

    ImageWindow Window() const;

    /// The full identifier of a preview names its window too. Both raise `APIFunctionError`.
    IsoString Id() const;
    IsoString FullId() const;
    void Rename(const IsoString& newId);

    bool IsMainView() const { return !IsPreview(); }
    bool IsPreview() const;
    bool IsVolatilePreview() const;
    bool IsStoredPreview() const;

    /// The host's own pixels, not a copy: lock the view while working on them. The variant is empty when the view has
    /// no image of one of the five real types. Raises `APIFunctionError`.
    ImageVariant Image() const;
    bool IsColor() const;
    /// The host writes both; after a refusal they hold what the host left.
    void GetSize(int& width, int& height) const;

    // Locks, which are not counted; prefer `ViewLock`. Locking raises `Error` outside the root thread and when one of
    // the wanted locks is taken. Any thread may unlock.

    bool CanRead() const;
    bool CanWrite() const;
    void Lock(bool notify = true);
    void LockForWrite(bool notify = true);
    void RelockForRead(bool notify = true);
    void Unlock(bool notify = true);
    void UnlockForWrite(bool notify = true);
    void UnlockForRead(bool notify = true);

    bool IsDynamicTarget() const;
    void AddToDynamicTargets();
    void RemoveFromDynamicTargets();

    // The four screen transfer functions. Getting, setting and destroying them raise `APIFunctionError`.

    /// The host's values are brought into their valid ranges. `stf` is empty after a failure.
    void GetScreenTransferFunctions(Array<HistogramTransformation>& stf) const;

    /// Missing functions are identities, and those beyond the fourth are ignored.
    void SetScreenTransferFunctions(const Array<HistogramTransformation>& stf, bool notify = true);
    void DestroyScreenTransferFunctions(bool notify = true);
    bool AreScreenTransferFunctionsEnabled() const;
    void EnableScreenTransferFunctions(bool enable = true, bool notify = true);

    // Properties, copied in both directions. All but `HasProperty` raise `APIFunctionError`.

    bool HasProperty(const IsoString& id) const;
    Variant PropertyValue(const IsoString& id) const;
    Variant ComputeProperty(const IsoString& id, bool notify = true);

    /// Raises `APIError` for a type that the host does not know.
    void SetPropertyValue(const IsoString& id, const Variant& value, bool notify = true,
                          ViewPropertyAttributes attributes = {});
    VariantType::value_type PropertyType(const IsoString& id) const;
    ViewPropertyAttributes PropertyAttributes(const IsoString& id) const;
    void SetPropertyAttributes(const IsoString& id, ViewPropertyAttributes attributes, bool notify = true);
    void DeleteProperty(const IsoString& id, bool notify = true);
};

/// Holds locks of a view for as long as it lives, and releases exactly those that it took.
class ViewLock {
public:
    enum Access { ReadWrite, Write, Read };

    /// Raises as `View::Lock`, `LockForWrite` or `RelockForRead` does, and then holds nothing.
    explicit ViewLock(const View& view, Access access = ReadWrite, bool notify = true);
    ViewLock(const ViewLock&) = delete;
    ~ViewLock();

private:
    const View m_view;
    const Access m_access;
    const bool m_notify;
};

} // namespace ovl
