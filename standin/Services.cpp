#include "standin/Host.h"

namespace standin {

// A service may use those before it.
void Host::AddServices()
{
    // Add<Threads>();
}

} // namespace standin
