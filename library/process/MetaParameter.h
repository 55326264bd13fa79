#pragma once

#include "abi/Process.h"
#include "foundation/String.h"
#include "host/MetaObject.h"

#include <limits>

namespace ovl {

class MetaProcess;
class MetaTable;

/// Describes one parameter of a process class, or one column of a table; the values live in the instances. Derive from
/// one of the kinds below and create the object with `new`: its parent owns it and declares it in order of creation.
class MetaParameter : public MetaObject {
public:
    /// Both raise `Error` for a null parent.
    explicit MetaParameter(MetaProcess* process);
    explicit MetaParameter(MetaTable* table);

    /// Declares the parameter, whatever the host answers. Empty texts are left out.
    void PerformAPIDefinitions() const override;

    virtual IsoString Id() const = 0;
    virtual IsoString Aliases() const { return {}; }
    virtual bool NeedsUnlocking() const { return false; }  ///< Whether the host calls `UnlockParameter`.
    virtual bool NeedsValidation() const { return false; } ///< Whether the host calls `ValidateParameter`.
    virtual uint32 FirstProcessVersion() const { return 0; }
    virtual uint32 LastProcessVersion() const { return 0; }
    virtual bool IsRequired() const { return false; }
    virtual bool IsReadOnly() const { return false; }
    virtual String Description() const { return {}; }
    virtual String Comment() const { return {}; }

    virtual bool IsNumeric() const { return false; }
    virtual bool IsBoolean() const { return false; }
    virtual bool IsEnumeration() const { return false; }
    virtual bool IsVariableLength() const { return false; }
    virtual bool IsString() const { return false; }
    virtual bool IsTable() const { return false; }
    virtual bool IsBlock() const { return false; }

    /// Declares what is particular to the kind.
    virtual void PerformTypeAPIDefinitions() const {}

    /// The host's type code: see `abi::ParameterType`.
    virtual uint32 APIParType() const = 0;

private:
    void DeclareRoutines() const;
};

/// The default and the range are doubles for the integer kinds too.
class MetaNumeric : public MetaParameter {
public:
    using MetaParameter::MetaParameter;

    bool IsNumeric() const override { return true; }
    void PerformTypeAPIDefinitions() const override;

    virtual bool IsReal() const { return false; }
    virtual bool IsInteger() const { return false; }
    virtual double DefaultValue() const { return 0; }

    /// The range is declared unless it is the full one, reversed or not a number.
    virtual double MinimumValue() const { return std::numeric_limits<double>::lowest(); }
    virtual double MaximumValue() const { return std::numeric_limits<double>::max(); }
};

class MetaInteger : public MetaNumeric {
public:
    using MetaNumeric::MetaNumeric;

    bool IsInteger() const override { return true; }
    virtual bool IsSigned() const = 0;
};

class MetaUnsignedInteger : public MetaInteger {
public:
    using MetaInteger::MetaInteger;

    bool IsSigned() const override { return false; }
};

class MetaSignedInteger : public MetaInteger {
public:
    using MetaInteger::MetaInteger;

    bool IsSigned() const override { return true; }
};

class MetaReal : public MetaNumeric {
public:
    using MetaNumeric::MetaNumeric;

    bool IsReal() const override { return true; }
    void PerformTypeAPIDefinitions() const override;

    virtual int Precision() const { return -1; }
    virtual bool ScientificNotation() const { return false; }
};

/// A numeric kind of one width.
template <typename Kind, abi::ParameterType::value_type code>
class MetaNumber : public Kind {
public:
    using Kind::Kind;

