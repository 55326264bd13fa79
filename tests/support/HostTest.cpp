#include "support/HostTest.h"

namespace ovl {

HostTest::~HostTest()
{
    host.Audit();
    EXPECT_THAT(host.TakeFaults(), testing::IsEmpty());
}

} // namespace ovl
