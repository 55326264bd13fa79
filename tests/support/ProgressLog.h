#pragma once

#include "host/StatusMonitor.h"

#include <vector>

namespace ovl {

/// Notes the text and the total of every run of the monitors that report to it.
struct ProgressLog : StatusCallback {
    mutable std::vector<std::pair<String, size_t>> runs;
    bool abort = false; ///< At the next report of a run that has started.
    bool abortAtStart = false;

    int Initialized(const StatusMonitor& monitor) const override
    {
        runs.emplace_back(monitor.Info(), monitor.Total());
        return abortAtStart;
    }
    int Updated(const StatusMonitor&) const override { return abort; }
    int Completed(const StatusMonitor&) const override { return abort; }
    void InfoUpdated(const StatusMonitor&) const override {}
};

} // namespace ovl
