#include "host/API.h"

namespace ovl {

APIInterface* API = nullptr;

} // namespace ovl
