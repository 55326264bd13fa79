#pragma once

#include "standin/Host.h"

#include <gmock/gmock.h>

namespace ovl {

/// A test that runs inside the stand-in host and fails on every fault that the host notes.
class HostTest : public testing::Test {
protected:
    ~HostTest() override;

    standin::Host host;
};

} // namespace ovl
