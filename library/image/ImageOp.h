#pragma once

#include "foundation/String.h"

/// The ways in which `GenericImage::Apply` combines a target sample t with a source sample s.
///
/// Results saturate in integer images; in floating-point images they may leave [0, 1].
namespace ovl::ImageOp {

enum value_type : int {
    Nop,
    Mov,

    Add,
    Sub,
    Mul,
    Div, ///< White where s is 0. Integer samples of one type are divided as whole numbers.
    Pow,
    Dif, ///< |t - s|
    Min,
    Max,

    // Bitwise. Floating-point samples take part as 8-bit ones.
    Or,
    And,
    Xor,
    Not, ///< Of s alone.
    Nor,
    Nand,
    Xnor,

    // Blends.
    ColorBurn,
    LinearBurn,
    Screen,
    ColorDodge,
    Overlay,
    SoftLight,
    HardLight,
    VividLight,
    LinearLight,
    PinLight,
    Exclusion,

    NumberOfOperators
};

/// The operator's name as spelt above; empty for an unknown code.
String Id(value_type op);

} // namespace ovl::ImageOp
