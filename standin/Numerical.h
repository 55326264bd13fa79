#pragma once

#include "standin/Host.h"

namespace standin {

/// Elimination and singular value decomposition, computed in double. A singular matrix fails the elimination and an
/// element that is not finite fails both. Singular values come in descending order, padded with zeros for a wide
/// matrix.
class Numerical : public Service {
public:
    explicit Numerical(Host& host);
};

} // namespace standin
