#include "Probe.h"
#include "foundation/Exception.h"
#include "standin/Settings.h"

namespace ovl {
namespace {

using standin::Pair;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

TEST(ProcessInterface, NeedsAModuleUnlessItIsTheNullInterface)
{
    EXPECT_THROW(Bare(), Error);
    ProcessInterface::ProcessEvents();
    ProcessInterface& null = ProcessInterface::Null();
    EXPECT_EQ(&null, &ProcessInterface::Null());
    EXPECT_TRUE(null.Id().IsEmpty() && null.Process() == nullptr && null.IsNull());
    EXPECT_FALSE(null.BrowseDocumentation());
}

// Declaration

struct Declared : Bare {
    IsoString Aliases() const override { return full ? " Old,Older\n" : " \t"; }
    String Description() const override { return full ? " About " : ""; }
    const char* const* IconImageXPM() const override { return full ? xpm : nullptr; }
    String IconImageFile() const override { return full ? "large.png" : ""; }
    String SmallIconImageFile() const override { return full ? "small.png" : ""; }
    bool IsInstanceGenerator() const override { return full; }
    bool DistinguishesTestInstances() const override { return true; }
    bool CanImportInstances() const override { return full; }
    bool RequiresInstanceValidation() const override { return true; }

    static constexpr const char* xpm[] = {"0 0 0 1"};
    bool full = false;
};

class Declaration : public InterfaceTest<Declared> {
protected:
    /// The calls in the interface's context, without the word "Interface".
    std::string Declare(bool full)
    {
        std::string text;
        for (std::string call : host.Record([&] { Install([&] { probe->full = full; }); }))
            if (const size_t word = call.find("Interface"); word != call.npos && !call.starts_with("SetProcess"))
                text += call.erase(word, 9) + ' ';
        return text;
    }

    const std::string opening = "EnterDefinitionContext() BeginDefinition(*, \"Probe\", 0) SetVersion(256) ";
    const std::string launching = "SetFeatures(2179, 0) SetInitializationRoutine(*) SetLaunchRoutine(*) ";
    const std::string closing =
        "SetApplyRoutine(*) SetApplyGlobalRoutine(*) SetExecuteRoutine(*) SetCancelRoutine(*) "
        "SetBrowseDocumentationRoutine(*) SetRealTimePreviewUpdatedRoutine(*) SetTrackViewUpdatedRoutine(*) "
        "SetEditPreferencesRoutine(*) SetResetRoutine(*) SetRealTimeUpdateQueryRoutine(*) "
        "SetRealTimeGenerationRoutine(*) SetRealTimeCancelRoutine(*) EndDefinition() ExitDefinitionContext() ";
};

TEST_F(Declaration, LeavesOutWhatIsEmptyOrNotOffered)
{
    EXPECT_EQ(Declare(false), opening + launching + closing);
}

TEST_F(Declaration, HasTextsIconsAndInstanceRoutinesInOrder)
{
    EXPECT_EQ(Declare(true), opening +
                                 "SetAliasIdentifiers(\"Old,Older\") SetDescription(\" About \") SetIconImage(*) "
                                 "SetIconSmallImageFile(\"small.png\") " +
                                 launching +
                                 "SetProcessInstantiationRoutine(*) SetProcessTestInstantiationRoutine(*) "
                                 "SetProcessValidationRoutine(*) SetProcessImportRoutine(*) " +
                                 closing);
}

// Launching, and the geometry

struct Window : Bare {
    void Initialize() override
    {
        Resize(301, 200);
        SetFixedSize(fixedSize.x, fixedSize.y);
        (*log)("Initialize");
    }

    bool Launch(const MetaProcess& launched, const ProcessImplementation* instance, bool& dynamic,
                unsigned& flags) override
    {
        (*log)("Launch", launched.Id(), instance != nullptr, dynamic, flags);
        dynamic = true;
        flags = 5;
        return agrees;
    }

    void LoadSettings() override
    {
        (*log)("LoadSettings");
        if (settingsAreBroken)
            throw Error("broken");
    }

    void SaveSettings() const override { (*log)("SaveSettings"); }

    Point fixedSize{-1, -1};
    bool agrees = true, settingsAreBroken = false;
};

class Launching : public InterfaceTest<Window> {
protected:
    using Store = decltype(standin::Settings::local);

