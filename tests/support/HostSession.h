#pragma once

#include "standin/Console.h"
#include "standin/Globals.h"
#include "standin/MessageBoxes.h"
#include "standin/Modules.h"

namespace ovl {

/// The stand-in host with a module in it, for tests and benchmarks. There is one at a time.
class HostSession {
public:
    /// Allows as many threads as the machine has processors.
    HostSession();
    ~HostSession() { Stop(); }

    /// Loads a bare module named "Test", which binds the library that is linked here to `host`. `addChildren` runs at
    /// installation: `Start([] { new MyProcess; })`.
    void Start(const std::function<void()>& addChildren = {});

    /// Unloads the module, also one that was loaded through `modules`, deletes its metadata and unbinds the library,
    /// so that another can be started.
    void Stop();

    /// Lets the library use up to `count` threads (at most 64), whatever the machine has.
    void UseThreads(int count) { globals.Set("Process/MaxProcessors", count); }

    standin::Host host;
    standin::Modules& modules = host.Get<standin::Modules>();
    standin::Globals& globals = host.Get<standin::Globals>();
    standin::Console& hostConsole = host.Get<standin::Console>();
    standin::MessageBoxes& messageBoxes = host.Get<standin::MessageBoxes>();
};

} // namespace ovl
