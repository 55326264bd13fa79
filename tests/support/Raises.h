#pragma once

#include "host/APIError.h"

#include <gmock/gmock.h>

/// Expects `statement` to raise a `Type` whose `Message()` is `message`.
#define EXPECT_RAISES(statement, Type, message)                                                                        \
    EXPECT_THAT([&] { (void)(statement); },                                                                            \
                testing::Throws<Type>(testing::Property(&ovl::Exception::Message, ovl::String(message))))

/// Expects `statement` to report that the host refused `function`, which is named without its group.
#define EXPECT_REFUSED(statement, function)                                                                            \
    EXPECT_RAISES(statement, ovl::APIFunctionError, function "(): Low-level API function error")
