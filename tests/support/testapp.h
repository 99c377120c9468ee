// What window tests share: one application object per test program, a recorder in place of
// the desktop services, and helpers to reach and close windows.
#pragma once

#include "platform/calcwindow.h"
#include "platform/windowregistry.h"
#include "recordingservices.h"

#include <QStringList>

class MyApp;

namespace testapp {

// Creates the application object (once) with the settings in QStandardPaths' test mode, no
// version server and a fresh recorder installed; the resistor series and maxCableNum are set as
// the Open event sets them.
// No window is opened.
MyApp& start();
RecordingServices& recorder();

// Closes every open window and lets Qt delete them.
void closeAllWindows();

// The open window of a class, built if needed, as the menus and the launcher reach it.
template <class W>
W* open()
{
    showWindow(QString::fromLatin1(W::staticMetaObject.className()));
    return static_cast<W*>(WindowRegistry::instance().findOpen(QString::fromLatin1(W::staticMetaObject.className())));
}

// Test data: a column "windowClass" with one row per window class that is built.
void addWindowClassRows();

// Every text a user can read in the window: labels, fields, buttons, pop-up rows, list rows.
// Fields that hold exactly `typed` (what the user typed into them) are left out.
QStringList visibleTexts(const QWidget* window, const QString& typed = QString());

} // namespace testapp
