/*
 * Checks what process and parameter metaobjects tell the host about themselves when the module
 * starts. Small metaobjects are installed through Start while the host records its calls as text,
 * and a slice of that text is compared with the expected calls in their order. The fixture cuts
 * the slice and stops the module each time, so one test can declare several objects in turn. Tests
 * that query a metaobject directly call Start first, because a process cannot be constructed
 * before the module is initialized.
 */
#include "host/MetaModule.h"
#include "process/MetaParameter.h"
#include "process/MetaProcess.h"
#include "standin/Processes.h"
#include "support/HostTest.h"
#include "support/Raises.h"
#include "ui/Bitmap.h"

namespace ovl {
namespace {

using testing::ElementsAre, testing::ElementsAreArray, testing::HasSubstr, testing::IsEmpty;
using Calls = std::vector<std::string>;

// Create and Clone may return null because these tests look at declarations and never ask for an
// instance.
struct Plain : MetaProcess {
    IsoString Id() const override { return "Plain"; }
    ProcessImplementation* Create() const override { return nullptr; }
    ProcessImplementation* Clone(const ProcessImplementation&) const override { return nullptr; }
};

template <typename Kind>
struct Named : Kind {
    using Kind::Kind;
    IsoString Id() const override { return "p"; }
};

// The upper length of 8 makes a string, block or table declare its limits as (0, 8); a plain Named
// string declares none.
template <typename Kind>
struct Limited : Named<Kind> {
    using Named<Kind>::Named;
    size_t MaxLength() const override { return 8; }
};

// A child that is not a parameter. Its own definitions are empty, so the failure tested below
// comes from the parent's check of its children.
struct Stranger : MetaObject {
    using MetaObject::MetaObject;
    void PerformAPIDefinitions() const override {}
};

// In the XPM format the first string gives width 2, height 1, one colour and one character per
// pixel.
const char* const xpm[] = {"2 1 1 1", "a c #FF0000", "aa"};

class Declaration : public UnstartedHostTest {
protected:
    /// The calls that lie between the first that begins with `after` and the next that begins with `before`.
    Calls Declare(const std::function<void()>& install, const char* after, const char* before)
    {
        const Calls calls = host.Record([&] { Start(install); });
        Stop();
        const auto find = [&](auto from, const char* prefix) {
            return std::find_if(from, calls.end(), [&](const std::string& call) { return call.starts_with(prefix); });
        };
        const auto first = find(calls.begin(), after);
        // A first prefix that never occurs yields "(none)", so it cannot pass for an empty slice,
        // which some tests expect. The second search starts at the first match itself, so `before`
        // must not be a prefix of that call. If `before` is not found, the slice runs to the end
        // of the recording.
        return first == calls.end() ? Calls{"(none)"} : Calls(first + 1, find(first, before));
    }

    /// What a parameter declares of its kind.
    template <typename Parameter>
    Calls DeclareKind(auto... arguments)
    {
        // The version range, required and read-only calls come before the lock routine, so
        // starting the slice there leaves out what is common to the kinds.
        Calls calls =
            Declare([&] { new Parameter(new Plain, arguments...); }, "SetParameterLockRoutine", "EndParameter");
        // Registrations such as "SetParameterAllocationRoutine(*)" are dropped, so that the values
        // of the kind remain.
        std::erase_if(calls, [](const std::string& call) { return call.ends_with("Routine(*)"); });
        return calls;
    }

