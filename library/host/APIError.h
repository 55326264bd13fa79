#pragma once

#include "foundation/Exception.h"

namespace ovl {

/// An error that carries the host's last error code, as it was when the exception was made.
class APIError : public Error {
public:
    explicit APIError(const String& message);

    /// Adds the code, unless it is 0, and the host's text for it.
    String FormatInfo() const override;
    String Caption() const override;

private:
    void GetAPIErrorCode();

    uint32 m_code = 0;
};

/// A host function, named without its group, has refused a call.
class APIFunctionError : public APIError {
public:
    explicit APIFunctionError(const String& functionName);
};

} // namespace ovl
