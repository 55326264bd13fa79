#pragma once

#include "abi/Process.h"

namespace ovl::abi {

// The routines of a process interface. A control, view or graphics handle comes with one reference for the module.
// A text buffer has room for `capacity` units, the terminator included.

template <typename... Arguments>
using InterfaceAction = void (*)(InterfaceHandle, Arguments...);

template <typename... Arguments>
using InterfaceQuery = Bool (*)(InterfaceHandle, Arguments...);

/// The class and the instance may be null. The outputs are written only when the interface agrees.
using LaunchRoutine = Bool (*)(InterfaceHandle, ProcessClassHandle, InstanceHandle, Bool* dynamic, uint32* flags);

/// A new instance for the host to own, and its class; or null twice.
using InstantiationRoutine = InstanceHandle (*)(InterfaceHandle, ProcessClassHandle* process);
using ImportValidator = Bool (*)(InterfaceHandle, InstanceHandle, char16_t* reason, uint32 capacity);

using PreviewQuery = Bool (*)(InterfaceHandle, ImageHandle, ViewHandle, int32 request);
using PreviewGenerator = Bool (*)(InterfaceHandle, ImageHandle, ViewHandle, int32 request, char16_t* info,
                                  uint32 capacity);

/// After the view come x and y, the arguments given here, the buttons held and the modifiers.
template <typename... Arguments>
using DynamicMouseRoutine = InterfaceQuery<ViewHandle, double, double, Arguments..., uint32, uint32>;
using DynamicKeyRoutine = Bool (*)(InterfaceHandle, ViewHandle, uint32 key, uint32 modifiers);
using DynamicUpdateQuery = Bool (*)(InterfaceHandle, ViewHandle, double x0, double y0, double x1, double y1);
using DynamicPaintRoutine = void (*)(InterfaceHandle, ViewHandle, GraphicsHandle, double x0, double y0, double x1,
                                     double y1);

using ViewNotification = InterfaceAction<ViewHandle>;
using PropertyNotification = void (*)(InterfaceHandle, ViewHandle, const char* property);
using ReadoutNotification = void (*)(InterfaceHandle, ViewHandle, double x, double y, double, double, double, double);
using InstanceNotification = InterfaceAction<InstanceHandle>;

} // namespace ovl::abi
