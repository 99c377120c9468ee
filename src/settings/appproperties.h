// What the application object keeps for the windows while the program runs. MyApp, the
// application object of the shell, is the one object of this kind; windows reach it through
// App() and never see the shell.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class ResistorClass;

class MyAppProperties {
public:
    MyAppProperties(const MyAppProperties&) = delete;
    MyAppProperties& operator=(const MyAppProperties&) = delete;

    qint64 maxCableNum = 0;             // last row of the cable table, set when the application opens
    qint64 lastUpdateCheckVersion = 0;  // the version the user chose to skip, its digits as one number
    bool noUpdateCheck = false;         // true: no update check at start-up
    QString pageSetupSettings;          // the last confirmed page setup, for this run only
    std::optional<QPageLayout> pageSetup;
    std::unique_ptr<ResistorClass> resistorData;  // the preferred-value series, loaded when the application opens

protected:
    // The application object registers itself for its lifetime.
    MyAppProperties();
    ~MyAppProperties();
};

// The application object's properties; null before it is created and after it is destroyed.
MyAppProperties* App();
