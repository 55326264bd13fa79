#include "foundation/Mutex.h"

#include <cerrno>
#include <cstdio>

namespace ovl {

bool Mutex::TryLock()
{
    if (!TakeFlag())
        return false;
    const int error = pthread_mutex_trylock(&m_mutex);
    if (error == 0)
        return true;
    // The owner may have cleared the flag already; left set, it would refuse every later try.
    m_flag = 0;
    if (error != EBUSY)
        ReportFailure("pthread_mutex_trylock", error);
    return false;
}

void Mutex::ReportFailure(const char* call, int error)
{
    std::fprintf(stderr, "%s() failed. Error code: %d\n", call, error);
}

} // namespace ovl
