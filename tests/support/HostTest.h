#pragma once

#include "support/HostSession.h"

#include <gmock/gmock.h>

namespace ovl {

/// A test that loads a module itself, with `Start(...)` or `modules.Load(...)`. Afterwards the module is unloaded, and
/// the test fails on every fault that the host has noted and on whatever is left over. It may use four threads.
class UnstartedHostTest : public testing::Test, public HostSession {
protected:
    UnstartedHostTest() { UseThreads(4); }
    ~UnstartedHostTest() override;
};

/// The same with the test module running, already while a derived fixture's members are constructed.
class HostTest : public UnstartedHostTest {
protected:
    explicit HostTest(const std::function<void()>& addChildren = {}) { Start(addChildren); }
};

} // namespace ovl
