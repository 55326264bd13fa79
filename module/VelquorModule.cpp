#include "module/VelquorModule.h"

#include "host/EntryPoints.h"
#include "module/VelquorInterface.h"
#include "module/VelquorProcess.h"

// Each object is owned by its parent in the metadata tree, and the root lives as long as the library is loaded.
ovl::int32 InstallOrvalisModule(ovl::int32 mode)
{
    new ovl::VelquorModule;
    if (mode == 0) {
        new ovl::VelquorProcess;
        new ovl::VelquorInterface;
    }
    return 0;
}
