#include "host/APIError.h"

#include "host/API.h"

namespace ovl {
namespace {

String HostErrorText(uint32 code)
{
    if (API == nullptr)
        return {};
    // A refusal must not replace the error that is being described.
    const auto message = ReadHostText<String>("ErrorMessage", [code](char16_t* text, size_t* length) {
        if (!API->Global.ErrorMessage(code, text, length) && text != nullptr)
            *text = 0;
        return true;
    });
    return message.value_or(String());
}

} // namespace

APIError::APIError(const String& message) : Error(message)
{
    GetAPIErrorCode();
}

void APIError::GetAPIErrorCode()
{
    m_code = API != nullptr ? API->Global.LastError() : 0;
}

String APIError::FormatInfo() const
{
    String info = Error::FormatInfo();
    if (m_code == 0)
        return info;
    info.AppendFormat("\nAPI error code = %u", m_code);
    const String text = HostErrorText(m_code);
    return text.IsEmpty() ? info + "\n<* No additional information *>" : info + ":\n" + text;
}

String APIError::Caption() const
{
    return "Orvalis API Error";
}

APIFunctionError::APIFunctionError(const String& functionName)
    : APIError(functionName + "(): Low-level API function error")
{
}

} // namespace ovl
