#include "foundation/Exception.h"

#include <cstdio>

namespace ovl {

void Exception::Show() const
{
    std::fprintf(stderr, "\n*** %s\n", (Caption() + ": " + FormatInfo()).ToIsoString().c_str());
}

void ParseError::Show() const
{
    Exception::Show();
}

void SourceCodeError::Show() const
{
    Exception::Show();
}

} // namespace ovl
