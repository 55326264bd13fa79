/*
 * Caches the host's version data in statics, so that the getters and AsString answer without
 * calling the host. Initialize fills them, and needs API and the module handle to be ready.
 */
#include "host/OrvalisVersion.h"

#include "host/API.h"
#include "host/MetaModule.h"

#include <cstdlib>

namespace ovl {
namespace {

String s_languageCode, s_codename;

} // namespace

void OrvalisVersion::Initialize()
{
    s_major = s_minor = s_release = s_build = s_beta = 0;
    abi::Bool confidential = false, le = false;
    char language[16] = {};
    API->Global.GetOrvalisVersion(&s_major, &s_minor, &s_release, &s_build, &s_beta, &confidential, &le, language);
    s_confidential = confidential;
    s_le = le;
    s_languageCode = String(language, sizeof language);

    // The holder frees the host's text through Module->Deallocate when this block ends, so Module
    // must exist by now. A null answer skips the assignment.
    if (const ModuleBlock<char16_t> codename{API->Global.GetOrvalisCodename(ModuleHandle())})
        s_codename = codename.get();
}

String OrvalisVersion::LanguageCode()
{
    return s_languageCode;
}

String OrvalisVersion::Codename()
{
    return s_codename;
}

String OrvalisVersion::AsString(bool withCodename)
{
    String text;
    text.Format("Orvalis %s%02d.%02d.%02d.%04d", s_le ? "LE " : "", s_major, s_minor, s_release, s_build);
    // The sign picks the word and the magnitude the number: 3 gives " beta 3", -2 gives " RC2",
    // and 0 adds nothing.
    if (s_beta != 0)
        text.AppendFormat(" %s%lld", s_beta < 0 ? "RC" : "beta ", std::llabs(s_beta));
    if (withCodename)
        text += " " + s_codename;
    if (s_confidential)
        text += " (confidential)";
    return text;
}

} // namespace ovl
