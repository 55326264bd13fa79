#include "foundation/Guarded.h"

#include "foundation/Exception.h"

#include <new>

namespace ovl {
namespace {

void ShowCurrentException()
{
    try {
        throw;
    } catch (const Exception& exception) {
        exception.Show();
    } catch (const String& text) {
        Error(text).Show();
    } catch (const std::bad_alloc&) {
        Error("Out of memory").Show();
    } catch (...) {
        Error("Unknown exception").Show();
    }
}

} // namespace

void HandleCurrentException()
{
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const ProcessAborted&) {
    } catch (const CatchedException&) {
    } catch (...) {
        try {
            ShowCurrentException();
        } catch (...) {
            // The routine's failure value still tells the host.
        }
    }
}

} // namespace ovl
