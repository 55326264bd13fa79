#pragma once

namespace ovl {

/// Whether the key is held down with these modifiers; both are the host's codes.
bool IsKeyPressed(int key, int modifiers);

} // namespace ovl
