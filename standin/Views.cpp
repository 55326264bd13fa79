/*
 * Binds the functions that work on views: ids, image data, locks, screen transfer functions and
 * properties. Each one turns its handle into a View and reads or changes the fields there, so the
 * views hold the state and the bound functions keep none of their own. Property values are copied
 * deeply when they are set but handed out as records that point into the view's own copy. A
 * request that cannot be met, such as reading a property that is not there, ends in a thrown
 * Refusal.
 */
#include "standin/Windows.h"

#include <optional>

namespace standin {
namespace {

/// The number of bytes that the record points to, a text's terminator included; none for a scalar, which is in the
/// record itself.
std::optional<size_t> BlockSize(const api_property_value& value)
{
    using namespace PropertyType;
    // Relies on the four Vector bits being adjacent and ascending: divided by Vector8 they become
    // 1, 2, 4 or 8 bytes, and the complex bit doubles that. Vector32 with ComplexVector thus gives
    // 8, and a code with none of the four bits gives 0.
    const auto elementSize = [](uint64 code) -> size_t {
        return (code & (Vector8 | Vector16 | Vector32 | Vector64)) / Vector8 * (code & ComplexVector ? 2 : 1);
    };
    switch (value.type) {
    case FComplex: return 2 * sizeof(float);
    case DComplex: return 2 * sizeof(double);
    case IsoString: return value.count + 1;
    case String: return (value.count + 1) * sizeof(char16_t);
    }
    if (const size_t size = elementSize(value.type))
        return value.count * size;
    // Matrix codes are the vector codes shifted up, so the same function reads them once they are
    // shifted back. Here count is the length of a row: 3 rows of 4 elements of 8 bytes make 96.
    if (const size_t size = elementSize(value.type >> matrixShift))
        return value.rows * value.count * size;
    return {};
}

View::Property DeepCopy(const api_property_value& value, uint32 attributes)
{
    View::Property property = {value, {}, attributes};
    if (const auto size = BlockSize(value)) {
        const auto* first = static_cast<const std::byte*>(value.data.blockValue);
        property.block.assign(first, first + *size);
        // Until here the record holds the caller's pointer, which may not outlive the call. A
        // scalar skips this and leaves the block empty.
        property.value.data.blockValue = property.block.data();
    }
    return property;
}

} // namespace

bool View::IsPreview() const
{
    // Compared by address, so there is no flag to keep in step with the window.
    return this != &window.MainView();
}

std::string View::FullId() const
{
    // A preview "P" of the main view "A" gives "A->P".
    return IsPreview() ? window.MainView().id + "->" + id : id;
}

void Windows::BindViews()
{
    auto& api = m_host.api.View;
    api.GetViewParentWindow = [this](ViewHandle view) { return ViewOf(view).window.Lend(); };
    api.GetViewId = [this](ViewHandle view, char* id, size_t* length) {
        return AnswerText(ViewOf(view).id, id, length);
    };
    api.GetViewFullId = [this](ViewHandle view, char* id, size_t* length) {
        return AnswerText(ViewOf(view).FullId(), id, length);
    };
    api.SetViewId = [this](ViewHandle handle, const char* id) {
        View& view = ViewOf(handle);
        // An empty id is refused, and so is one in use: a preview is checked against the previews
        // of its own window, a main view through Find.
        if (*id == 0 || (view.IsPreview() ? view.window.FindPreview(id) != nullptr : Find(id) != nullptr))
            throw Refusal();
        view.id = id;
        return true;
    };
    api.IsPreview = [this](ViewHandle view) { return ViewOf(view).IsPreview(); };
    // Copies the function bound just above, so that line has to come first.
    api.IsVolatilePreview = api.IsPreview.body; // no preview is ever stored

    api.GetViewImage = [this](ViewHandle view) -> Object* { return ViewOf(view).image; };
    api.IsViewColorImage = [this](ViewHandle view) { return ViewOf(view).image->colorSpace != 0; };
    api.GetViewDimensions = [this](ViewHandle view, int32* width, int32* height) {
        const SharedImage& image = *ViewOf(view).image;
        *width = image.width;
        *height = image.height;
    };

    api.GetViewLocks = [this](ViewHandle handle, Bool* canRead, Bool* canWrite) {
        const View& view = ViewOf(handle);
        *canRead = !view.readLocked;
        *canWrite = !view.writeLocked;
    };
    api.LockView = [this](ViewHandle handle, Bool read, Bool write, Bool) {
        m_host.RequireRootThread();
        View& view = ViewOf(handle);
        // The two locks are independent: while only the read lock is held, a request to write
        // passes, but one to read and write counts as a second lock.
        if ((read && view.readLocked) || (write && view.writeLocked))
            m_host.Reject("a second lock on the view " + view.FullId());
        if (read)
            view.readLocked = true;
        if (write)
            view.writeLocked = true;
    };
    api.UnlockView = [this](ViewHandle handle, Bool read, Bool write, Bool) {
        View& view = ViewOf(handle);
        if (read)
            view.readLocked = false;
        if (write)
            view.writeLocked = false;
    };

    api.IsViewDynamicTarget = [this](ViewHandle view) { return ViewOf(view).isDynamicTarget; };
    api.AddViewToDynamicTargets = [this](ViewHandle view) { ViewOf(view).isDynamicTarget = true; };
    api.RemoveViewFromDynamicTargets = [this](ViewHandle view) { ViewOf(view).isDynamicTarget = false; };
}

void Windows::BindTransferFunctions()
{
    auto& api = m_host.api.View;
    api.GetViewScreenTransferFunctions = [this](ViewHandle view, double* m, double* s, double* h, double* low,
                                                double* high) {
        // The rows are stored in the order m, s, h, low, high. The setter below walks them in the
        // same order, and the two must stay in step.
        auto values = ViewOf(view).transferFunctions.begin();
        for (double* target : {m, s, h, low, high})
            std::ranges::copy(*values++, target);
        return true;
    };
    api.SetViewScreenTransferFunctions = [this](ViewHandle view, const double* m, const double* s, const double* h,
                                                const double* low, const double* high, Bool) {
        auto values = ViewOf(view).transferFunctions.begin();
        for (const double* source : {m, s, h, low, high})
            std::copy_n(source, screenTransferFunctionCount, values++->begin());
        return true;
    };
    api.DestroyViewScreenTransferFunctions = [this](ViewHandle view, Bool) {
        // Resets the values only; whether they are enabled stays as it was.
        ViewOf(view).transferFunctions = View::identities;
        return true;
    };
    api.GetViewScreenTransferFunctionsEnabled = [this](ViewHandle view) {
        return ViewOf(view).transferFunctionsEnabled;
    };
    api.SetViewScreenTransferFunctionsEnabled = [this](ViewHandle view, Bool enabled, Bool) {
        ViewOf(view).transferFunctionsEnabled = enabled;
    };
}

void Windows::BindProperties()
{
    // The property functions below all come through here, so the module is checked before the view
    // is looked up. The reference in the return type matters: without it, changes would go to a
    // copy of the map.
    const auto propertiesOf = [this](ModuleHandle module, ViewHandle view) -> auto&
    {
        m_host.RequireModule(module);
        return ViewOf(view).properties;
    };
    const auto find = [=](ModuleHandle module, ViewHandle view, const char* id) -> View::Property& {
        auto& properties = propertiesOf(module, view);
        const auto found = properties.find(id);
        if (found == properties.end())
            throw Refusal();
        return found->second;
    };
    // The copy is shallow: for a block value the caller gets a pointer into the stored property,
    // good until that property is set again or deleted.
    const auto read = [=](ModuleHandle module, ViewHandle view, const char* id, api_property_value* value) {
        *value = find(module, view, id).value;
        return true;
    };
    // Either result may be null when the caller does not want it, which is how
    // GetViewPropertyExists leaves out the attributes.
    const auto describe = [=](ModuleHandle module, ViewHandle view, const char* id, uint32* attributes, uint64* type) {
        const View::Property& property = find(module, view, id);
        if (attributes != nullptr)
            *attributes = property.attributes;
        if (type != nullptr)
            *type = property.value.type;
        return true;
    };

    auto& api = m_host.api.View;
    api.GetViewPropertyValue = read;
    api.GetViewPropertyAttributes = describe;
    api.GetViewPropertyExists = [=](ModuleHandle module, ViewHandle view, const char* id, uint64* type) {
        return describe(module, view, id, nullptr, type);
    };
    // This host derives nothing from the pixels, so a computed property is a stored one.
    api.ComputeViewProperty = [=](ModuleHandle module, ViewHandle view, const char* id, Bool,
                                  api_property_value* value) { return read(module, view, id, value); };
    api.SetViewPropertyValue = [=](ModuleHandle module, ViewHandle view, const char* id,
                                   const api_property_value* value, uint32 attributes, Bool) {
        // DeepCopy finishes before the map changes, so a value that was read from this same
        // property, and still points into its old block, can be passed back in.
        propertiesOf(module, view).insert_or_assign(id, DeepCopy(*value, attributes));
        return true;
    };
    api.SetViewPropertyAttributes = [=](ModuleHandle module, ViewHandle view, const char* id, uint32 attributes, Bool) {
        find(module, view, id).attributes = attributes;
        return true;
    };
    api.DeleteViewProperty = [=](ModuleHandle module, ViewHandle view, const char* id, Bool) {
        // A missing property gives false here, not a Refusal.
        return propertiesOf(module, view).erase(id) != 0;
    };
}

} // namespace standin
