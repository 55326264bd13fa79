#include "standin/Host.h"
#include "standin/Numerical.h"

namespace standin {

// A service may use those before it.
void Host::AddServices()
{
    Add<Numerical>();
}

} // namespace standin
