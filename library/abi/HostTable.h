#pragma once

// The records and routine types that the function lists name.
#include "abi/Gradient.h"
#include "abi/ImageWindow.h"
#include "abi/Images.h"
#include "abi/Interface.h"
#include "abi/Module.h"
#include "abi/Process.h"
#include "abi/Property.h"
#include "abi/Runtime.h"
#include "abi/Types.h"
#include "abi/UIRoutines.h"

namespace ovl::abi {

/// One pointer for each host function, by group: `table.Global.LastError()`.
struct HostTable {
#define OVL_HOST_GROUP_BEGIN struct {
#define OVL_HOST_FUNCTION(group, name, result, parameters) result(*name) parameters;
#define OVL_HOST_GROUP_END(group)                                                                                      \
    }                                                                                                                  \
    group;
#include "abi/HostFunctions.def"
};

} // namespace ovl::abi
