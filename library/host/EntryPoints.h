#pragma once

#include "abi/Module.h"

// All that a module exports. The host installs it, identifies it (phases 0 and 1) and initialises it, from one thread,
// and frees the description (phase 255) when it is done with it. A failure is reported and gives 1.
extern "C" {

/// Each module defines this one: it creates the `MetaModule` and, in mode 0, its processes and interfaces.
[[gnu::visibility("default")]] ovl::abi::InstallFunction InstallOrvalisModule;

[[gnu::visibility("default")]] ovl::abi::IdentifyFunction IdentifyOrvalisModule;

/// Binds `API` and declares the module. After a failure the host is unbound, unless an earlier call had bound it.
[[gnu::visibility("default")]] ovl::abi::InitializeFunction InitializeOrvalisModule;
}
