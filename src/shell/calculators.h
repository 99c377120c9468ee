// The one table of the suite's windows: for each, its window class, its item in the menus and
// its button on the launcher. The launcher, the Antennas and Tools menus, their commands and
// enabling, and the window registry are all made from it.
#pragma once

#include "platform/windowregistry.h"
#include "shell/StartWindow.h"

#include <span>
#include <vector>

// The menu that holds a window's item. File items take their place and caption from the File
// menu's own list; Antennas and Tools items stand in table order with the table's caption.
enum class MenuPlace { None, File, Antennas, Tools };

struct MenuCommand {
    MenuPlace menu;
    const char* item;     // the item's name; nullptr without an item
    const char* caption;  // Antennas and Tools items
    bool autoEnable;      // false: the application's enabling rule enables it
    bool result;          // what the command reports when it has shown the window
};

struct WindowRow {
    WindowClass window;
    MenuCommand command;
    LauncherButton button;
};

// Every window of the suite, the menu items in menu order.
std::span<const WindowRow> windowTable();

// The classes of the table, for the window registry.
std::vector<WindowClass> windowClasses();
