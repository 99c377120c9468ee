/*
 * Starts the application, creates MyApp, and calls its Event_Open once the event loop is running.
 */
#include "shell/myapp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Ostrel"));
    MyApp app;
    QTimer::singleShot(0, &app, &MyApp::Event_Open);
    return QApplication::exec();
}
