/*
 * Turns a parameter description into calls on the host's definition interface.
 * PerformAPIDefinitions opens a parameter or a column, sends what the kinds have in common, and
 * lets PerformTypeAPIDefinitions add the rest before it closes the definition. The setters take no
 * handle, so what they set belongs to the definition open at that moment. A table goes down the
 * same path again for its columns, inside its own definition.
 */
#include "process/MetaParameter.h"

#include "foundation/Exception.h"
#include "host/API.h"
#include "process/Declaration.h"
#include "process/MetaProcess.h"

namespace ovl {
namespace {

// Sends the pair unless both are 0: a pair of 0 and 10 is declared, and so is 2 and 0, which sets
// a minimum alone.
void DeclareLimits(void (*declare)(size_t, size_t), const MetaVariableLengthParameter& parameter)
{
    const size_t minimum = parameter.MinLength(), maximum = parameter.MaxLength();
    if (minimum != 0 || maximum != 0)
        declare(minimum, maximum);
}

} // namespace

MetaParameter::MetaParameter(MetaProcess* process) : MetaObject(process)
{
    if (process == nullptr)
        throw Error("MetaParameter: Illegal null MetaProcess parent pointer");
}

MetaParameter::MetaParameter(MetaTable* table) : MetaObject(table)
{
    if (table == nullptr)
        throw Error("MetaParameter: Illegal null MetaTable parent pointer");
}

void MetaParameter::PerformAPIDefinitions() const
{
    const auto& host = API->ProcessDefinition;
    // The parent settles which Begin and End are used. Both must test this one flag, or a column
    // would be closed as a parameter.
    const bool inTableDefinition = dynamic_cast<const MetaTable*>(Parent()) != nullptr;
    const IsoString id = Id();
    (inTableDefinition ? host.BeginTableColumnDefinition : host.BeginParameterDefinition)(this, id.c_str(),
                                                                                          APIParType());
    host.SetParameterProcessVersionRange(FirstProcessVersion(), LastProcessVersion());
    host.SetParameterRequired(IsRequired());
    host.SetParameterReadOnly(IsReadOnly());
    DeclareText(host.SetParameterAliasIdentifiers, Aliases().Trimmed());
    DeclareText(host.SetParameterDescription, Description());
    DeclareText(host.SetParameterScriptComment, Comment());
    DeclareRoutines();
    PerformTypeAPIDefinitions();
    (inTableDefinition ? host.EndTableColumnDefinition : host.EndParameterDefinition)();
}

void MetaNumeric::PerformTypeAPIDefinitions() const
{
    using Limits = std::numeric_limits<double>;
    API->ProcessDefinition.SetDefaultNumericValue(DefaultValue());
    const double minimum = MinimumValue(), maximum = MaximumValue();
    // A NaN bound fails the first comparison, and so does a reversed range such as 5 to 1. A range
    // of 0 to max() is declared, since one bound off the full range is enough.
    if (minimum <= maximum && (minimum != Limits::lowest() || maximum != Limits::max()))
        API->ProcessDefinition.SetValidNumericRange(minimum, maximum);
}

void MetaReal::PerformTypeAPIDefinitions() const
{
    // The base sends the default and the range; without this call the override would drop them.
    MetaNumeric::PerformTypeAPIDefinitions();
    API->ProcessDefinition.SetPrecision(Precision());
    API->ProcessDefinition.SetScientificNotation(ScientificNotation());
}

void MetaBoolean::PerformTypeAPIDefinitions() const
{
    API->ProcessDefinition.SetDefaultBooleanValue(DefaultValue());
}

void MetaEnumeration::PerformTypeAPIDefinitions() const
{
    const auto& host = API->ProcessDefinition;
    // The elements go first, so that the default index and the aliases below refer to elements
    // already declared.
    for (size_t i = 0; i < NumberOfElements(); ++i) {
        const IsoString id = ElementId(i);
        host.DefineEnumerationElement(id.c_str(), ElementValue(i));
    }
    host.SetDefaultEnumerationValueIndex(uint32(DefaultValueIndex()));

    IsoStringList pairs;
    ElementAliases().Break(pairs, ',');
    for (const IsoString& pair : pairs) {
        const size_t sign = pair.FindFirst('=');
        if (sign == notFound)
            continue;
        // "Old = New" splits at index 4 and is trimmed to "Old" and "New". The first sign counts:
        // "A=B=C" makes "A" an alias of "B=C".
        const IsoString alias = pair.Left(sign).Trimmed(), id = pair.Substring(sign + 1).Trimmed();
        if (!alias.IsEmpty() && !id.IsEmpty())
            host.DefineEnumerationAlias(alias.c_str(), id.c_str());
    }
}

void MetaString::PerformTypeAPIDefinitions() const
{
    const auto& host = API->ProcessDefinition;
    DeclareText(host.SetDefaultStringValue, DefaultValue());
    DeclareText(host.SetStringAllowedCharacters, AllowedCharacters());
    DeclareLimits(host.SetStringLengthLimits, *this);
}

MetaTable::MetaTable(MetaTable* table) : MetaVariableLengthParameter(table)
{
    throw Error("MetaTable: Nested tables not allowed");
}

const MetaParameter* MetaTable::operator[](size_t i) const
{
    if (const auto* column = dynamic_cast<const MetaParameter*>(Children()[i]))
        return column;
    throw Error("MetaTable: Invalid non-parameter table column instance");
}

void MetaTable::PerformTypeAPIDefinitions() const
{
    // Each column opens and closes its own definition here. The row limits follow once the last
    // one is closed, so they go to the table.
    for (size_t i = 0; i < Children().size(); ++i)
        (*this)[i]->PerformAPIDefinitions();
    DeclareLimits(API->ProcessDefinition.SetTableRowLimits, *this);
}

void MetaBlock::PerformTypeAPIDefinitions() const
{
    DeclareLimits(API->ProcessDefinition.SetBlockSizeLimits, *this);
}

uint32 MetaBlock::APIParType() const
{
    const int interpretation = DataInterpretation();
    // The interpretation sits above the low 16 bits of the type: 3 adds 0x30000, while 0 or 12
    // adds nothing.
    return abi::ParameterType::Block | (interpretation >= 1 && interpretation <= 9 ? interpretation << 16 : 0);
}

} // namespace ovl
