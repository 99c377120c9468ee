// Every window class of the suite that is built, by class name. The launcher, the menus and
// the tests reach windows only through this list.
#include "antennas/wire/DipoleWindow.h"
#include "antennas/wire/FatDipoleWindow.h"
#include "antennas/wire/JPoleWindow.h"
#include "antennas/wire/SuperJPoleWindow.h"
#include "antennas/wire/VerticalWindow.h"
#include "launcher/StartWindow.h"
#include "levels/DbCalcWindow.h"
#include "levels/PathLossWindow.h"
#include "levels/ThermalNoiseWindow.h"
#include "lines/CoaxLossWindow.h"
#include "lines/ParallelWireCalcWindow.h"
#include "lines/TransmisisonLineWindow.h"
#include "settings/AboutDialog.h"
#include "settings/PrefsWindow.h"
#include "shell/windowclasses.h"

namespace {

// Each row pairs a name string with the createWindow instantiation for the same class, so the
// string and the template argument must name the same window. A window class missing from this
// array cannot be reached through windowClasses().
const WindowClass kWindowClasses[] = {
    {"StartWindow", &createWindow<StartWindow>},
    {"DipoleWindow", &createWindow<DipoleWindow>},
    {"FatDipoleWindow", &createWindow<FatDipoleWindow>},
    {"VerticalWindow", &createWindow<VerticalWindow>},
    {"JPoleWindow", &createWindow<JPoleWindow>},
    {"SuperJPoleWindow", &createWindow<SuperJPoleWindow>},
    {"PrefsWindow", &createWindow<PrefsWindow>},
    {"AboutDialog", &createWindow<AboutDialog>},
    {"CoaxLossWindow", &createWindow<CoaxLossWindow>},
    {"ParallelWireCalcWindow", &createWindow<ParallelWireCalcWindow>},
    {"TransmisisonLineWindow", &createWindow<TransmisisonLineWindow>},
    {"PathLossWindow", &createWindow<PathLossWindow>},
    {"ThermalNoiseWindow", &createWindow<ThermalNoiseWindow>},
    {"DbCalcWindow", &createWindow<DbCalcWindow>},
};

} // namespace

// The span views the static array itself, so it stays valid for the whole run and its size is the
// array's row count, fourteen as listed. Adding a window needs only one new row above.
std::span<const WindowClass> windowClasses() { return kWindowClasses; }
