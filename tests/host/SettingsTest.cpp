#include "host/Settings.h"
#include "host/APIError.h"
#include "host/GlobalSettings.h"
#include "standin/Settings.h"
#include "support/HostTest.h"

namespace ovl {
namespace {

// Runs the action and gives back the message of an E that it raises. An exception of another type
// passes through and fails the test. The fixed text for no exception makes a missing error show up
// as a plain mismatch.
template <typename E>
String MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& error) {
        return error.Message();
    }
    return "nothing was raised";
}

class ModuleSettings : public HostTest {
protected:
    // Writes both scopes under one key, so a mixed-up scope would return the wrong value. The two
    // arguments must differ for that to work.
    template <typename T>
    void ExpectKeptByScope(const T& local, const T& global)
    {
        Settings::Write("A/key", local);
        Settings::WriteGlobal("A/key", global);
        // Starting from the global value forces the local read to overwrite it. The global read
        // then has to change it back.
        T value = global;
        EXPECT_TRUE(Settings::Read("A/key", value) && value == local);
        EXPECT_TRUE(Settings::ReadGlobal("A/key", value) && value == global);
        EXPECT_TRUE(Settings::LastReadOK());

        Settings::Remove("A/key");
        // With the local entry gone, the read must not fall back to the global one. The output
        // keeps its former content, and LastReadOK, evaluated after the read, reports the failure
        // too.
        EXPECT_FALSE(Settings::Read("A/key", value) || Settings::LastReadOK());
        EXPECT_TRUE(value == global);
    }

    standin::Settings& store = host.Get<standin::Settings>();
};

TEST_F(ModuleSettings, EveryTypeIsKeptByScopeAndAnEmptyValueClearsTheOutput)
{
    ExpectKeptByScope(false, true);
    ExpectKeptByScope(-7, 7);
    // The largest unsigned value would turn negative in a signed integer, and 0.1 and -1e300 below
    // would not survive a pass through float.
    ExpectKeptByScope(0xFFFFFFFFu, 1u);
    ExpectKeptByScope(0.1, -1e300);
    // The output holds "π" when the empty local text is read, so the read succeeds only if it
    // clears the output. The empty byte array does the same against three bytes of 200.
    ExpectKeptByScope(String(), String(u"π"));
    ExpectKeptByScope(ByteArray(), ByteArray(size_t(3), uint8(200)));
}

TEST_F(ModuleSettings, AnAnswerWithoutTextOrBlockLeavesTheOutputAlone)
{
    auto& api = host.api.Global;
    // Both replacements report success but hand over a null pointer. The block even claims a size
    // of 2, so code that trusted the size alone would copy from null.
    api.ReadSettingsString = [](abi::ModuleHandle, char16_t** text, const char*, abi::Bool) {
        *text = nullptr;
        return true;
    };
    api.ReadSettingsBlock = [](abi::ModuleHandle, void** block, size_t* size, const char*, abi::Bool) {
        *block = nullptr;
        *size = 2;
        return true;
    };
    String text = "kept";
    const ByteArray kept(size_t(2), uint8(9));
    ByteArray bytes = kept;
    // Such an answer counts as a successful read, although the output stays as it was.
    EXPECT_TRUE(Settings::Read("A/key", text) && Settings::LastReadOK());
    EXPECT_TRUE(Settings::ReadGlobal("A/key", bytes) && Settings::LastReadOK());
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(bytes == kept);
}

TEST_F(ModuleSettings, ALiteralIsStoredAsText)
{
    // A character pointer converts to bool by a standard conversion, which overload resolution
    // prefers to a user-defined one. A literal could thus end up stored as a flag.
    Settings::Write("narrow", "text");
    Settings::Write("wide", u"text");
    // std::get throws if the entry holds another alternative, so this checks the stored type as
    // well as the text.
    EXPECT_EQ(std::get<std::u16string>(store.local["narrow"]), u"text");
    EXPECT_EQ(store.local["wide"], store.local["narrow"]);
}

TEST_F(ModuleSettings, ReadAccessIsTwoAndWriteAccessOne)
{
    for (const uint32 word : {0, 1, 2, 3}) {
        // Bit 2 grants reading and bit 1 writing. For word 2 the call gets true and false, and the
        // sum below gives 2 * 1 + 0 = 2 again.
        Settings::SetGlobalKeyAccess("key", word & 2, word & 1);
        EXPECT_EQ(store.globalAccess["key"], word);
        EXPECT_EQ(2u * Settings::CanReadGlobal("key") + Settings::CanWriteGlobal("key"), word);
    }
}

