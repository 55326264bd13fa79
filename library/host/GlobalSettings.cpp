#include "host/GlobalSettings.h"

#include "foundation/Exception.h"
#include "foundation/Math.h"
#include "host/API.h"
#include "ui/Font.h"

namespace ovl {
namespace {

void ExpectUpdate(bool active, const char* caller)
{
    if (bool(API->Global.IsGlobalSettingsUpdateContextActive()) != active)
        throw Error(String().Format("Illegal call to OrvalisSettings::%s()", caller));
}

} // namespace

bool OrvalisSettings::GlobalFlag(const IsoString& id)
{
    abi::Bool value = 0;
    API->Global.GetGlobalFlag(id.c_str(), &value);
    return value;
}

int OrvalisSettings::GlobalInteger(const IsoString& id)
{
    int value = 0;
    API->Global.GetGlobalInteger(id.c_str(), &value, /*isSigned=*/true);
    return value;
}

unsigned OrvalisSettings::GlobalUnsigned(const IsoString& id)
{
    unsigned value = 0;
    API->Global.GetGlobalInteger(id.c_str(), &value, /*isSigned=*/false);
    return value;
}

double OrvalisSettings::GlobalReal(const IsoString& id)
{
    double value = 0;
    API->Global.GetGlobalReal(id.c_str(), &value);
    return value;
}

uint32 OrvalisSettings::GlobalColor(const IsoString& id)
{
    uint32 value = 0;
    API->Global.GetGlobalColor(id.c_str(), &value);
    return value;
}

String OrvalisSettings::GlobalString(const IsoString& id)
{
    return OVL_HOST_TEXT(String, Global, GetGlobalString, id.c_str());
}

Font OrvalisSettings::GlobalFont(const IsoString& id)
{
    int32 pointSize = 0;
    const auto face = ReadHostText<String>("GetGlobalFont", [&](char16_t* buffer, size_t* length) {
        return API->Global.GetGlobalFont(id.c_str(), buffer, length, buffer != nullptr ? &pointSize : nullptr);
    });
    return face ? Font(*face, pointSize) : Font::Null();
}

VariableType::value_type OrvalisSettings::GlobalVariableType(const IsoString& id)
{
    const auto& host = API->Global;
    const char* name = id.c_str();
    if (host.GetGlobalFlag(name, nullptr))
        return VariableType::Flag;
    if (host.GetGlobalInteger(name, nullptr, /*isSigned=*/true))
        return VariableType::Integer;
    if (host.GetGlobalInteger(name, nullptr, /*isSigned=*/false))
        return VariableType::Unsigned;
    if (host.GetGlobalReal(name, nullptr))
        return VariableType::Real;
    if (host.GetGlobalString(name, nullptr, nullptr))
        return VariableType::String;
    if (host.GetGlobalColor(name, nullptr))
        return VariableType::Color;
    if (host.GetGlobalFont(name, nullptr, nullptr, nullptr))
        return VariableType::Font;
    return VariableType::Undefined;
}

void OrvalisSettings::SetGlobalFlag(const IsoString& id, bool value)
{
    OVL_CHECKED(Global, SetGlobalFlag, id.c_str(), value);
}

void OrvalisSettings::SetGlobalInteger(const IsoString& id, int value)
{
    OVL_CHECKED(Global, SetGlobalInteger, id.c_str(), value, /*isSigned=*/true);
}

void OrvalisSettings::SetGlobalUnsigned(const IsoString& id, unsigned value)
{
    OVL_CHECKED(Global, SetGlobalInteger, id.c_str(), value, /*isSigned=*/false);
}

void OrvalisSettings::SetGlobalReal(const IsoString& id, double value)
{
    OVL_CHECKED(Global, SetGlobalReal, id.c_str(), value);
}

void OrvalisSettings::SetGlobalColor(const IsoString& id, uint32 value)
{
    OVL_CHECKED(Global, SetGlobalColor, id.c_str(), value);
}

void OrvalisSettings::SetGlobalString(const IsoString& id, const String& value)
{
    OVL_CHECKED(Global, SetGlobalString, id.c_str(), value.c_str());
}

void OrvalisSettings::SetGlobalFont(const IsoString& id, const Font& font)
{
    const String face = font.Face();
    OVL_CHECKED(Global, SetGlobalFont, id.c_str(), face.c_str(), RoundInt(font.PointSize()));
}

void OrvalisSettings::BeginUpdate()
{
    ExpectUpdate(false, "BeginUpdate");
    OVL_CHECKED(Global, EnterGlobalSettingsUpdateContext);
}

void OrvalisSettings::EndUpdate()
{
    ExpectUpdate(true, "EndUpdate");
    OVL_CHECKED(Global, ExitGlobalSettingsUpdateContext);
}

void OrvalisSettings::CancelUpdate()
{
    ExpectUpdate(true, "CancelUpdate");
    OVL_CHECKED(Global, CancelGlobalSettingsUpdate, ModuleHandle(), 0);
    OVL_CHECKED(Global, ExitGlobalSettingsUpdateContext);
}

} // namespace ovl
