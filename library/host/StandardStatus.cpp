/*
 * Draws a monitor's progress on the console and turns abort requests into the nonzero results that
 * stop a run. Initialized records the calling thread, and that choice then decides how the later
 * notices draw and where PollAbort looks.
 */
#include "host/StandardStatus.h"

#include "foundation/Math.h"
#include "foundation/Thread.h"
#include "host/API.h"

namespace ovl {
namespace {

// One step of three gives 33. An unknown total, 0, gives 0 and avoids the division; the clamp
// covers counts beyond the total.
int Percentage(const StatusMonitor& monitor)
{
    if (monitor.Total() == 0)
        return 0;
    return Clamp(RoundInt(double(monitor.Count()) / double(monitor.Total()) * 100), 0, 100);
}

} // namespace

bool StandardStatus::PollAbort() const
{
    if (m_thread != nullptr) {
        uint32 status = 0;
        // A status that cannot be read counts as no request, and the run goes on.
        return API->Thread.GetThreadStatusEx(m_thread, &status, /*noWait=*/true) && (status & Thread::abortRequest);
    }
    if (!m_console.AbortRequested())
        return false;
    m_console.Abort();
    return true;
}

int StandardStatus::Initialized(const StatusMonitor& monitor) const
{
    // PollAbort chooses its source by this field, so it is set first.
    m_thread = API->Thread.GetCurrentThread();
    if (PollAbort())
        return 1;
    m_console.Write("<end><cbr>" + monitor.Info() + (m_thread != nullptr ? ": " : ":   0%"));
    // No percentage equals -1, so the next root-thread update redraws the field.
    m_lastPercentage = -1;
    return 0;
}

int StandardStatus::Updated(const StatusMonitor& monitor) const
{
    if (PollAbort()) {
        if (m_thread != nullptr)
            m_console.WriteLn("<end>*");
        return 1;
    }
    const int percentage = Percentage(monitor);
    if (m_thread == nullptr && percentage != m_lastPercentage) {
        // The four backspaces remove the previous field, so each replacement must be four
        // characters wide: "  7%", " 42%" or "done".
        m_console.Write("<end>\b\b\b\b" + (percentage == 100 ? String("done") : String().Format("%3d%%", percentage)));
        m_lastPercentage = percentage;
    }
    return 0;
}

int StandardStatus::Completed(const StatusMonitor& monitor) const
{
    Updated(monitor);
    // A worker's line has no percentage field for Updated to rewrite, so its closing word is added
    // here.
    m_console.WriteLn(m_thread != nullptr ? "<end>done" : "<end>");
    return 0;
}

void StandardStatus::InfoUpdated(const StatusMonitor& monitor) const
{
    if (m_thread != nullptr)
        m_console.Write("<end><cbr>" + monitor.Info() + ": ");
    else if (!m_console.AbortRequested())
        m_console.Write("<end><bol><clreol>" + monitor.Info() + ":   0%");
    m_lastPercentage = -1;
}

} // namespace ovl
