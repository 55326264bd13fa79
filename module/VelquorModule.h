/*
 * Answers the host's questions about the module with constants and keeps no state of its own.
 * InstallOrvalisModule creates the object first and in every mode, whereas the process and the
 * panel follow only in mode 0.
 */
#pragma once

#include "host/MetaModule.h"

namespace ovl {

class VelquorModule : public MetaModule {
public:
    const char* UniqueId() const override { return "ORVALIS_MODULE_UNIQUE_ID_"; }
    const char* Version() const override { return "ORVALIS_MODULE_VERSION_01.00.00.001.eng"; }
    IsoString Name() const override { return "Velquor"; }
    String Description() const override { return "Orvalis Development Velquor Process Module"; }
    String Company() const override { return "The Velquor project"; }
    String Author() const override { return "The Velquor developers, the Velquor project"; }
    String Copyright() const override { return "Copyright (c) 2026 The Velquor developers"; }
    String TradeMarks() const override { return "Orvalis"; }
    String OriginalFileName() const override { return "Velquor-ovm.so"; }

    // The date has no return value to travel in, so all three references must be set.
    void GetReleaseDate(int& year, int& month, int& day) const override
    {
        year = 2012;
        month = 4;
        day = 10;
    }
};

} // namespace ovl
