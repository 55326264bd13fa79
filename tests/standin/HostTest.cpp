#include "standin/Host.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every other test relies on the stand-in to notice these.
TEST(StandIn, NotesOwnershipFaults)
{
    Host host;
    auto& ui = host.api.UI;
    const Handle dead = host.Create<Object>("Pen").Lend();
    host.Create<Object>("Font").Lend();
    int foreign = 0;

    EXPECT_TRUE(ui.DetachFromUIObject(host.TheModuleHandle(), dead));
    EXPECT_EQ(ui.GetUIObjectRefCount(dead), 0u);
    EXPECT_FALSE(ui.DetachFromUIObject(host.TheModuleHandle(), dead));
    EXPECT_FALSE(ui.AttachToUIObject(host.TheModuleHandle(), dead));
    EXPECT_FALSE(ui.AttachToUIObject(host.TheModuleHandle(), &foreign));
    host.Audit();

    // The faults come in the order of the calls: the second detach, the attach to the dead pen,
    // the attach to the foreign address, then the audit.
    EXPECT_THAT(host.TakeFaults(), ElementsAre(HasSubstr("no reference left"), HasSubstr("dead Pen"),
                                               HasSubstr("foreign"), "1 reference(s) left on a Font"));
}

TEST(StandIn, RefusesTheChosenCallOnly)
{
    Host host;
    const Handle pen = host.Create<Object>("Pen").Lend();
    const auto setId = reinterpret_cast<Bool (*)(Handle, const char16_t*)>(Host::Resolve("UI/SetUIObjectId"));
    // Calls count from 1, so the first and third succeed, and the refused one must leave the id
    // unchanged.
    host.api.UI.SetUIObjectId.Refuse(2);

    EXPECT_TRUE(setId(pen, u"first"));
    EXPECT_FALSE(setId(pen, u"second"));
    EXPECT_EQ(ToUTF8(host.Find<Object>(pen).objectId), "first");
    EXPECT_NE(host.api.Global.LastError(), 0u);
    EXPECT_TRUE(setId(pen, u"third"));
}

} // namespace
} // namespace standin
