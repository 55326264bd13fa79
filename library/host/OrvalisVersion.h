#pragma once

#include "foundation/String.h"

namespace ovl {

/// The version of the running host; zeros and empty texts until the module is initialised.
class OrvalisVersion {
public:
    /// Asks the host. The codename stays as it was when the host gives none.
    static void Initialize();

    static int Major() { return s_major; }
    static int Minor() { return s_minor; }
    static int Release() { return s_release; }
    static int Build() { return s_build; }

    /// 0 for a final release, n for beta n, -n for release candidate n.
    static int BetaRelease() { return s_beta; }

    static bool Confidential() { return s_confidential; }
    static bool LE() { return s_le; }
    static String LanguageCode();
    static String Codename();

    /// Such as "Orvalis LE 01.02.03.0045 beta 3".
    static String AsString(bool withCodename = false);

private:
    static inline int s_major = 0, s_minor = 0, s_release = 0, s_build = 0, s_beta = 0;
    static inline bool s_confidential = false, s_le = false;
};

} // namespace ovl