    static Store Geometry(const std::vector<int32>& values)
    {
        Store keys;
        for (auto value = values.begin(); const char* name : {"Left", "Top", "Width", "Height"})
            if (value != values.end())
                keys[std::string("Interfaces/Probe/Geometry/") + name] = *value++;
        return keys;
    }

    Store& stored = host.Get<standin::Settings>().local;
};

TEST_F(Launching, OnlyTheFirstAgreedLaunchLoadsSettingsAndPlacesTheWindow)
{
    standin::Interface& panel = Install();
    NoterProcess* process = std::exchange(probe->process, nullptr);
    EXPECT_FALSE(panel.Launch());
    EXPECT_THAT(log.Take(), ElementsAre("Initialize"));

    probe->agrees = false;
    EXPECT_FALSE(panel.Launch(process));
    EXPECT_EQ(panel.launchFlags, 0);
    EXPECT_THAT(log.Take(), ElementsAre("Launch \"Noter\" 0 0 0"));

    probe->agrees = true;
    probe->process = process;
    EXPECT_TRUE(probe->ProcessInterface::Launch());
    EXPECT_THAT(log.Take(), ElementsAre("Launch \"Noter\" 0 0 0", "LoadSettings"));
    EXPECT_TRUE(panel.isDynamic == 1 && panel.launchFlags == 5);
    EXPECT_EQ(panel.window->position, (Pair{960 - 150, 540 - 100}));

    panel.window->Move({1, 2});
    Noter instance(process, log);
    EXPECT_TRUE(panel.Launch(process, &instance));
    EXPECT_THAT(log.Take(), ElementsAre("Launch \"Noter\" 1 0 0"));
    EXPECT_EQ(panel.window->position, (Pair{1, 2}));
}

TEST_F(Launching, AFirstLaunchThatFailsLateStillCounts)
{
    standin::Interface& panel = Install();
    probe->settingsAreBroken = true;
    EXPECT_FALSE(panel.Launch());
    EXPECT_THAT(messageBoxes.Take(), ElementsAre(HasSubstr("broken")));
    EXPECT_TRUE(panel.Launch());
}

TEST_F(Launching, RestoresWhatIsStoredAndNotFixed)
{
    const struct {
        std::vector<int32> stored;
        Point fixedSize;
        Lines changes;
    } cases[] = {
        {{0, 0, 301, 200}, {-1, -1}, {}},
        {{7, 0, 400, 200}, {-1, -1}, {"SetControlSize(<Control>, 400, 200)", "SetControlPosition(<Control>, 7, 0)"}},
        {{0, 0, -4, 90}, {-1, -1}, {"SetControlSize(<Control>, -4, 90)"}},
        {{0, 0, 400, 90}, {301, -1}, {"SetControlSize(<Control>, 301, 90)"}},
        {{0, 0, 400, 90}, {-1, 200}, {"SetControlSize(<Control>, 400, 200)"}},
        {{0, 8, 301, 90}, {-1, 200}, {"SetControlPosition(<Control>, 0, 8)"}},
        {{7, 8, 400}, {-1, -1}, {"SetControlPosition(<Control>, 810, 440)"}},
    };
    for (const auto& example : cases) {
        stored = Geometry(example.stored);
        standin::Interface& panel = Install([&] { probe->fixedSize = example.fixedSize; });
        probe->agrees = false;
        panel.Launch();
        probe->agrees = true;
        Lines calls = host.Record([&] { panel.Launch(); });
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("Set"); });
        EXPECT_EQ(calls, example.changes);
        Stop();
    }
}

TEST_F(Launching, UnloadingSavesOnlyWhatWasLaunched)
{
    Install();
    Stop();
    EXPECT_THAT(log.Take(), IsEmpty());

    standin::Interface& manual = Install([&] { probe->autoSaveGeometry = false; });
    manual.Launch();
    EXPECT_EQ(manual.window->position, Pair());
    Stop();
    EXPECT_EQ(log.Take().back(), "SaveSettings");
    EXPECT_THAT(stored, IsEmpty());

    Install().Launch();
    Stop();
    EXPECT_EQ(log.Take().back(), "SaveSettings");
    EXPECT_EQ(stored, Geometry({810, 440, 301, 200}));
}

