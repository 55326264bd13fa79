#include "process/MetaParameter.h"
#include "process/MetaProcess.h"
#include "process/ProcessImplementation.h"
#include "standin/Instance.h"
#include "support/HostTest.h"

namespace ovl {
namespace {

using standin::Value;

// Gives any parameter class an id supplied at construction. Only the pointer is kept, so the
// string must outlive the parameter, as the literals used here do.
template <typename Kind>
struct Named : Kind {
    Named(auto* parent, const char* id) : Kind(parent), id(id) {}
    IsoString Id() const override { return id; }
    const char* id;
};

// The values -5 and 5 differ from the indices 0 and 1, so mixing up index and value shows in the
// tests. "Top" is a second name for High, accepted on writing.
struct Choice : Named<MetaEnumeration> {
    using Named::Named;
    size_t NumberOfElements() const override { return 2; }
    IsoString ElementId(size_t i) const override { return i == 0 ? "Low" : "High"; }
    int ElementValue(size_t i) const override { return i == 0 ? -5 : 5; }
    IsoString ElementAliases() const override { return "Top=High"; }
};

/// A column that takes even numbers up to 100.
struct Cell : Named<MetaInt32> {
    using Named::Named;
    double MaximumValue() const override { return 100; }
    // Without this answer and the next one, the unlocking and validating methods of the store need
    // not be called for the cells.
    bool NeedsUnlocking() const override { return true; }
    bool NeedsValidation() const override { return true; }
};

// Kept apart from the implementation so that all the values can be assigned in one step without
// touching the base class or the lock state.
struct Values {
    uint8 u8 = 0;
    int8 i8 = 0;
    uint16 u16 = 0;
    int16 i16 = 0;
    uint32 u32 = 0;
    int32 i32 = 0;
    uint64 u64 = 0;
    int64 i64 = 0;
    float f32 = 0;
    double f64 = 0;
    int32 flag = 0, choice = 0;
    String text;
    ByteArray block;
    Array<int32> cells;
};

struct Store : ProcessImplementation, Values {
    using ProcessImplementation::ProcessImplementation;

    // The slice copies the values alone; lockedRow stays as it is. The cast throws if the other
    // object is not a Store.
    void Assign(const ProcessImplementation& other) override { Values::operator=(dynamic_cast<const Store&>(other)); }

    void* LockParameter(const MetaParameter* parameter, size_t row) override
    {
        // The cell is a child of the table, not of the process, so the search below would not find
        // it. The row is noted here for the check on unlocking.
        if (parameter->Id() == "cell")
            return &cells[lockedRow = row];
        // The order is that in which EveryKind creates its parameters, and a new parameter needs
        // its address at the same position. The table comes last and has no entry: it must not be
        // locked itself. The list is built anew at each call because allocation moves the text and
        // the block.
        void* const addresses[] = {&u8,  &i8,  &u16, &i16,  &u32,    &i32,         &u64,
                                   &i64, &f32, &f64, &flag, &choice, text.Begin(), block.Begin()};
        const auto& all = Meta()->Children();
        return addresses[std::find(all.begin(), all.end(), parameter) - all.begin()];
    }

    void UnlockParameter(const MetaParameter*, size_t row) override
    {
        // Each unlock must name the row locked last. The exchange clears the note, so a second
        // unlock without a lock fails as well.
        EXPECT_EQ(std::exchange(lockedRow, notFound), row);
    }

    bool ValidateParameter(void* value, const MetaParameter*, size_t) const override
    {
        // Only the cells ask for validation, so the value can be read as a 32-bit integer.
        return *static_cast<int32*>(value) % 2 == 0;
    }

    bool AllocateParameter(size_t length, const MetaParameter* parameter, size_t) override
    {
        // Allocation replaces the old contents, even for the same length. The text is filled with
        // question marks, so a character the host failed to write would be seen.
        if (parameter->IsString())
            text = String(u'?', length);
        else if (parameter->IsBlock())
            block = ByteArray(length);
        else
            cells = Array<int32>(length);
        return true;
    }

    size_t ParameterLength(const MetaParameter* parameter, size_t) const override
    {
        // The unit depends on the kind: UTF-16 units for text, bytes for a block and rows for the
        // table.
        return parameter->IsString() ? text.Length() : parameter->IsBlock() ? block.Length() : cells.Length();
    }

    size_t lockedRow = notFound;
};

struct EveryKind : MetaProcess {
    EveryKind()
    {
        // The parent takes up each new parameter as its child, so the pointers are not kept here.
        // The order is the one that LockParameter relies on.
        new Named<MetaUInt8>(this, "u8");
        new Named<MetaInt8>(this, "i8");
        new Named<MetaUInt16>(this, "u16");
        new Named<MetaInt16>(this, "i16");
        new Named<MetaUInt32>(this, "u32");
        new Named<MetaInt32>(this, "i32");
        new Named<MetaUInt64>(this, "u64");
        new Named<MetaInt64>(this, "i64");
        new Named<MetaFloat>(this, "f32");
        new Named<MetaDouble>(this, "f64");
        new Named<MetaBoolean>(this, "flag");
        new Choice(this, "choice");
        new Named<MetaString>(this, "text");
        new Named<MetaBlock>(this, "block");
        // The inner object is created first and serves as the parent of the column.
        new Cell(new Named<MetaTable>(this, "cells"), "cell");
    }

