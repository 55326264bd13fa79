#pragma once

#include "foundation/String.h"

namespace ovl {

/// The version of this library, as opposed to the host's or the module's.
struct Version {
    static constexpr int Major() { return 2; }
    static constexpr int Minor() { return 1; }
    static constexpr int Release() { return 0; }
    static constexpr int Build() { return 749; }

    /// 0 unless this is a beta or a release candidate.
    static constexpr int BetaRelease() { return 0; }

    static String AsString()
    {
        return String().Format("OVL %02d.%02d.%02d.%04d", Major(), Minor(), Release(), Build());
    }

    /// The language of the library's texts.
    static String LanguageCode() { return "eng"; }
};

} // namespace ovl