TEST_F(Launching, ARefusedSettingEndsTheSavingWithAReport)
{
    Install().Launch();
    log.Take();
    host.api.Global.WriteSettingsInteger.Refuse(3);
    Stop();
    EXPECT_EQ(stored, Geometry({810, 440}));
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_THAT(messageBoxes.Take(), ElementsAre(HasSubstr("Interfaces/Probe/Geometry/Width")));
}

// Instances, and the default commands

struct Editor : Bare {
    ProcessImplementation* NewProcess() const override
    {
        (*log)("NewProcess");
        return made = makesInstances ? process->Create() : nullptr;
    }

    bool DistinguishesTestInstances() const override { return true; }
    bool RequiresInstanceValidation() const override { return true; }
    bool ValidateProcess(const ProcessImplementation&, String& whyNot) const override { return whyNot = "abc", valid; }
    bool ImportProcess(const ProcessImplementation& instance) override { return &instance == made; }

    mutable ProcessImplementation* made = nullptr;
    bool makesInstances = true, valid = false;
};

class Commands : public InterfaceTest<Editor> {
protected:
    standin::Interface& panel = Install();
};

TEST_F(Commands, ApplyingLeavesANewInstanceToTheHost)
{
    EXPECT_TRUE(panel.Apply());
    EXPECT_THAT(log.Take(), ElementsAre("NewProcess", "ExecuteOn frame"));
    const std::unique_ptr<ProcessImplementation> first(probe->made);

    panel.Call(api.SetInterfaceApplyGlobalRoutine);
    EXPECT_THAT(log.Take(), ElementsAre("NewProcess", "ExecuteGlobal"));
    const std::unique_ptr<ProcessImplementation> second(probe->made);

    probe->makesInstances = false;
    EXPECT_THAT(host.Record([&] { panel.Apply(), panel.Call(api.SetInterfaceApplyGlobalRoutine); }), IsEmpty());
}

TEST_F(Commands, ANewInstanceComesWithItsClass)
{
    EXPECT_EQ(panel.NewInstance().Class().id, "Noter");
    EXPECT_THAT(log.Take(), ElementsAre("NewProcess", "destroyed"));

    const void* process = this;
    log.afterEach = [] { throw ProcessAborted(); };
    EXPECT_EQ(panel.Call(api.SetInterfaceProcessTestInstantiationRoutine, &process), nullptr);
    EXPECT_EQ(process, this);

    log.afterEach = nullptr;
    probe->makesInstances = false;
    EXPECT_EQ(panel.Call(api.SetInterfaceProcessTestInstantiationRoutine, &process), nullptr);
    EXPECT_EQ(process, nullptr);
}

TEST_F(Commands, OnlyARefusalGivesItsReason)
{
    const standin::Instance older = panel.NewInstance(), instance = panel.NewInstance();
    EXPECT_EQ(panel.Import(instance).reason, "abc");

    probe->valid = true;
    char16_t buffer[] = u"....";
    EXPECT_EQ(panel.Call(api.SetInterfaceProcessValidationRoutine, instance.Handle(), buffer, 5), 1);
    EXPECT_EQ(buffer[0], '.');
    EXPECT_TRUE(panel.Import(instance));
    EXPECT_FALSE(panel.Import(older));
}

TEST_F(Commands, TheDefaultsAskTheHost)
{
    panel.Launch();
    const auto calls = [&](const auto& setter) { return host.Record([&] { panel.Call(setter); }); };
    EXPECT_THAT(calls(api.SetInterfaceCancelRoutine),
                ElementsAre("IsKeyPressed(37, 109)", "TerminateDynamicSession(1)"));
    host.api.Global.IsKeyPressed = [](int32, int32) { return true; };
    EXPECT_EQ(calls(api.SetInterfaceCancelRoutine).back(), "TerminateDynamicSession(0)");

    EXPECT_THAT(calls(api.SetInterfaceRealTimeCancelRoutine), ElementsAre("SetRealTimePreviewActive(<Control>, 0)"));

    EXPECT_THAT(calls(api.SetInterfaceBrowseDocumentationRoutine), ElementsAre("BrowseProcessDocumentation(*, 0)"));
    probe->process->hasDocumentation = false;
    EXPECT_THAT(calls(api.SetInterfaceBrowseDocumentationRoutine), IsEmpty());
}

} // namespace
} // namespace ovl
