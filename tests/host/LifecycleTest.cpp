/*
 * Follows a module through its life with the host: construction, identification in numbered
 * phases, initialisation, declaration of child objects and unloading. A module registers itself as
 * the global Module when constructed, and the entry points work on that object. They report
 * failure by returning 1; the message goes to standard error while the host is unbound and to a
 * message box afterwards. Later tests read the host's pixel conversion tables and parse its
 * version and the module's own marker.
 */
#include "foundation/Exception.h"
#include "host/API.h"
#include "host/EntryPoints.h"
#include "host/MetaModule.h"
#include "host/OrvalisVersion.h"
#include "host/PixelTraitsLUT.h"
#include "support/HostTest.h"

#include <cstring>

namespace ovl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A module with fixed metadata. Setting failing makes the file name and the allocation throw,
// which lets one object play both the working and the broken case, and events records the order of
// the notifications.
struct SampleModule : MetaModule {
    const char* Version() const override { return marker; }
    IsoString Name() const override { return "Sample"; }
    String Description() const override { return u"Größe"; }
    String Author() const override { return "author"; }
    String Copyright() const override { return "copyright"; }
    String TradeMarks() const override { return "marks"; }
    String OriginalFileName() const override { return failing ? throw Error("no file name") : "Sample.so"; }
    void GetReleaseDate(int& year, int& month, int& day) const override { year = 2012, month = 4, day = 10; }
    void* Allocate(size_t size) override { return failing ? throw std::bad_alloc() : MetaModule::Allocate(size); }
    void OnLoad() override { events += "load "; }
    void OnUnload() override { events += "unload"; }

    const char* marker = "marker";
    bool failing = false;
    std::string events;
};

// Passing Module to the base constructor registers the object as its child, so the tests call new
// and keep no pointer. The host's declaration phase then runs define.
struct Child : MetaObject {
    explicit Child(std::function<void()> define) : MetaObject(Module), define(std::move(define)) {}
    void PerformAPIDefinitions() const override { define(); }

    std::function<void()> define;
};

class Lifecycle : public UnstartedHostTest {
protected:
    int32 Initialize(abi::FunctionResolver resolver = standin::Host::Resolve, uint32 version = 0x151)
    {
        return InitializeOrvalisModule(host.TheModuleHandle(), resolver, version);
    }

    SampleModule& LoadSample()
    {
        // Constructing the module is all the install routine has to do, as the constructor
        // publishes it in Module; the comma expression then returns 0 for success. The cast below
        // relies on that.
        modules.Load({[](int32) { return new SampleModule, 0; }, IdentifyOrvalisModule, InitializeOrvalisModule});
        return static_cast<SampleModule&>(*Module);
    }

    /// What an entry point that must fail reports while the host is not bound.
    static std::string Refusal(const std::function<int32()>& call)
    {
        testing::internal::CaptureStderr();
        const int32 result = call();
        const std::string report = testing::internal::GetCapturedStderr();
        return result == 1 ? report : "accepted";
    }
};

TEST_F(Lifecycle, TheHostReadsTheDescriptionAndCallsTheModulesRoutines)
{
    SampleModule& module = LoadSample();
    const abi::APIModuleDescription& description = *modules.Description();
    EXPECT_EQ(description.uniqueId, nullptr);
    EXPECT_EQ(description.version, module.marker);
    EXPECT_STREQ(description.name, "Sample");
    EXPECT_EQ(description.company, nullptr);
    const String texts[] = {description.description, description.author, description.copyright, description.tradeMarks,
                            description.originalFileName};
    EXPECT_THAT(texts, ElementsAre(u"Größe", "author", "copyright", "marks", "Sample.so"));
    // Offset 72 holds the date and the API version, lowest byte first: 0x07DC is 2012, then come
    // month 4, day 10 and the version 0x151 in four bytes.
    EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(&description) + 72, "\xDC\x07\x04\x0A\x51\x01\0\0", 8), 0);

    modules.Deallocate(modules.Allocate(8));
    // An exception must not cross into the host, so the module's bad_alloc turns into a message
    // and a failed call.
    module.failing = true;
    EXPECT_THROW(modules.Allocate(8), standin::Refusal);
    EXPECT_THAT(messageBoxes.shown, ElementsAre("Error: Out of memory"));

    modules.Unload();
    // Unloading notifies the module but does not destroy it, so its record can still be read here.
    EXPECT_EQ(module.events, "load unload");
}

