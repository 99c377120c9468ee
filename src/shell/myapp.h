// The application object: start-up, quit, the application-level menu commands and the state
// shared between windows.
#pragma once

#include <QObject>
#include <QPageLayout>
#include <QString>
#include <optional>

class MyApp : public QObject {
    Q_OBJECT
public:
    // Builds the shared menu bar and binds every application command to its item name.
    MyApp();
    ~MyApp() override;

    // The Open event, once the event loop runs: loads the shared data, reads the preferences,
    // refreshes the menus, starts the update check and shows the launcher.
    void Event_Open();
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

    qint64 maxCableNum = 0;             // last row of the cable table, set when the application opens
    qint64 lastUpdateCheckVersion = 0;  // the version the user chose to skip, its digits as one number
    bool noUpdateCheck = false;         // true: no update check at start-up
    QString pageSetupSettings;          // the last confirmed page setup, for this run only
    std::optional<QPageLayout> pageSetup;

private:
    void addMenuHandlers();
};

// The application object; null before it is created and after it is destroyed.
MyApp* App();

// The address of the product web page, or an empty URL when no web host is configured.
QString productPageUrl();
