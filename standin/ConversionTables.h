#pragma once

#include "standin/Host.h"

namespace standin {

/// The block of sample-conversion tables. Only those that the library reads are filled in.
class ConversionTables : public Service {
public:
    explicit ConversionTables(Host& host);
};

} // namespace standin