    // "Creation" becomes "SetProcessCreationRoutine(*)", while a name that begins with "Command"
    // gets a second argument: "SetProcessCommandLineProcessingRoutine(*, 0)".
    static Calls Routines(std::initializer_list<std::string> names)
    {
        Calls calls;
        for (const std::string& name : names)
            calls.push_back("SetProcess" + name + (name.starts_with("Command") ? "Routine(*, 0)" : "Routine(*)"));
        return calls;
    }
};

TEST_F(Declaration, TheDefaultsDeclareViewAndGlobalExecution)
{
    // The vectors are compared by position, so this list fixes the order of registration as well
    // as its contents.
    Calls expected = Routines({"ClassInitialization",
                               "Creation",
                               "Destruction",
                               "Clonation",
                               "TestClonation",
                               "Assignment",
                               "BrowseDocumentation",
                               "ExecutionPreferences",
                               "ExecutionValidation",
                               "MaskValidation",
                               "HistoryUpdateValidation",
                               "UndoMode",
                               "PreExecution",
                               "Execution",
                               "PostExecution",
                               "GlobalExecutionValidation",
                               "PreGlobalExecution",
                               "GlobalExecution",
                               "PostGlobalExecution",
                               "DefaultInterfaceSelection",
                               "InterfaceSelection",
                               "InterfaceValidation",
                               "PreReading",
                               "PostReading",
                               "PreWriting",
                               "PostWriting"});
    expected.insert(expected.begin(), {R"(BeginProcessDefinition(*, "Plain"))", "SetProcessVersion(256)"});
    expected.push_back("EndProcessDefinition()");
    EXPECT_EQ(Declare([] { new Plain; }, "EnterProcess", "ExitProcess"), expected);
}

TEST_F(Declaration, OppositeCapabilitiesDeclareTheOtherRoutines)
{
    struct Opposite : Plain {
        bool CanProcessViews() const override { return false; }
        bool CanProcessGlobal() const override { return false; }
        bool CanProcessImages() const override { return true; }
        bool CanProcessCommandLines() const override { return true; }
        bool CanEditPreferences() const override { return true; }
        bool CanBrowseDocumentation() const override { return false; }
        bool IsAssignable() const override { return false; }
        bool NeedsInitialization() const override { return true; }
        bool NeedsValidation() const override { return true; }
    };
    // The slice covers the part that the capabilities change. Assignment and BrowseDocumentation
    // drop out, and the image routines replace the view and global ones, while
    // ExecutionPreferences stays in both lists. The second prefix also matches the longer
    // SetProcessDefaultInterfaceSelectionRoutine.
    EXPECT_EQ(Declare([] { new Opposite; }, "SetProcessTestClonation", "SetProcessDefaultInterface"),
              Routines({"Initialization", "Validation", "CommandLineProcessing", "EditPreferences",
                        "ExecutionPreferences", "ImageExecutionValidation", "ImageExecution"}));
}

struct Described : Plain {
    IsoString Category() const override { return "Geometry"; }
    // White space around the list is trimmed before it is declared, but the space after the inner
    // comma stays, which gives "Old, Older".
    IsoString Aliases() const override { return " \tOld, Older\r\n"; }
    String Description() const override { return u"\u00C4 text"; }
    String ScriptComment() const override { return "Comment"; }
    const char* const* IconImageXPM() const override { return xpm; }
    // Offered beside the XPM image to show that the image wins: no call with "large.png" is
    // expected below.
    String IconImageFile() const override { return "large.png"; }
    String SmallIconImageFile() const override { return "small.png"; }
};

TEST_F(Declaration, TextsAndIcons)
{
    EXPECT_THAT(Declare([] { new Described; }, "BeginProcess", "SetProcessClassInitialization"),
                ElementsAre(R"(SetProcessCategory("Geometry"))", "SetProcessVersion(256)",
                            R"(SetProcessAliasIdentifiers("Old, Older"))", "SetProcessDescription(\"\u00C4 text\")",
                            R"(SetProcessScriptComment("Comment"))", "SetProcessIconImage(*)",
                            R"(SetProcessIconSmallImageFile("small.png"))"));
}

TEST_F(Declaration, AnIconComesFromTheImageOrElseTheFileOrIsEmpty)
{
    Start();
    const MetaProcess &described = *new Described, &plain = *new Plain;
    int width = 0, height = 0;
    described.Icon().GetDimensions(width, height);
    EXPECT_EQ(Point(width, height), Point(2, 1));
    // Loading the file fails here, yet the recorded call proves that it was tried. The exception
    // is caught inside the recorded function so that it does not cut the recording short.
    EXPECT_THAT(host.Record([&] { EXPECT_THROW(described.SmallIcon(), Exception); }),
                testing::Contains(R"(CreateBitmapFromFile(<module>, "small.png"))"));
    EXPECT_TRUE(plain.Icon().IsEmpty());
}

TEST_F(Declaration, ATableEnclosesItsColumns)
{
    struct Column : Named<MetaBoolean> {
        using Named::Named;
        IsoString Aliases() const override { return " q "; }
        uint32 FirstProcessVersion() const override { return 1; }
        uint32 LastProcessVersion() const override { return 2; }
        bool IsRequired() const override { return true; }
        String Description() const override { return "D"; }
        String Comment() const override { return "C"; }
        bool NeedsUnlocking() const override { return true; }
        bool NeedsValidation() const override { return true; }
        bool DefaultValue() const override { return true; }
    };
    // The column definition is nested after the table's routines and before its row limits, so the
    // limits are declared when the columns are complete.
    EXPECT_THAT(Declare([] { new Column(new Limited<MetaTable>(new Plain)); }, "SetProcessPostWriting", "EndProcess"),
                ElementsAreArray({R"(BeginParameterDefinition(*, "p", 14))",
                                  "SetParameterProcessVersionRange(0, 0)",
                                  "SetParameterRequired(0)",
                                  "SetParameterReadOnly(0)",
                                  "SetParameterLockRoutine(*)",
                                  "SetParameterAllocationRoutine(*)",
                                  "SetParameterLengthQueryRoutine(*)",
                                  R"(BeginTableColumnDefinition(*, "p", 11))",
                                  "SetParameterProcessVersionRange(1, 2)",
                                  "SetParameterRequired(1)",
                                  "SetParameterReadOnly(0)",
                                  R"(SetParameterAliasIdentifiers("q"))",
                                  R"(SetParameterDescription("D"))",
                                  R"(SetParameterScriptComment("C"))",
                                  "SetParameterLockRoutine(*)",
                                  "SetParameterUnlockRoutine(*)",
                                  "SetParameterValidationRoutine(*)",
                                  "SetDefaultBooleanValue(1)",
                                  "EndTableColumnDefinition()",
                                  "SetTableRowLimits(0, 8)",
                                  "EndParameterDefinition()"}));
}

TEST_F(Declaration, OnlyARangeThatLimitsIsDeclared)
{
    struct Ranged : Named<MetaInt32> {
        Ranged(MetaProcess* process, double low, double high) : Named(process), low(low), high(high) {}
        double MinimumValue() const override { return low; }
        double MaximumValue() const override { return high; }
        double low, high;
    };
    const double max = std::numeric_limits<double>::max();
    // A null text means that no range call is expected. Equal bounds count as a range, and so does
    // a bound on one side, with the open end declared as the lowest double. Two open ends,
    // reversed bounds or a NaN in either place declare nothing.
    const std::tuple<double, double, const char*> cases[] = {
        {2, 5, "2, 5"},    {3, 3, "3, 3"},   {-max, 10, "-1.79769e+308, 10"}, {-max, max, nullptr}, {5, 2, nullptr},
        {NAN, 2, nullptr}, {2, NAN, nullptr}};
    for (const auto& [low, high, range] : cases) {
        Calls expected = {"SetDefaultNumericValue(0)"};
        if (range != nullptr)
            expected.push_back("SetValidNumericRange(" + std::string(range) + ")");
        EXPECT_EQ(DeclareKind<Ranged>(low, high), expected) << low << ' ' << high;
    }
}

TEST_F(Declaration, EachKindDeclaresItsOwn)
{
    struct Choice : Named<MetaEnumeration> {
        using Named::Named;
        size_t NumberOfElements() const override { return 2; }
        IsoString ElementId(size_t i) const override { return i == 0 ? "A" : "B"; }
        int ElementValue(size_t i) const override { return i == 0 ? 7 : -1; }
        size_t DefaultValueIndex() const override { return 1; }
        // Items are split at commas, trimmed and divided at the first equals sign. "lone", "=A",
        // "B=" and the empty item lack an alias or a target and are dropped. "x=y=z" gives x for
        // "y=z", although no element has that name.
        IsoString ElementAliases() const override { return " lone, =A, B= ,, Old = A ,x=y=z\n"; }
    };
    struct Text : Limited<MetaString> {
        using Limited::Limited;
        String DefaultValue() const override { return "ab"; }
        String AllowedCharacters() const override { return "abc"; }
    };
    EXPECT_THAT(DeclareKind<Choice>(),
                ElementsAre(R"(DefineEnumerationElement("A", 7))", R"(DefineEnumerationElement("B", -1))",
                            "SetDefaultEnumerationValueIndex(1)", R"(DefineEnumerationAlias("Old", "A"))",
                            R"(DefineEnumerationAlias("x", "y=z"))"));
    EXPECT_THAT(DeclareKind<Text>(),
                ElementsAre(R"(SetDefaultStringValue("ab"))", R"(SetStringAllowedCharacters("abc"))",
                            "SetStringLengthLimits(0, 8)"));
    // A string that overrides no value declares not even a default, whereas a number declares its
    // default even when it is 0.
    EXPECT_THAT(DeclareKind<Named<MetaString>>(), IsEmpty());
    EXPECT_THAT(DeclareKind<Limited<MetaBlock>>(), ElementsAre("SetBlockSizeLimits(0, 8)"));
    EXPECT_THAT(DeclareKind<Named<MetaFloat>>(),
                ElementsAre("SetDefaultNumericValue(0)", "SetPrecision(-1)", "SetScientificNotation(0)"));
}

TEST_F(Declaration, TypeCodes)
{
    struct Block : Named<MetaBlock> {
        Block(MetaProcess* process, int code) : Named(process), code(code) {}
        int DataInterpretation() const override { return code; }
        int code;
    };
    Start();
    auto* process = new Plain;
    // Makes one temporary parameter per kind on the same process and collects the codes in list
    // order. The kinds cannot be deduced, so the call below has to name operator() explicitly.
    const auto codes = [&]<typename... Kinds>() { return std::vector{Named<Kinds>(process).APIParType()...}; };
    EXPECT_THAT((codes.operator()<MetaUInt8, MetaInt8, MetaUInt16, MetaInt16, MetaUInt32, MetaInt32, MetaUInt64,
                                  MetaInt64, MetaFloat, MetaDouble, MetaString>()),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13));
    // The low 16 bits stay 15 and the interpretation goes above them: 9 gives 0x90000 + 0xF =
    // 0x9000F. The values -1, 0 and 10 leave the plain 15.
    for (const auto& [interpretation, code] : {std::pair(-1, 15u), {0, 15}, {1, 0x1000F}, {9, 0x9000F}, {10, 15}})
        EXPECT_EQ(Block(process, interpretation).APIParType(), code);
}

TEST_F(Declaration, AFailedConstructionLeavesNoChild)
{
    EXPECT_RAISES(new Plain, Error, "MetaProcess: Module not initialized - illegal MetaProcess instantiation");
    Start();
    // The cast picks the constructor, since a bare null pointer would fit both a process and a
    // table as parent.
    EXPECT_RAISES(Named<MetaInt8>(static_cast<MetaProcess*>(nullptr)), Error,
                  "MetaParameter: Illegal null MetaProcess parent pointer");
    EXPECT_RAISES(Named<MetaInt8>(static_cast<MetaTable*>(nullptr)), Error,
                  "MetaParameter: Illegal null MetaTable parent pointer");
    MetaTable* table = new Named<MetaTable>(new Plain);
    EXPECT_RAISES(new Named<MetaTable>(table), Error, "MetaTable: Nested tables not allowed");
    // An object whose constructor throws is released, so the outer table must hold no pointer to
    // it, or it would later reach a dead child.
    EXPECT_THAT(table->Children(), IsEmpty());
}

TEST_F(Declaration, AChildThatIsNoParameterFailsTheInitialisation)
{
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { new Stranger(new Plain); }, "MetaProcess: invalid non-parameter child instance"},
        {[] { new Stranger(new Named<MetaTable>(new Plain)); },
         "MetaTable: Invalid non-parameter table column instance"}};
    for (const auto& [install, message] : cases) {
        // The capture begins before Start because the message appears during it, and it must be
        // collected before the next round may begin another.
        testing::internal::CaptureStderr();
        EXPECT_THROW(Start(install), std::runtime_error);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(message));
        // The failure leaves the definition open, without its closing call. Stop still has to
        // follow, so that the next case can start afresh.
        EXPECT_EQ(host.api.ProcessDefinition.EndProcessDefinition.Calls(), 0);
        Stop();
    }

    // The table that failed has not turned later parameters into columns.
    EXPECT_THAT(Declare([] { new Named<MetaInt8>(new Plain); }, "SetProcessPostWriting", "SetParameter"),
                ElementsAre(R"(BeginParameterDefinition(*, "p", 2))"));
}

} // namespace
} // namespace ovl
