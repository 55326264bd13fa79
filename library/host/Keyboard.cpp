#include "host/Keyboard.h"

#include "host/API.h"

namespace ovl {

bool IsKeyPressed(int key, int modifiers)
{
    return API->Global.IsKeyPressed(key, modifiers);
}

} // namespace ovl
