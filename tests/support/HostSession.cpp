#include "support/HostSession.h"

#include "host/API.h"
#include "host/EntryPoints.h"
#include "host/MetaModule.h"

namespace ovl {
namespace {

/// Notes as a fault any block of the host's that the library does not give back.
class TestModule : public MetaModule {
public:
    ~TestModule() override
    {
        if (m_blocks != 0)
            standin::Host::Current().NoteFault(std::to_string(m_blocks) + " module block(s) left");
    }

    const char* Version() const override { return "ORVALIS_MODULE_VERSION_01.00.00.001.eng"; }
    IsoString Name() const override { return "Test"; }

    void* Allocate(size_t size) override
    {
        void* block = MetaModule::Allocate(size);
        ++m_blocks;
        return block;
    }

    void Deallocate(void* block) override
    {
        m_blocks -= block != nullptr;
        MetaModule::Deallocate(block);
    }

private:
    std::atomic<long> m_blocks = 0;
};

const std::function<void()>* s_addChildren = nullptr;

int32 InstallTestModule(int32 /*mode*/)
{
    new TestModule;
    if (*s_addChildren)
        (*s_addChildren)();
    return 0;
}

} // namespace

HostSession::HostSession()
{
    // The library reads this count only once, so it is the other limit that varies.
    globals.Set("System/NumberOfProcessors", 64);
}

void HostSession::Start(const std::function<void()>& addChildren)
{
    s_addChildren = &addChildren;
    modules.Load({InstallTestModule, IdentifyOrvalisModule, InitializeOrvalisModule});
}

void HostSession::Stop()
{
    modules.Unload();
    delete Module;
    API = nullptr;
}

} // namespace ovl