    uint32 APIParType() const override { return code; }
};

using MetaUInt8 = MetaNumber<MetaUnsignedInteger, abi::ParameterType::UInt8>;
using MetaUInt16 = MetaNumber<MetaUnsignedInteger, abi::ParameterType::UInt16>;
using MetaUInt32 = MetaNumber<MetaUnsignedInteger, abi::ParameterType::UInt32>;
using MetaUInt64 = MetaNumber<MetaUnsignedInteger, abi::ParameterType::UInt64>;
using MetaInt8 = MetaNumber<MetaSignedInteger, abi::ParameterType::Int8>;
using MetaInt16 = MetaNumber<MetaSignedInteger, abi::ParameterType::Int16>;
using MetaInt32 = MetaNumber<MetaSignedInteger, abi::ParameterType::Int32>;
using MetaInt64 = MetaNumber<MetaSignedInteger, abi::ParameterType::Int64>;
using MetaFloat = MetaNumber<MetaReal, abi::ParameterType::Float>;
using MetaDouble = MetaNumber<MetaReal, abi::ParameterType::Double>;

/// An instance holds the value in a 32-bit word.
class MetaBoolean : public MetaParameter {
public:
    using MetaParameter::MetaParameter;

    bool IsBoolean() const override { return true; }
    void PerformTypeAPIDefinitions() const override;
    uint32 APIParType() const override { return abi::ParameterType::Boolean; }

    virtual bool DefaultValue() const { return false; }
};

/// An instance holds the chosen element's value in an `int32`.
class MetaEnumeration : public MetaParameter {
public:
    using MetaParameter::MetaParameter;

    bool IsEnumeration() const override { return true; }
    void PerformTypeAPIDefinitions() const override;
    uint32 APIParType() const override { return abi::ParameterType::Enumeration; }

    virtual size_t NumberOfElements() const = 0;
    virtual IsoString ElementId(size_t index) const = 0;
    virtual int ElementValue(size_t index) const = 0;
    virtual size_t DefaultValueIndex() const { return 0; }

    /// Pairs such as "Old = New, Older = New". Blanks around the names, and incomplete pairs, are ignored.
    virtual IsoString ElementAliases() const { return {}; }
};

/// A value that the host sizes with `AllocateParameter` and measures with `ParameterLength`.
class MetaVariableLengthParameter : public MetaParameter {
public:
    using MetaParameter::MetaParameter;

    bool IsVariableLength() const override { return true; }
    void PerformTypeAPIDefinitions() const override = 0;

    /// 0 means no limit.
    virtual size_t MinLength() const { return 0; }
    virtual size_t MaxLength() const { return 0; }
};

/// Lengths count UTF-16 units.
class MetaString : public MetaVariableLengthParameter {
public:
    using MetaVariableLengthParameter::MetaVariableLengthParameter;

    bool IsString() const override { return true; }
    void PerformTypeAPIDefinitions() const override;
    uint32 APIParType() const override { return abi::ParameterType::String; }

    virtual String DefaultValue() const { return {}; }
    virtual String AllowedCharacters() const { return {}; } ///< Empty allows all.
};

/// Its children are its columns, and lengths count rows.
class MetaTable : public MetaVariableLengthParameter {
public:
    explicit MetaTable(MetaProcess* process) : MetaVariableLengthParameter(process) {}

    /// Tables do not nest: raises `Error` and leaves `table` as it was.
    explicit MetaTable(MetaTable* table);

    /// The i-th column, with `i` unchecked. Raises `Error` for a child of another kind.
    const MetaParameter* operator[](size_t i) const;

    bool IsTable() const override { return true; }
    void PerformTypeAPIDefinitions() const override;
    uint32 APIParType() const override { return abi::ParameterType::Table; }
};

/// Raw data; lengths count bytes.
class MetaBlock : public MetaVariableLengthParameter {
public:
    using MetaVariableLengthParameter::MetaVariableLengthParameter;

    bool IsBlock() const override { return true; }
    void PerformTypeAPIDefinitions() const override;
    uint32 APIParType() const override;

    /// One of the host's codes 1 to 9; anything else declares none.
    virtual int DataInterpretation() const { return 0; }
};

} // namespace ovl
