#pragma once

#include "process/MetaProcess.h"

namespace ovl {

/// The registration process as the host sees it. It creates and owns its five parameters.
class VelquorProcess : public MetaProcess {
public:
    VelquorProcess();

    IsoString Id() const override { return "Velquor"; }
    IsoString Category() const override { return "ImageRegistration"; }
    uint32 Version() const override { return 0x100; }
    String Description() const override;
    const char* const* IconImageXPM() const override;
    ProcessInterface* DefaultInterface() const override;

    ProcessImplementation* Create() const override;

    /// Null for an instance of another process.
    ProcessImplementation* Clone(const ProcessImplementation& instance) const override;
};

inline VelquorProcess* TheVelquorProcess = nullptr;

/// 24 x 24 pixels: two frames that are brought to cover one another.
extern const char* const VelquorIcon_XPM[];

} // namespace ovl
