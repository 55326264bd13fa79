#pragma once

#include "host/Console.h"
#include "host/StatusMonitor.h"

namespace ovl {

/// Shows a run as one console line, "text:  42%", that rewrites itself and ends as "text: done", and aborts the run
/// when the user asks. In a worker thread it shows no percentages and obeys that thread's status word. It serves one
/// run at a time.
class StandardStatus : public StatusCallback {
public:
    int Initialized(const StatusMonitor& monitor) const override;
    int Updated(const StatusMonitor& monitor) const override;
    int Completed(const StatusMonitor& monitor) const override;
    void InfoUpdated(const StatusMonitor& monitor) const override;

private:
    /// Whether the run is to stop; in the root thread it also acknowledges the request.
    bool PollAbort() const;

    mutable Console m_console;
    mutable int m_lastPercentage = -1;
    mutable void* m_thread = nullptr; // the worker that started the run; null for the root thread
};

} // namespace ovl
