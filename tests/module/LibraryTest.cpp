#include "ModuleTest.h"

#include <dlfcn.h>

namespace ovl {
namespace {

using Library = ModuleTest;
using standin::Value;

TEST_F(Library, DescribesItselfAndItsProcess)
{
    EXPECT_STREQ(modules.Description()->name, "Velquor");
    const standin::ProcessClass& process = host.Get<standin::Processes>().Find("Velquor");
    EXPECT_EQ(process.category, "ImageRegistration");

    // Nothing has been set yet, so the values read are the defaults. They are gathered in the
    // order of declaration, which the comparison therefore checks too, along with the identifiers
    // and value types.
    const standin::Instance instance(process);
    std::vector<std::pair<std::string, Value>> defaults;
    for (const standin::Parameter& parameter : process.parameters)
        defaults.emplace_back(parameter.id, instance.Get(parameter.id));
    EXPECT_EQ(defaults, (decltype(defaults){{"p_refId", std::u16string()},
                                            {"p_allowLarge", false},
                                            {"p_stepFactor", int64(3)},
                                            {"p_replaceTarget", false},
                                            {"p_sampleOptions", std::string("AsTarget")}}));
}

TEST_F(Library, CopiesOfAnInstanceAreIndependent)
{
    const std::pair<const char*, Value> values[] = {{"p_refId", std::u16string(u"first")},
                                                    {"p_allowLarge", true},
                                                    {"p_stepFactor", int64(5)},
                                                    {"p_replaceTarget", true},
                                                    {"p_sampleOptions", std::string("Float64")}};
    standin::Instance original(host.Get<standin::Processes>().Find("Velquor")), assigned(original.Class());
    // Each value differs from its default, so a parameter left out in copying shows up.
    for (const auto& [id, value] : values)
        original.Set(id, value);
    const standin::Instance clone = original.Clone();
    assigned.Assign(original);
    // Changed only after both copies exist: a string shared with them would now read "other"
    // there.
    original.Set("p_refId", std::u16string(u"other"));
    for (const auto& [id, value] : values) {
        EXPECT_EQ(clone.Get(id), value);
        EXPECT_EQ(assigned.Get(id), value);
    }
}

TEST_F(Library, OtherInstallationModesDeclareNothing)
{
    // The fixture has already loaded the module in the ordinary mode.
    modules.Unload();
    modules.Load(VELQUOR_MODULE, 1);
    EXPECT_THROW(host.Get<standin::Processes>().Find("Velquor"), std::runtime_error);
}

TEST_F(Library, IsGoneAfterUnloading)
{
    {
        standin::Instance instance(host.Get<standin::Processes>().Find("Velquor"));
        instance.Set("p_refId", std::u16string(u"reference"));
        OpenScene("reference", {64, 48});
        ASSERT_TRUE(instance.ExecuteOn(OpenScene("frame", {64, 48}, {0.5, 0.5}).MainView()));
    }
    modules.Unload(); // notes a fault for any thread that is left
    // With RTLD_NOLOAD, dlopen yields a handle only for a library that is still resident, so null
    // proves it is gone.
    EXPECT_EQ(dlopen(VELQUOR_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

} // namespace
} // namespace ovl
