#include "testapp.h"

#include "settings/versioncheck.h"
#include "shell/myapp.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace testapp {

RecordingServices& recorder()
{
    static RecordingServices services;
    return services;
}

MyApp& start()
{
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
    for (const QListWidget* list : window->findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
    for (const QTableWidget* table : window->findChildren<QTableWidget*>())
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* item = table->item(row, column))
                    texts << item->text();
    for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>())
        for (int row = 0; row < tree->topLevelItemCount(); ++row)
            for (int column = 0; column < tree->columnCount(); ++column)
                texts << tree->topLevelItem(row)->text(column);
    return texts;
}

} // namespace testapp
