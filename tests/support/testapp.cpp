/*
 * Holds the test state shared by the whole process: one recorder and one application object,
 * created on first use with the recorder first. Helpers close every window, add one data row per
 * window class and gather the texts a window shows.
 */
#include "testapp.h"

#include "settings/versioncheck.h"
#include "platform/listbox.h"
#include "shell/myapp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

namespace testapp {

RecordingServices& recorder()
{
    // A function-local static, built on the first call and kept until exit. Its constructor
    // installs it in place of the services.
    static RecordingServices services;
    return services;
}

MyApp& start()
{
    // Runs once. Test mode and the cleared server are set before MyApp exists, and recorder() is
    // called first so that the application starts with the recorder installed.
    static MyApp* app = [] {
        QStandardPaths::setTestModeEnabled(true);
        updateCheckConfig().versionServer.clear();  // no test contacts a configured server
        recorder();
        auto* created = new MyApp();
        created->LoadSharedData();
        return created;
    }();
    return *app;
}

void closeAllWindows()
{
    for (CalcWindow* window : WindowRegistry::instance().openWindows())
        window->close();
    // Dispatches pending deferred deletions now, so windows deleted through deleteLater are gone
    // before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void addWindowClassRows()
{
    QTest::addColumn<QString>("windowClass");
    for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses())
        QTest::newRow(windowClass.name) << QString::fromLatin1(windowClass.name);
}

QStringList visibleTexts(const QWidget* window, const QString& typed)
{
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    // A null typed keeps every field. Otherwise a field holding exactly typed is skipped, so an
    // empty typed drops every empty field.
    for (const QLineEdit* field : window->findChildren<QLineEdit*>())
        if (typed.isNull() || field->text() != typed)
            texts << field->text();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : window->findChildren<QGroupBox*>())
        texts << box->title();
    for (const QComboBox* popup : window->findChildren<QComboBox*>())
        for (int row = 0; row < popup->count(); ++row)
            texts << popup->itemText(row);
    for (const ListBox* list : window->findChildren<ListBox*>())
        for (int row = 0; row < list->rowCount(); ++row)
            for (int column = 0; column < list->columnCount(); ++column)
                texts << list->cell(row, column);
    return texts;
}

} // namespace testapp
