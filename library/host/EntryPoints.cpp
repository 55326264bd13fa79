#include "host/EntryPoints.h"

#include "foundation/Exception.h"
#include "foundation/Guarded.h"
#include "host/API.h"
#include "host/MetaModule.h"

#include <optional>

namespace ovl {
namespace {

abi::ModuleHandle s_moduleHandle = nullptr;
std::optional<APIInterface> s_table;

/// The record for the host, together with the texts that it points into.
class ModuleDescription {
public:
    explicit ModuleDescription(const MetaModule& module)
    {
        record.uniqueId = module.UniqueId();
        record.version = module.Version();
        record.name = Keep(m_name, module.Name());
        record.description = Keep(m_description, module.Description());
        record.company = Keep(m_company, module.Company());
        record.author = Keep(m_author, module.Author());
        record.copyright = Keep(m_copyright, module.Copyright());
        record.tradeMarks = Keep(m_tradeMarks, module.TradeMarks());
        record.originalFileName = Keep(m_originalFileName, module.OriginalFileName());
        int year = 0, month = 0, day = 0;
        module.GetReleaseDate(year, month, day);
        record.releaseYear = uint16(year);
        record.releaseMonth = uint8(month);
        record.releaseDay = uint8(day);
        record.apiVersion = abi::interfaceVersion;
    }

    abi::APIModuleDescription record;

private:
    template <typename Text>
    static auto Keep(Text& kept, Text text) -> decltype(kept.Begin())
    {
        kept = std::move(text);
        return kept.IsEmpty() ? nullptr : kept.Begin();
    }

    IsoString m_name;
    String m_description, m_company, m_author, m_copyright, m_tradeMarks, m_originalFileName;
};

/// Guards the order and the arguments of the host's calls.
class APIInitializer {
public:
    static void Identify(abi::APIModuleDescription** result, int32 phase)
    {
        switch (phase) {
        case abi::IdentificationPhase::Build: BeginIdentification(); break;
        case abi::IdentificationPhase::HandOver:
            ExpectDescription(true);
            if (result == nullptr)
                HackingError("Invalid API module description structure.");
            *result = &description->record;
            break;
        case abi::IdentificationPhase::Free:
            ExpectDescription(true);
            delete std::exchange(description, nullptr);
            break;
        }
    }

    static void Initialize(abi::ModuleHandle handle, abi::FunctionResolver resolver, uint32 apiVersion)
    {
        if (API != nullptr)
            HackingError("Unexpected API module initialization call.");
        s_moduleHandle = handle;
        if (resolver == nullptr)
            HackingError("Invalid API function resolver address.");
        if (apiVersion < abi::interfaceVersion)
            throw Error(
                String().Format("Unsupported API version %X (expected >= %X).", apiVersion, abi::interfaceVersion));
        const MetaModule& module = InstalledModule();

        API = &s_table.emplace(resolver);
        try {
            module.PerformAPIDefinitions();
        } catch (...) {
            API = nullptr;
            throw;
        }
    }

private:
    static void BeginIdentification()
    {
        ExpectDescription(false);
        description = new ModuleDescription(InstalledModule());
    }

    static void ExpectDescription(bool built)
    {
        if ((description != nullptr) != built)
            HackingError("Invalid API identification call.");
    }

    static const MetaModule& InstalledModule()
    {
        if (Module == nullptr)
            throw Error("Module metadata not available. "
                        "Please instantiate a MetaModule descendant upon module installation.");
        return *Module;
    }

    [[noreturn]] static void HackingError(const String& reason)
    {
        throw Error("<* Warning *> Possible hacking attempt: " + reason);
    }

    static inline ModuleDescription* description = nullptr;
};

} // namespace

abi::ModuleHandle ModuleHandle()
{
    return s_moduleHandle;
}

} // namespace ovl

using namespace ovl;

int32 IdentifyOrvalisModule(ovl::abi::APIModuleDescription** description, int32 phase)
{
    return Guarded(/*onFailure=*/1, [&] {
        APIInitializer::Identify(description, phase);
        return 0;
    });
}

int32 InitializeOrvalisModule(ovl::abi::ModuleHandle handle, ovl::abi::FunctionResolver resolver, uint32 apiVersion)
{
    return Guarded(/*onFailure=*/1, [&] {
        APIInitializer::Initialize(handle, resolver, apiVersion);
        return 0;
    });
}
