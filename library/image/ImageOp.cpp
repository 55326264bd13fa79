/*
 * Turns an operator code into its name by table lookup, as for the status text of
 * `GenericImage::Apply`.
 */
#include "image/ImageOp.h"

namespace ovl {

String ImageOp::Id(value_type op)
{
    // Must follow the order of the enum: the assertion notices a missing name, but not two swapped
    // ones.
    static constexpr const char* name[] = {
        "Nop",     "Mov",       "Add",       "Sub",        "Mul",         "Div",      "Pow",
        "Dif",     "Min",       "Max",       "Or",         "And",         "Xor",      "Not",
        "Nor",     "Nand",      "Xnor",      "ColorBurn",  "LinearBurn",  "Screen",   "ColorDodge",
        "Overlay", "SoftLight", "HardLight", "VividLight", "LinearLight", "PinLight", "Exclusion"};
    static_assert(std::size(name) == NumberOfOperators);
    return op >= 0 && op < NumberOfOperators ? String(name[op]) : String();
}

} // namespace ovl
