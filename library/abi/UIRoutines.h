#pragma once

#include "abi/Types.h"

namespace ovl::abi {

/// The module's own object for a control. The host keeps the address that it was given and hands it back.
using ControlAddress = void*;

/// A routine for an event that every control has. It answers whether the event was dealt with.
template <typename... Arguments>
using ControlRoutine = int32 (*)(ControlAddress sender, ControlAddress receiver, Arguments...);

using ChildRoutine = ControlRoutine<ControlAddress>;
using GeometryRoutine = ControlRoutine<int32, int32, int32, int32>;
using KeyRoutine = ControlRoutine<uint32, uint32>;                             ///< Key, modifiers.
using MouseRoutine = ControlRoutine<int32, int32, uint32, uint32>;             ///< x, y, buttons, modifiers.
using MouseValueRoutine = ControlRoutine<int32, int32, int32, uint32, uint32>; ///< With a button or a delta after y.

/// A routine for an event of one kind of control.
template <typename... Arguments>
using EventRoutine = void (*)(ControlAddress sender, ControlAddress receiver, Arguments...);

using PairRoutine = EventRoutine<int32, int32>;
using TextRoutine = EventRoutine<const char16_t*>;

/// Called for each item of an enumeration, which goes on while they answer true.
using FontNameRoutine = Bool (*)(const char16_t* name, void* data);
using FontSizeRoutine = Bool (*)(const double* size, void* data);

} // namespace ovl::abi
