#include "windowtest.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

QtMessageHandler forward = nullptr;

// What the offscreen platform says of every window it shows; nothing is wrong then.
bool isOffscreenNote(const QString& message)
{
    return message.startsWith(QLatin1String("This plugin does not support raise()"))
        || message.startsWith(QLatin1String("This plugin does not support propagateSizeHints()"));
}

void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && isOffscreenNote(message))
        return;
    forward(type, context, message);
}

} // namespace

void WindowTest::initTestCase()
{
    testapp::start();
    // Installed once the test logger runs, so that the rest goes on to it.
    if (!forward)
        forward = qInstallMessageHandler(dropOffscreenNotes);
}

void WindowTest::init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

void WindowTest::cleanup()
{
    testapp::closeAllWindows();
    testapp::recorder().reset();
}
