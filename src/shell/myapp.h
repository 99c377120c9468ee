// The application object: start-up, quit, the application-level menu commands and the state
// shared between windows.
#pragma once

#include "settings/appproperties.h"

#include <QObject>

class MyApp : public QObject, public MyAppProperties {
    Q_OBJECT
public:
    // Builds the shared menu bar and binds every application command to its item name.
    MyApp();
    ~MyApp() override;

    // The Open event, once the event loop runs: loads the shared data, reads the preferences,
    // refreshes the menus, starts the update check and shows the launcher.
    void Event_Open();
    // The first steps of the Open event: the preferred-value series loaded from its file, the
    // last row of the cable table.
    void LoadSharedData();
    // The Close event, raised once when the application quits: writes the preferences.
    void Event_Close();
    // The enabling rule for the items whose automatic enabling is off.
    void Event_EnableMenuItems();

    // Preferences file and update check.
    void ReadPrefs();
    void WritePrefs();
    void CheckForTheLatestVersion();

    // Menu commands that do more than show a window.
    bool _FileClose_Action();
    bool _FilePageSetup_Action();
    bool _AppleGoToOstrelWebsite_Action();
    bool _HelpOpenHelp_Action();

private:
    void addMenuHandlers();
};