    IsoString Id() const override { return "EveryKind"; }
    ProcessImplementation* Create() const override { return new Store(this); }
    ProcessImplementation* Clone(const ProcessImplementation& other) const override
    {
        return new Store(dynamic_cast<const Store&>(other));
    }
};

struct Parameters : HostTest {
    // The process has to be defined while the base class is set up, because the members below look
    // it up by its id as soon as they initialise.
    Parameters() : HostTest([] { new EveryKind; }) {}

    const standin::ProcessClass& process = host.Get<standin::Processes>().Find("EveryKind");
    standin::Instance instance{process};
    // The handle is first turned back into the base pointer and only then cast to Store. The
    // reference sees each later write without another lookup.
    const Store& store = dynamic_cast<Store&>(*static_cast<ProcessImplementation*>(instance.Handle()));
};

TEST_F(Parameters, EveryKindIsWrittenReadClonedAndAssigned)
{
    // Mostly the limits of each type, where a wrong width or sign would show. "cells" must come
    // before "cell", since the row has to exist before it can be written.
    const std::pair<const char*, Value> values[] = {{"u8", 255},
                                                    {"i8", -128},
                                                    {"u16", 65535},
                                                    {"i16", -32768},
                                                    {"u32", int64(UINT32_MAX)},
                                                    {"i32", INT32_MIN},
                                                    {"u64", UINT64_MAX},
                                                    {"i64", INT64_MIN + 1},
                                                    {"f32", 0.25},
                                                    {"f64", 0.1},
                                                    {"flag", true},
                                                    {"choice", "Low"},
                                                    {"text", u"\u00E4b"},
                                                    {"block", standin::Bytes{1, 0, 3}},
                                                    {"cells", 1},
                                                    {"cell", 42}};
    for (const auto& [id, value] : values)
        instance.Set(id, value);
    EXPECT_EQ(std::tie(store.u8, store.i8, store.u16, store.i16, store.u32, store.i32, store.u64, store.i64),
              std::tuple(255, -128, 65535, -32768, UINT32_MAX, INT32_MIN, UINT64_MAX, INT64_MIN + 1));
    EXPECT_EQ(std::tie(store.f32, store.f64, store.flag, store.choice), std::tuple(0.25f, 0.1, 1, -5));
    EXPECT_EQ(store.text, u"\u00E4b");
    EXPECT_EQ(store.block, (ByteArray{1, 0, 3}));

    // Both copies are made before the original's text is emptied. They must still return the old
    // text afterwards, which proves that they do not share it.
    standin::Instance clone = instance.Clone(), assigned(process);
    assigned.Assign(instance);
    instance.Set("text", u"");
    EXPECT_EQ(instance.Get("text"), Value(u""));
    for (const auto& [id, value] : values) {
        EXPECT_EQ(clone.Get(id), value) << id;
        EXPECT_EQ(assigned.Get(id), value) << id;
    }
}

TEST_F(Parameters, RowsAreValidatedLockedAndUnlocked)
{
    instance.Set("cells", 3);
    instance.Set("cell", 8, 2);
    // Three refusals with three causes: 7 is odd, row 3 is past the end of three rows, and 102 is
    // even but above the maximum of 100.
    EXPECT_THROW(instance.Set("cell", 7, 1), std::runtime_error);
    EXPECT_THROW(instance.Set("cell", 8, 3), std::runtime_error);
    EXPECT_THROW(instance.Set("cell", 102, 0), std::runtime_error);
    EXPECT_EQ(store.cells, (Array<int32>{0, 0, 8}));
    // No lock may remain after a refused write, whether the value failed before or after the row
    // was locked.
    EXPECT_EQ(store.lockedRow, notFound);
}

TEST_F(Parameters, TheHostWritesNoValueThatDoesNotFit)
{
    instance.Set("choice", "Top");
    // Each value fails for its own reason, among them 1.5 for an integer, 1e39 beyond the range of
    // float, the number 1 for a Boolean and a negative row count. Nothing is rounded, wrapped or
    // cut to fit.
    const std::pair<const char*, Value> misfits[] = {{"u8", 256},   {"u64", -1},   {"i32", 1.5},         {"f32", 1e39},
                                                     {"f64", NAN},  {"flag", 1},   {"choice", "Middle"}, {"text", 3},
                                                     {"cells", -1}, {"missing", 0}};
    for (const auto& [id, value] : misfits)
        EXPECT_THROW(instance.Set(id, value), std::runtime_error) << id;
    // The refused "Middle" changed nothing, and the value written as "Top" reads back under its
    // proper name.
    EXPECT_EQ(instance.Get("choice"), Value("High"));
}

} // namespace
} // namespace ovl
