#pragma once

#include "host/UIObject.h"

namespace ovl {

/// A vector drawing that the host holds, as a target for a graphics context.
class SVG : public UIObject {
public:
    explicit SVG(AdoptHandle handle) : UIObject(handle) {}
};

} // namespace ovl
