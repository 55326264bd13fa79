// What a view holds: its image, its screen transfer functions and its properties.

#include "process/HostImage.h"
#include "process/View.h"
#include "transform/HistogramTransformation.h"
#include "variant/PropertyBridge.h"

namespace ovl {
namespace {

struct TransferFunctionArrays {
    static constexpr size_t count = abi::screenTransferFunctionCount;

    double midtones[count] = {}, shadows[count] = {}, highlights[count] = {}, low[count] = {}, high[count] = {};
};

} // namespace

ImageVariant View::Image() const
{
    const abi::ImageHandle image = API->View.GetViewImage(Handle());
    return image == nullptr ? ImageVariant() : *CheckedHostResult("GetImageFormat", LinkToHostImage(image));
}

void View::GetScreenTransferFunctions(Array<HistogramTransformation>& stf) const
{
    stf.Clear();
    auto [midtones, shadows, highlights, low, high] = TransferFunctionArrays();
    CheckedHostResult("GetScreenTransferFunctions",
                      API->View.GetViewScreenTransferFunctions(Handle(), midtones, shadows, highlights, low, high));
    for (size_t i = 0; i < TransferFunctionArrays::count; ++i)
        stf.Add(HistogramTransformation(midtones[i], shadows[i], highlights[i], low[i], high[i]));
}

void View::SetScreenTransferFunctions(const Array<HistogramTransformation>& stf, bool notify)
{
    const HistogramTransformation identity;
    auto [midtones, shadows, highlights, low, high] = TransferFunctionArrays();
    for (size_t i = 0; i < TransferFunctionArrays::count; ++i) {
        const HistogramTransformation& function = i < stf.Length() ? stf[i] : identity;
        midtones[i] = function.MidtonesBalance();
        shadows[i] = function.ShadowsClipping();
        highlights[i] = function.HighlightsClipping();
        low[i] = function.LowRange();
        high[i] = function.HighRange();
    }
    OVL_CHECKED(View, SetViewScreenTransferFunctions, Handle(), midtones, shadows, highlights, low, high, notify);
}

void View::DestroyScreenTransferFunctions(bool notify)
{
    CheckedHostResult("DestroyScreenTransferFunctions", API->View.DestroyViewScreenTransferFunctions(Handle(), notify));
}

bool View::AreScreenTransferFunctionsEnabled() const
{
    return API->View.GetViewScreenTransferFunctionsEnabled(Handle());
}

void View::EnableScreenTransferFunctions(bool enable, bool notify)
{
    API->View.SetViewScreenTransferFunctionsEnabled(Handle(), enable, notify);
}

bool View::HasProperty(const IsoString& id) const
{
    return API->View.GetViewPropertyExists(ModuleHandle(), Handle(), id.c_str(), nullptr);
}

Variant View::PropertyValue(const IsoString& id) const
{
    api_property_value record = {};
    OVL_CHECKED(View, GetViewPropertyValue, ModuleHandle(), Handle(), id.c_str(), &record);
    return VariantFromAPIPropertyValue(record);
}

Variant View::ComputeProperty(const IsoString& id, bool notify)
{
    api_property_value record = {};
    OVL_CHECKED(View, ComputeViewProperty, ModuleHandle(), Handle(), id.c_str(), notify, &record);
    return VariantFromAPIPropertyValue(record);
}

void View::SetPropertyValue(const IsoString& id, const Variant& value, bool notify, ViewPropertyAttributes attributes)
{
    api_property_value record = {};
    APIPropertyValueFromVariant(record, value);
    OVL_CHECKED(View, SetViewPropertyValue, ModuleHandle(), Handle(), id.c_str(), &record, attributes, notify);
}

VariantType::value_type View::PropertyType(const IsoString& id) const
{
    uint64 type = 0;
    OVL_CHECKED(View, GetViewPropertyAttributes, ModuleHandle(), Handle(), id.c_str(), nullptr, &type);
    return VariantTypeFromAPIPropertyType(type);
}

ViewPropertyAttributes View::PropertyAttributes(const IsoString& id) const
{
    uint32 attributes = 0;
    OVL_CHECKED(View, GetViewPropertyAttributes, ModuleHandle(), Handle(), id.c_str(), &attributes, nullptr);
    return attributes;
}

void View::SetPropertyAttributes(const IsoString& id, ViewPropertyAttributes attributes, bool notify)
{
    OVL_CHECKED(View, SetViewPropertyAttributes, ModuleHandle(), Handle(), id.c_str(), attributes, notify);
}

void View::DeleteProperty(const IsoString& id, bool notify)
{
    OVL_CHECKED(View, DeleteViewProperty, ModuleHandle(), Handle(), id.c_str(), notify);
}

} // namespace ovl