TEST_F(ModuleSettings, ARefusedChangeNamesTheKey)
{
    auto& api = host.api.Global;
    // Each row joins the host function to refuse, the change that calls it and the words expected
    // in the message. The lambdas capture nothing, so they convert to plain function pointers.
    const std::tuple<standin::FunctionBase&, void (*)(), const char*> cases[] = {
        {api.WriteSettingsUnsignedInteger, [] { Settings::WriteGlobal("K", 1u); },
         "writing global unsigned integer data"},
        {api.WriteSettingsReal, [] { Settings::Write("K", 1.0); }, "writing local floating point data"},
        {api.DeleteSettingsItem, [] { Settings::RemoveGlobal("K"); }, "removing global settings key"},
        {api.SetSettingsItemGlobalAccess, [] { Settings::SetGlobalKeyAccess("K", true, true); },
         "setting global key access"}};
    for (const auto& [function, change, text] : cases) {
        function.Refuse();
        EXPECT_EQ(MessageOf<APIError>(change), "Settings: Error " + String(text) + ": K");
    }
}

using GlobalVariables = HostTest;

TEST_F(GlobalVariables, KeepTheirTypesAndReadAsZeroOtherwise)
{
    // Each id equals the type code expected for it, which lets the loop below derive its
    // expectations from one number. Id "0" is never set and stands for an unknown variable.
    OrvalisSettings::BeginUpdate();
    OrvalisSettings::SetGlobalFlag("1", true);
    OrvalisSettings::SetGlobalInteger("2", -2);
    OrvalisSettings::SetGlobalUnsigned("3", 0x80000003);
    OrvalisSettings::SetGlobalReal("4", 4.5);
    OrvalisSettings::SetGlobalColor("5", 0xFF000005);
    globals.Set("6", standin::Globals::Font{u"Sans", 6});
    OrvalisSettings::SetGlobalString("7", "seven");
    OrvalisSettings::EndUpdate();

    // No getter converts between types. For code 3 the unsigned getter gives 0x80000003, while the
    // integer and real getters give 0.
    for (int code = 0; code <= 7; ++code) {
        const IsoString id(code);
        EXPECT_EQ(OrvalisSettings::GlobalVariableType(id), code);
        EXPECT_EQ(OrvalisSettings::GlobalFlag(id), code == 1);
        EXPECT_EQ(OrvalisSettings::GlobalInteger(id), code == 2 ? -2 : 0);
        EXPECT_EQ(OrvalisSettings::GlobalUnsigned(id), code == 3 ? 0x80000003 : 0);
        EXPECT_EQ(OrvalisSettings::GlobalReal(id), code == 4 ? 4.5 : 0);
        EXPECT_EQ(OrvalisSettings::GlobalColor(id), code == 5 ? 0xFF000005 : 0);
        EXPECT_EQ(OrvalisSettings::GlobalString(id), code == 7 ? "seven" : "");
    }
}

TEST_F(GlobalVariables, AnUpdateCanBeCancelledAndDoesNotNest)
{
    // Outside an update the change itself fails with an API error, whereas unpaired update calls
    // raise an Error that names the call.
    EXPECT_THROW(OrvalisSettings::SetGlobalInteger("n", 1), APIFunctionError);
    OrvalisSettings::BeginUpdate();
    EXPECT_EQ(MessageOf<Error>(OrvalisSettings::BeginUpdate), "Illegal call to OrvalisSettings::BeginUpdate()");
    // The refused second BeginUpdate leaves the first update open, so this change is still
    // accepted. Cancelling then discards it.
    OrvalisSettings::SetGlobalInteger("n", 1);
    OrvalisSettings::CancelUpdate();

    EXPECT_EQ(OrvalisSettings::GlobalInteger("n"), 0);
    EXPECT_EQ(MessageOf<Error>(OrvalisSettings::EndUpdate), "Illegal call to OrvalisSettings::EndUpdate()");
    EXPECT_EQ(MessageOf<Error>(OrvalisSettings::CancelUpdate), "Illegal call to OrvalisSettings::CancelUpdate()");
}

} // namespace
} // namespace ovl
