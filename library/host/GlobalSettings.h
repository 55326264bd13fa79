#pragma once

#include "foundation/String.h"

namespace ovl {

class Font;

namespace VariableType {
enum value_type { Undefined, Flag, Integer, Unsigned, Real, Color, Font, String };
}

/// The host's own global variables, such as "System/NumberOfProcessors". The module's keys are in `Settings`.
class OrvalisSettings {
public:
    // A variable that is unknown, or of another type, reads as zero or empty.
    static bool GlobalFlag(const IsoString& id);
    static int GlobalInteger(const IsoString& id);
    static unsigned GlobalUnsigned(const IsoString& id);
    static double GlobalReal(const IsoString& id);
    static uint32 GlobalColor(const IsoString& id);
    static String GlobalString(const IsoString& id);
    static Font GlobalFont(const IsoString& id); ///< A null font in that case.
    static VariableType::value_type GlobalVariableType(const IsoString& id);

    // Writes belong inside an update; a refusal raises `APIFunctionError`.
    static void SetGlobalFlag(const IsoString& id, bool value);
    static void SetGlobalInteger(const IsoString& id, int value);
    static void SetGlobalUnsigned(const IsoString& id, unsigned value);
    static void SetGlobalReal(const IsoString& id, double value);
    static void SetGlobalColor(const IsoString& id, uint32 value);
    static void SetGlobalString(const IsoString& id, const String& value);
    static void SetGlobalFont(const IsoString& id, const Font& font); ///< Stores the face and whole points.

    // Updates do not nest: opening a second one, or closing none, raises `Error`.
    static void BeginUpdate();
    static void EndUpdate();
    static void CancelUpdate();
};

} // namespace ovl
