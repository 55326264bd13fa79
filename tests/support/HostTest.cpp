/*
 * Ends a test by unloading first, then auditing for leftovers.
 */
#include "support/HostTest.h"

namespace ovl {

UnstartedHostTest::~UnstartedHostTest()
{
    Stop();
    host.Audit();
    EXPECT_THAT(host.TakeFaults(), testing::IsEmpty());
}

} // namespace ovl