TEST_F(Lifecycle, IdentificationKeepsItsOrderAndPublishesOnlyAWholeDescription)
{
    const auto outOfOrder = "\n*** Error: <* Warning *> Possible hacking attempt: Invalid API identification call.\n";
    abi::APIModuleDescription* description = nullptr;
    // Phase 0 builds the description, phase 1 hands it out and phase 255 ends the exchange. Phases
    // 1 and 255 are refused unless a description exists, a second phase 0 is refused while one
    // does, and an unknown phase such as 2 is ignored.
    const auto identify = [&](int32 phase) { return IdentifyOrvalisModule(&description, phase); };

    EXPECT_THAT(Refusal([&] { return identify(0); }), HasSubstr("Module metadata not available. Please"));
    SampleModule module;
    module.failing = true;
    EXPECT_THAT(Refusal([&] { return identify(0); }), HasSubstr("no file name"));
    // The failed phase 0 left nothing behind, so the phases after it count as out of order.
    EXPECT_EQ(Refusal([&] { return identify(1); }), outOfOrder);
    EXPECT_EQ(Refusal([&] { return identify(255); }), outOfOrder);
    EXPECT_EQ(identify(2), 0);

    module.failing = false;
    EXPECT_EQ(identify(0), 0);
    EXPECT_EQ(Refusal([&] { return identify(0); }), outOfOrder);
    // Refusing a null destination must keep the description, as the next call still has to receive
    // it.
    EXPECT_THAT(Refusal([] { return IdentifyOrvalisModule(nullptr, 1); }), HasSubstr("description structure."));
    ASSERT_EQ(identify(1), 0);
    EXPECT_STREQ(description->name, "Sample");
    EXPECT_EQ(identify(255), 0);
    EXPECT_EQ(Refusal([&] { return identify(1); }), outOfOrder);
}

TEST_F(Lifecycle, AFailedInitialisationLeavesTheHostUnbound)
{
    // No module exists yet, so these messages also fix the order of the checks: resolver first,
    // then version, then metadata. The version is printed in hexadecimal digits.
    EXPECT_THAT(Refusal([&] { return Initialize(nullptr); }), HasSubstr("Invalid API function resolver address."));
    EXPECT_THAT(Refusal([&] { return Initialize(standin::Host::Resolve, 0x150); }),
                HasSubstr("Unsupported API version 150 (expected >= 151)."));
    EXPECT_THAT(Refusal([&] { return Initialize(); }), HasSubstr("Module metadata not available."));

    SampleModule module;
    // The refusal covers one call; the next attempt resolves the interface and gets as far as the
    // children.
    host.api.Global.GetPixelTraitsLUT.Refuse();
    EXPECT_THAT(Refusal([&] { return Initialize(); }), HasSubstr("Unable to resolve OVL API interface."));
    // An exception in the first child must stop the declarations and undo the binding. The report
    // then still goes to standard error, and the module does not count as installed.
    new Child([] { throw Error("bad child"); });
    new Child([] { ADD_FAILURE() << "declared after a failure"; });
    EXPECT_EQ(Refusal([&] { return Initialize(); }), "\n*** Error: bad child\n");
    EXPECT_FALSE(module.IsInstalled());
}

