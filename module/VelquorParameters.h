#pragma once

#include "process/MetaParameter.h"

namespace ovl {

// Each is set when its parameter is created.
inline class VelquorRefId* TheVelquorRefIdParameter = nullptr;
inline class VelquorAllowLarge* TheVelquorAllowLargeParameter = nullptr;
inline class VelquorStepFactor* TheVelquorStepFactorParameter = nullptr;
inline class VelquorReplaceTarget* TheVelquorReplaceTargetParameter = nullptr;
inline class VelquorSampleOptions* TheVelquorSampleOptionsParameter = nullptr;

/// The identifier of the reference view.
class VelquorRefId : public MetaString {
public:
    explicit VelquorRefId(MetaProcess* process) : MetaString(process) { TheVelquorRefIdParameter = this; }

    IsoString Id() const override { return "p_refId"; }
    String AllowedCharacters() const override
    {
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
    }
};

/// Whether a coarse-to-fine pass first looks for a large shift.
class VelquorAllowLarge : public MetaBoolean {
public:
    explicit VelquorAllowLarge(MetaProcess* process) : MetaBoolean(process) { TheVelquorAllowLargeParameter = this; }

    IsoString Id() const override { return "p_allowLarge"; }
};

/// The factor between the sizes of two levels of that pass.
class VelquorStepFactor : public MetaInt32 {
public:
    explicit VelquorStepFactor(MetaProcess* process) : MetaInt32(process) { TheVelquorStepFactorParameter = this; }

    IsoString Id() const override { return "p_stepFactor"; }
    double DefaultValue() const override { return 3; }
    double MinimumValue() const override { return 2; }
    double MaximumValue() const override { return 5; }
};

/// Whether the result takes the place of the target's image, instead of going to a new window.
class VelquorReplaceTarget : public MetaBoolean {
public:
    explicit VelquorReplaceTarget(MetaProcess* process) : MetaBoolean(process)
    {
        TheVelquorReplaceTargetParameter = this;
    }

    IsoString Id() const override { return "p_replaceTarget"; }
};

/// The sample format of the new window.
class VelquorSampleOptions : public MetaEnumeration {
public:
    enum { AsTarget, Int8, Int16, Int32, Float32, Float64, NumberOfOptions };

    struct Option {
        const char* id;
        int bitsPerSample; ///< 0 keeps the format of the target.
        bool isFloat;
    };

    /// An unknown value counts as `AsTarget`.
    static Option OptionOf(size_t value)
    {
        constexpr Option options[NumberOfOptions] = {{"AsTarget", 0, false}, {"Int8", 8, false},
                                                     {"Int16", 16, false},   {"Int32", 32, false},
                                                     {"Float32", 32, true},  {"Float64", 64, true}};
        return options[value < NumberOfOptions ? value : 0];
    }

    explicit VelquorSampleOptions(MetaProcess* process) : MetaEnumeration(process)
    {
        TheVelquorSampleOptionsParameter = this;
    }

    IsoString Id() const override { return "p_sampleOptions"; }
    size_t NumberOfElements() const override { return NumberOfOptions; }
    IsoString ElementId(size_t index) const override { return OptionOf(index).id; }
    int ElementValue(size_t index) const override { return int(index); }
};

} // namespace ovl
