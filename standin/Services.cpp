/*
 * Registers the host's services in dependency order. Constructors may fetch another service with
 * `Get`, so a new service belongs below whatever its constructor looks up.
 */
#include "standin/Console.h"
#include "standin/ConversionTables.h"
#include "standin/Globals.h"
#include "standin/Host.h"
#include "standin/Interfaces.h"
#include "standin/MessageBoxes.h"
#include "standin/Modules.h"
#include "standin/Numerical.h"
#include "standin/Painting.h"
#include "standin/Processes.h"
#include "standin/Settings.h"
#include "standin/SharedImages.h"
#include "standin/Threads.h"
#include "standin/ViewLists.h"
#include "standin/Widgets.h"
#include "standin/Windows.h"

namespace standin {

// A service may use those before it.
void Host::AddServices()
{
    Add<Threads>();
    Add<Modules>();
    Add<Console>();
    Add<MessageBoxes>();
    // Its functions keep a reference to Modules, which must therefore be added already.
    Add<Settings>();
    Add<Globals>();
    Add<ConversionTables>();
    Add<Numerical>();
    Add<Heap>();
    // The constructor fetches Heap, so the two lines cannot be swapped.
    Add<SharedImages>();
    Add<Bitmaps>();
    Add<Fonts>();
    Add<Controls>();
    Add<Widgets>();
    Add<Painting>();
    Add<Windows>();
    Add<Processes>();
    Add<Interfaces>();
    Add<ViewLists>();
}

} // namespace standin
