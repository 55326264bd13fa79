/*
 * Gives a process panel its default behaviour: the apply commands launch what `NewProcess`
 * returns, and the window's place is kept in the module's settings between runs. Saving and
 * restoring build their keys with the same helper, so each finds what the other wrote. Saving at
 * unloading depends on `launchCount`, which must be above 0 for anything to be written.
 */
#include "interface/ProcessInterface.h"

#include "foundation/Exception.h"
#include "host/API.h"
#include "host/GlobalSettings.h"
#include "host/Keyboard.h"
#include "host/MetaModule.h"
#include "host/Settings.h"
#include "process/ImageWindow.h"
#include "process/MetaProcess.h"
#include "process/ProcessImplementation.h"

namespace ovl {
namespace {

class NullInterface : public ProcessInterface {
public:
    // The argument only selects the constructor that skips the module check; its value is ignored.
    NullInterface() : ProcessInterface(-1) {}

    IsoString Id() const override { return {}; }
    MetaProcess* Process() const override { return nullptr; }
};

// The prefix follows the virtual `Id`, so changing an identifier leaves geometry stored under the
// old one unread.
IsoString GeometryKey(const ProcessInterface& interface)
{
    return "Interfaces/" + interface.Id() + "/Geometry/";
}

// The member pointer picks the axis. With a minimum of 400 x 300 and a maximum of 400 x 900,
// `&Point::x` gives false and `&Point::y` true.
bool IsResizable(const Control& window, int Point::*dimension)
{
    Point least, most;
    window.GetMinSize(least.x, least.y);
    window.GetMaxSize(most.x, most.y);
    return least.*dimension != most.*dimension;
}

} // namespace

ProcessInterface::ProcessInterface() : Control(nullptr), MetaObject(Module)
{
    if (Module == nullptr)
        throw Error("ProcessInterface: Module not initialized - illegal ProcessInterface instantiation");
}

ProcessInterface::ProcessInterface(int) : Control(nullptr), MetaObject(nullptr) {}

ProcessInterface& ProcessInterface::Null()
{
    // Built at the first call, so it does not depend on the order of static initialization.
    static NeverDestroyed<NullInterface> interface;
    return *interface;
}

void ProcessInterface::ApplyInstance() const
{
    if (const ProcessImplementation* instance = NewProcess())
        instance->LaunchOnCurrentView();
}

void ProcessInterface::ApplyInstanceGlobal() const
{
    if (const ProcessImplementation* instance = NewProcess())
        instance->LaunchGlobal();
}

void ProcessInterface::Cancel()
{
    ImageWindow::TerminateDynamicSession(!IsKeyPressed(/*key=*/0x25, /*modifiers=*/0x6D));
}

bool ProcessInterface::BrowseDocumentation() const
{
    const MetaProcess* process = Process();
    // Evaluated left to right, so a null process is never dereferenced and browsing is tried only
    // where it is offered.
    return process != nullptr && process->CanBrowseDocumentation() && process->BrowseDocumentation();
}

bool ProcessInterface::Launch(const MetaProcess&, const ProcessImplementation*, bool& dynamic, unsigned&)
{
    dynamic = false;
    return true;
}

// A derived class that overrides the virtual `Launch` hides this overload unless it adds a
// using-declaration.
bool ProcessInterface::Launch(unsigned flags)
{
    return API->Global.LaunchProcessInterface(this, flags);
}

bool ProcessInterface::ValidateProcess(const ProcessImplementation&, String& whyNot) const
{
    // Clears any text left from an earlier call, so that it can't pass for the reason of this
    // refusal.
    whyNot.Clear();
    return false;
}

void ProcessInterface::SaveGeometry() const
{
    const Point position = Position();
    const Rect client = ClientRect();
    const IsoString key = GeometryKey(*this);
    // The four writes are separate: if one raises, those before it stay stored.
    Settings::Write(key + "Left", position.x);
    Settings::Write(key + "Top", position.y);
    Settings::Write(key + "Width", client.Width());
    Settings::Write(key + "Height", client.Height());
}

bool ProcessInterface::RestoreGeometry()
{
    const Point position = Position();
    const Rect client = ClientRect();
    const IsoString key = GeometryKey(*this);
    Point stored;
    int width = 0, height = 0;
    // Everything is read into locals first, so a missing key returns before the window is touched.
    if (!Settings::Read(key + "Left", stored.x) || !Settings::Read(key + "Top", stored.y) ||
        !Settings::Read(key + "Width", width) || !Settings::Read(key + "Height", height))
        return false;

    const bool newWidth = width != client.Width() && IsResizable(*this, &Point::x);
    const bool newHeight = height != client.Height() && IsResizable(*this, &Point::y);
    // With a client area of 400 x 300, a stored 500 x 350 and a fixed width, this calls
    // `Resize(400, 350)`.
    if (newWidth || newHeight)
        Resize(newWidth ? width : client.Width(), newHeight ? height : client.Height());
    if (stored != position)
        Move(stored.x, stored.y);
    return true;
}

void ProcessInterface::SetDefaultPosition()
{
    const int x = OrvalisSettings::GlobalInteger("Workspace/PrimaryScreenCenterX");
    const int y = OrvalisSettings::GlobalInteger("Workspace/PrimaryScreenCenterY");
    const Rect client = ClientRect();
    // For a centre of (960, 540) and a client area of 401 x 300 the window goes to (760, 390).
    // Call it once the size is final, since a later resize does not centre again.
    Move(x - client.Width() / 2, y - client.Height() / 2);
}

void ProcessInterface::SaveIfLaunched() const
{
    // A panel that was never launched has not loaded its settings, so saving would replace the
    // stored ones with initial values.
    if (launchCount == 0)
        return;
    if (autoSaveGeometry)
        SaveGeometry();
    SaveSettings();
}

void ProcessInterface::BroadcastImageUpdated(const View& view)
{
    API->Global.BroadcastImageUpdated(view.Handle(), nullptr);
}

void ProcessInterface::ProcessEvents()
{
    if (Module != nullptr)
        MetaModule::ProcessEvents();
}

} // namespace ovl
