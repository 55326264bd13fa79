/*
 * Gives interface tests a module whose operations write what they are asked into one log. Install
 * starts the module, makes a process and a probe derived from Bare, and points both at the
 * fixture's log; the test then drives them through the host and compares the lines it takes. The
 * log must outlive the module, since instances write to it even when destroyed.
 */
#pragma once

#include "interface/ProcessInterface.h"
#include "process/MetaProcess.h"
#include "process/ProcessImplementation.h"
#include "process/View.h"
#include "standin/Interfaces.h"
#include "support/HostTest.h"

#include <sstream>

namespace ovl {

using Lines = std::vector<std::string>;

/// What the host and the interface have been asked, in order.
class Log {
public:
    template <typename... Arguments>
    void operator()(const char* what, const Arguments&... arguments)
    {
        std::ostringstream line;
        line << what;
        ((line << ' ', Print(line, arguments)), ...);
        // Stored before the hook runs, so the line is there even when the hook raises.
        m_lines.push_back(line.str());
        if (afterEach)
            afterEach();
    }

    Lines Take() { return std::exchange(m_lines, {}); }

    /// To make the logging operation raise.
    std::function<void()> afterEach;

private:
    // Fallback for types without an overload below, such as numbers; a bool prints as 0 or 1.
    static void Print(std::ostream& out, const auto& value) { out << value; }
    // The quotes make an empty text visible.
    static void Print(std::ostream& out, const IsoString& text) { out << '"' << text.c_str() << '"'; }
    static void Print(std::ostream& out, const View& view) { out << (view.IsNull() ? "null" : view.Id().c_str()); }
    static void Print(std::ostream& out, const DPoint& p) { out << p.x << ',' << p.y; }
    static void Print(std::ostream& out, const DRect& r) { out << r.x0 << ',' << r.y0 << ',' << r.x1 << ',' << r.y1; }

    Lines m_lines;
};

class Noter : public ProcessImplementation {
public:
    Noter(const MetaProcess* process, Log& log) : ProcessImplementation(process), m_log(log) {}
    ~Noter() override { m_log("destroyed"); }

    using ProcessImplementation::ExecuteOn;
    bool ExecuteOn(View& view) override { return m_log("ExecuteOn", view), true; }
    bool CanExecuteGlobal(String&) const override { return true; }
    bool ExecuteGlobal() override { return m_log("ExecuteGlobal"), true; }

private:
    Log& m_log;
};

class NoterProcess : public MetaProcess {
public:
    explicit NoterProcess(Log& log) : m_log(log) {}

    IsoString Id() const override { return "Noter"; }
    ProcessImplementation* Create() const override { return new Noter(this, m_log); }
    // A Noter has no parameters to copy, so a fresh one will do.
    ProcessImplementation* Clone(const ProcessImplementation&) const override { return Create(); }
    bool CanBrowseDocumentation() const override { return hasDocumentation; }

    bool hasDocumentation = true;

private:
    Log& m_log;
};

/// An interface with nothing but the defaults.
class Bare : public ProcessInterface {
public:
    IsoString Id() const override { return "Probe"; }
    MetaProcess* Process() const override { return process; }

    using ProcessInterface::autoSaveGeometry;

    NoterProcess* process = nullptr;
    // Null until Install sets it; no logging operation may run before.
    Log* log = nullptr;
};

/// A module with a `NoterProcess` and an interface of class `Probe`, and one window, "frame", that is current.
template <std::derived_from<Bare> Probe>
class InterfaceTest : public UnstartedHostTest {
protected:
    /// Loads the module and gives the host's record of the interface.
    standin::Interface& Install(const std::function<void()>& prepare = {})
    {
        windows.active = &view.window;
        Start([&] {
            auto* process = new NoterProcess(log);
            probe = new Probe;
            probe->process = process;
            probe->log = &log;
            // Comes last so that it can change the probe, whose fields are already set, before the
            // routines are registered.
            if (prepare)
                prepare();
        });
        return host.Get<standin::Interfaces>().Find("Probe");
    }

    // Members die after this body and the base class's destructor runs later still, when the log
    // would be gone.
    ~InterfaceTest() override { Stop(); } // while there is a log

    Log log;
    Probe* probe = nullptr;
    decltype(host.api.InterfaceDefinition)& api = host.api.InterfaceDefinition;
    standin::Windows& windows = host.Get<standin::Windows>();
    // Uses windows, so it has to be declared after it.
    standin::View& view = windows.Create("frame", {4, 3}).MainView();
};

} // namespace ovl
