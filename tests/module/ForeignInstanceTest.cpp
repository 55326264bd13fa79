// The shipped library has only one process, so the panel meets another one in a module of the test's own.

#include "module/VelquorInterface.h"
#include "module/VelquorProcess.h"
#include "standin/Interfaces.h"
#include "support/HostTest.h"

namespace ovl {
namespace {

class OtherProcess : public MetaProcess {
public:
    IsoString Id() const override { return "Other"; }
    ProcessImplementation* Create() const override { return new ProcessImplementation(this); }
    ProcessImplementation* Clone(const ProcessImplementation&) const override { return Create(); }
};

using PanelInCompany = UnstartedHostTest;

TEST_F(PanelInCompany, RefusesAnotherProcessAndItsInstances)
{
    Start([] {
        new VelquorProcess;
        new OtherProcess;
        new VelquorInterface;
    });
    standin::Interface& panel = host.Get<standin::Interfaces>().Find("Velquor");
    const standin::Instance other(host.Get<standin::Processes>().Find("Other"));
    EXPECT_FALSE(panel.Launch(other.Class().handle));
    EXPECT_EQ(panel.Import(other).reason, "Not a Velquor instance.");
    EXPECT_FALSE(panel.Call(host.api.InterfaceDefinition.SetInterfaceProcessImportRoutine, other.Handle()));
}

} // namespace
} // namespace ovl