TEST_F(Lifecycle, NamesAreResolvedInByteOrderUpToTheFirstUnknownOne)
{
    // The list is static because a resolver is a plain function pointer, and only a lambda without
    // captures converts to one.
    static std::vector<std::string> asked;
    const auto resolver = [](const char* name) {
        return asked.emplace_back(name) == "UI/GetUIObjectId" ? nullptr : standin::Host::Resolve(name);
    };
    std::vector<std::string> expected;
    // The unknown name itself is included, since it is asked for before the search stops.
    // std::string sorts by byte value, which is the order required of the module.
    for (const standin::FunctionBase* function : host.AllFunctions())
        if (std::string_view(function->Name()) <= "UI/GetUIObjectId")
            expected.push_back(function->Name());
    std::ranges::sort(expected);

    SampleModule module;
    EXPECT_THAT(Refusal([&] { return Initialize(resolver); }), HasSubstr("Unable to resolve OVL API interface."));
    // Emptying the static list here lets the test run repeatedly in one process.
    EXPECT_EQ(std::exchange(asked, {}), expected);
}

TEST_F(Lifecycle, ASecondModuleOrInitialisationLeavesTheFirstInForce)
{
    const SampleModule& module = LoadSample();
    // Its address serves merely as a handle different from the first module's.
    int otherHandle = 0;

    EXPECT_THROW(SampleModule(), Error);
    EXPECT_EQ(InitializeOrvalisModule(&otherHandle, standin::Host::Resolve, 0x151), 1);

    // The refused initialisation shows one message. The second constructor only throws, and
    // neither replaces Module or the handle.
    EXPECT_THAT(messageBoxes.shown, ElementsAre(HasSubstr("Unexpected API module initialization call.")));
    EXPECT_EQ(Module, &module);
    EXPECT_TRUE(module.IsInstalled());
    EXPECT_EQ(ModuleHandle(), host.TheModuleHandle());
}

TEST_F(Lifecycle, ChildrenAreDeclaredInOrderWithoutOneWhoseConstructionFailed)
{
    // The base class has already registered the object when this constructor throws. Its
    // destructor must withdraw it, or the module would later call define through a dangling
    // pointer.
    struct Broken : Child {
        Broken() : Child([] { ADD_FAILURE(); }) { throw Error(); }
    };
    std::string declared;
    Start([&] {
        new Child([&] { declared += modules.IsDefining() ? "first " : "outside "; });
        EXPECT_THROW(new Broken, Error);
        new Child([&] { declared += "second"; });
    });
    EXPECT_EQ(declared, "first second");
    EXPECT_FALSE(modules.IsDefining());
}

