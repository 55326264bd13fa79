#pragma once

#include "variant/Categories.h"

namespace ovl {
namespace held {

/// The target of a conversion rule, which is a function `Target Convert(const Source&, Into<Target>)` in this
/// namespace. A file states the rules for its targets and then instantiates `Variant::To` for them.
template <typename Target>
struct Into {
};

} // namespace held

template <typename Target>
Target Variant::To() const
{
    return std::visit(
        []<typename Source>(const Source& source) -> Target {
            if constexpr (std::same_as<Source, Target>)
                return source;
            else if constexpr (requires { Convert(source, held::Into<Target>()); })
                return Convert(source, held::Into<Target>());
            else
                held::RefuseConversion(variantTypeOf<Source>, variantTypeOf<Target>);
        },
        Value());
}

} // namespace ovl
