// The fixture of every test that opens windows: one application object for the program, a
// recorder in place of the desktop services, every window closed and the recorder reset after
// each test, and any Qt warning failing the test that raised it (a bad connection, a lost
// signal). The offscreen platform's own notes ("does not support raise()") are dropped so that
// real warnings stand out.
// A test class derives from it; one that needs more set-up calls these slots from its own.
#pragma once

#include "testapp.h"

#include <QObject>

class WindowTest : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();
};
