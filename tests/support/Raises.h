#pragma once

#include "foundation/Exception.h"

#include <gmock/gmock.h>

/// Expects `statement` to raise a `Type` whose `Message()` is `message`.
#define EXPECT_RAISES(statement, Type, message)                                                                        \
    EXPECT_THAT([&] { (void)(statement); },                                                                            \
                testing::Throws<Type>(testing::Property(&ovl::Exception::Message, ovl::String(message))))