TEST_F(Lifecycle, ALibraryThatIsNoModuleIsRefused)
{
    // The first file does not exist. The second is a real library that loads but lacks the install
    // routine, and the error must name that routine.
    EXPECT_THROW(modules.Load("no-such-module.so"), std::runtime_error);
    EXPECT_THAT([&] { modules.Load("libm.so.6"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("InstallOrvalisModule")));
}

TEST_F(Lifecycle, TheConversionTablesSpanTheFullRanges)
{
    Start();
    const auto* block = static_cast<const uint8*>(host.api.Global.GetPixelTraitsLUT(0));
    // Equal addresses show that the table is read in place, at this byte offset in the host's
    // block, and not copied.
    EXPECT_EQ(PTLUT->UInt16ToUInt8(), block + 0xCC2400);
    for (uint32 v = 0; v <= 0xFFFF; ++v) {
        // The low byte keeps the index within the 256 entries of the 8-bit tables while v runs
        // through the 16-bit ones.
        const uint32 b = v & 0xFF;
        ASSERT_EQ(std::tuple(PTLUT->UInt8ToFloat()[b], PTLUT->UInt8ToDouble()[b], PTLUT->UInt8ToUInt16()[b],
                             PTLUT->UInt8ToUInt32()[b]),
                  std::tuple(b / 255.f, b / 255., b * 257, b * 16843009));
        // Widening repeats the bit pattern so that the maximum maps to the maximum: 255 * 257 =
        // 65535 and 65535 * 65537 = 4294967295. Narrowing rounds to the nearest: 128 gives 256 /
        // 257 = 0, while 129 gives 257 / 257 = 1.
        ASSERT_EQ(std::tuple(PTLUT->UInt16ToFloat()[v], PTLUT->UInt16ToDouble()[v], PTLUT->UInt16ToUInt8()[v],
                             PTLUT->UInt16ToUInt32()[v]),
                  std::tuple(v / 65535.f, v / 65535., (v + 128) / 257, v * 65537));
    }
}

TEST_F(Lifecycle, TheHostsVersionIsReadAndFormatted)
{
    Start();
    // The blank at the end separates the codename, which is empty here.
    EXPECT_EQ(OrvalisVersion::AsString(true), "Orvalis 01.00.00.0000 ");
    EXPECT_EQ(OrvalisVersion::LanguageCode(), "eng");

    // A positive beta number is a beta and a negative one a release candidate, so -2 reads RC2.
    // The value 7 checks that flags other than 1 also count as true.
    for (const auto& [beta, flags, expected] :
         {std::tuple(3, 7u, "Orvalis LE 01.02.03.0045 beta 3 Stand-in (confidential)"),
          {-2, 0, "Orvalis 01.02.03.0045 RC2 Stand-in"}}) {
        host.api.Global.GetOrvalisVersion =
            [beta = beta, flags = flags](int32* major, int32* minor, int32* release, int32* build, int32* betaOut,
                                         abi::Bool* confidential, abi::Bool* le, char* language) {
                *major = 1, *minor = 2, *release = 3, *build = 45, *betaOut = beta, *confidential = *le = flags;
                // All 16 characters are filled and no terminator follows, so the code must be read
                // by length.
                std::memset(language, 'x', 16);
            };
        OrvalisVersion::Initialize();
        EXPECT_EQ(OrvalisVersion::AsString(true), expected);
        EXPECT_EQ(OrvalisVersion::LanguageCode(), String(u'x', 16));
    }

    // A refused version resets the numbers to zero, whereas the codename read earlier stays in the
    // text.
    host.api.Global.GetOrvalisVersion.Refuse();
    host.api.Global.GetOrvalisCodename.Refuse();
    OrvalisVersion::Initialize();
    EXPECT_EQ(OrvalisVersion::AsString(true), "Orvalis 00.00.00.0000 Stand-in");
}

TEST(ModuleVersion, AMalformedMarkerGivesZeros)
{
    // After the prefix, whose first eight characters are not compared, come four numbers, a
    // language and at most one suffix, separated by dots. Fewer or more fields, an empty number or
    // a missing prefix give zeros. Numbers are reprinted at fixed widths: 010 becomes 0010.
    const char* const none = "Sample module version 00.00.00.0000";
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"ORVALIS_MODULE_VERSION_01.02.03.010.eng", "Sample module version 01.02.03.0010", "eng", ""},
        {"xxxxxxx.MODULE_VERSION_1.0.0.9.deu.beta", "Sample module version 01.00.00.0009", "deu", "beta"},
        {"ORVALIS_MODULE_VERSION_01.02.03.04", none, "", ""},
        {"ORVALIS_MODULE_VERSION_1.2.3.4.eng.a.b", none, "", ""},
        {"ORVALIS_MODULE_VERSION_01..00.001.eng", none, "", ""},
        {"1.2.3.4.eng", none, "", ""},
        {nullptr, none, "", ""}};
    SampleModule module;
    for (const auto& [marker, readable, expectedLanguage, expectedSuffix] : cases) {
        module.marker = marker;
        int number;
        IsoString language = "stale", suffix = "stale";
        // The numbers may share one variable since they are checked through ReadableVersion. The
        // two strings start out stale, so a malformed marker must clear them and not just leave
        // them alone.
        module.GetVersion(number, number, number, number, language, suffix);
        EXPECT_THAT(std::tuple(module.ReadableVersion(), language, suffix),
                    testing::FieldsAre(readable, expectedLanguage, expectedSuffix));
    }
}

} // namespace
} // namespace ovl
