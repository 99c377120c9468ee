// Every window class of the suite that is built, by class name. The launcher, the menus and
// the tests reach windows only through this list.
#include "launcher/StartWindow.h"
#include "platform/windowregistry.h"

namespace {

const WindowClass kWindowClasses[] = {
    {"StartWindow", &createWindow<StartWindow>},
};

} // namespace

std::span<const WindowClass> windowClasses() { return kWindowClasses; }
