// Every window shows its fixed texts and its results whole: at open, and after each of its
// calculate buttons with the opening inputs, on every page of its tab panels. A one-line label,
// a button caption, a check-box or radio-button caption and a list heading must fit in its box,
// and no two labels' drawn texts may overlap. A face wider than the one the layouts were drawn
// for fails here.
#include "platform/listbox.h"
#include "platform/tabpanel.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest>

namespace {

// The buttons that compute, window by window; windows that compute as the user types have none.
const QMap<QString, QStringList> kCalculateButtons = {
    {"HelixWindow", {"PushButton1"}},
    {"LogPeriodicWindow", {"CalcButton"}},
    {"CubicQuadWindow", {"CalcButton"}},
    {"YagiWindow", {"CalcButton"}},
    {"LongYagiWindow", {"PushButtonCalc"}},
    {"Timer555Window", {"PushButton1"}},
    {"GammaMatchWindow", {"PushButton1"}},
    {"FilterWindow", {"PushButton1"}},
    {"ImpedanceWindow", {"CalcL", "CalcC"}},
    {"InductanceWindow", {"CalcL", "CalcTurns", "CalcLength", "CalcDiameter"}},
    {"LNetworkWindow", {"PushButton1"}},
    {"LCCalcWindow", {"CalcLButton", "CalcCButton", "CalcFButton"}},
    {"PiNetworkWindow", {"PushButton1"}},
    {"PiAttenuator", {"PushButton1"}},
    {"TeeAttenuatorWindow", {"PushButton1"}},
    {"ResistorCalc", {"PushButton1", "PushButton2", "PushButton3"}},
    {"SkinDepthWIndow", {"PushButton1"}},
    {"ZenerWindow", {"PushButton1"}},
    {"ThermalNoiseWindow", {"PushButton1"}},
    {"WireInductanceWindow", {"CalcL"}},
};

QString where(const QWidget* control)
{
    const QString index = control->property("Index").isValid()
        ? QStringLiteral("(%1)").arg(control->property("Index").toInt())
        : QString();
    return control->objectName() + index;
}

// Where a label draws its text, in window coordinates.
QRect drawnText(const QLabel* label, const QWidget* window)
{
    const QFontMetrics metrics(label->font());
    const QSize size(metrics.horizontalAdvance(label->text()), metrics.ascent() + metrics.descent());
    const QRect box = label->contentsRect();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, box)
        .translated(label->mapTo(window, QPoint(0, 0)));
}

QRect labelBox(const QLabel* label, const QWidget* window)
{
    return label->contentsRect().translated(label->mapTo(window, QPoint(0, 0)));
}

// The part of a button that its caption may use, by the style in force.
QRect captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    return button->style()->subElementRect(element, &option, button);
}

// What the user cannot read among the window's controls as they stand, one line per fault.
QStringList illegibleTexts(const CalcWindow* window)
{
    QStringList faults;
    QList<const QLabel*> labels;
    for (const ControlEntry& control : window->controls()) {
        const auto* widget = qobject_cast<const QWidget*>(control.object);
        if (!widget || !widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            if (label->text().isEmpty() || label->text().contains(u'\n'))
                continue;
            labels << label;
            const QRect text = drawnText(label, window);
            if (!labelBox(label, window).contains(text))
                faults << QStringLiteral("label %1 \"%2\" needs %3 x %4 pixels in %5 x %6")
                              .arg(where(label), label->text())
                              .arg(text.width())
                              .arg(text.height())
                              .arg(label->contentsRect().width())
                              .arg(label->contentsRect().height());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            const int room = captionRoom(button).width();
            if (needed > room)
                faults << QStringLiteral("button %1 \"%2\" needs %3 pixels in %4")
                              .arg(where(button), button->text())
                              .arg(needed)
                              .arg(room);
        } else if (const auto* list = qobject_cast<const ListBox*>(widget)) {
            const QHeaderView* header = list->header();
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int column = 0; column < list->columnCount(); ++column) {
                const int needed = header->fontMetrics().horizontalAdvance(list->heading(column)) + margin;
                const int room = header->sectionSize(column);
                if (needed > room)
                    faults << QStringLiteral("heading %1 of %2 \"%3\" needs %4 pixels in %5")
                                  .arg(column)
                                  .arg(where(list), list->heading(column))
                                  .arg(needed)
                                  .arg(room);
            }
        }
    }
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype j = i + 1; j < labels.size(); ++j)
            if (drawnText(labels[i], window).intersects(drawnText(labels[j], window)))
                faults << QStringLiteral("labels %1 \"%2\" and %3 \"%4\" overlap")
                              .arg(where(labels[i]), labels[i]->text(), where(labels[j]), labels[j]->text());
    return faults;
}

// The faults on every page of the window's tab panels (or of the window, without one).
QStringList illegibleTextsOnEveryPage(CalcWindow* window)
{
    const QList<TabPanel*> panels = window->findChildren<TabPanel*>();
    if (panels.isEmpty())
        return illegibleTexts(window);
    QStringList faults;
    for (TabPanel* panel : panels) {
        const int front = panel->currentPage();
        for (int page = 0; page < panel->pageCount(); ++page) {
            panel->setCurrentPage(page);
            for (const QString& fault : illegibleTexts(window))
                faults << QStringLiteral("page %1: %2").arg(page).arg(fault);
        }
        panel->setCurrentPage(front);
    }
    faults.removeDuplicates();
    return faults;
}

} // namespace

class TestLegibleTexts : public WindowTest {
    Q_OBJECT
private slots:

    void everyTextIsWhole_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("calculateButton");
        for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses()) {
            const QString name = QString::fromLatin1(windowClass.name);
            QTest::addRow("%s at open", windowClass.name) << name << QString();
            for (const QString& button : kCalculateButtons.value(name))
                QTest::addRow("%s after %s", windowClass.name, qPrintable(button)) << name << button;
        }
    }
    void everyTextIsWhole()
    {
        QFETCH(QString, windowClass);
        QFETCH(QString, calculateButton);
        showWindow(windowClass);
        CalcWindow* window = WindowRegistry::instance().findOpen(windowClass);
        QVERIFY(window);
        if (!calculateButton.isEmpty())
            window->button(calculateButton)->click();
        const QStringList faults = illegibleTextsOnEveryPage(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Each row of each pop-up menu, chosen alone from the opening inputs, then every calculate
    // button: the designs and units that the opening inputs do not show (the Yagi's element
    // counts, the long Yagi's boom kinds, the filter's types) fit too.
    void everyChoiceIsWhole_data()
    {
        QTest::addColumn<QString>("windowClass");
        for (const WindowClass& windowClass : WindowRegistry::instance().windowClasses())
            QTest::addRow("%s", windowClass.name) << QString::fromLatin1(windowClass.name);
    }
    void everyChoiceIsWhole()
    {
        QFETCH(QString, windowClass);
        showWindow(windowClass);
        QStringList popups;
        for (const ControlEntry& control : WindowRegistry::instance().findOpen(windowClass)->controls())
            if (control.kind == ControlKind::PopupMenu)
                popups << QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        QStringList faults;
        for (const QString& popup : popups) {
            const int rows = WindowRegistry::instance().findOpen(windowClass)->popup(popup)->count();
            for (int row = 0; row < rows; ++row) {
                testapp::closeAllWindows();
                showWindow(windowClass);
                CalcWindow* window = WindowRegistry::instance().findOpen(windowClass);
                window->popup(popup)->setCurrentIndex(row);
                for (const QString& button : kCalculateButtons.value(windowClass))
                    window->button(button)->click();
                for (const QString& fault : illegibleTextsOnEveryPage(window))
                    faults << QStringLiteral("%1 row %2: %3").arg(popup).arg(row).arg(fault);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Results are shown from their first digit, even where a wider face would not fit them in
    // their fields: these fields refuse every key, so the user could never scroll to it.
    void resultsShowTheirFirstDigit_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("calculateButton");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("start");
        QTest::newRow("555 frequency") << "Timer555Window" << "PushButton1" << "EditFieldFreq" << -1 << "0.116054159";
        QTest::newRow("zener resistor watts") << "ZenerWindow" << "PushButton1" << "EditResistorWatts" << -1 << "0.578571429";
        QTest::newRow("zener diode watts") << "ZenerWindow" << "PushButton1" << "EditDiodeWatts" << -1 << "0.321428571";
        QTest::newRow("filter L1") << "FilterWindow" << "PushButton1" << "EditInductors" << 0 << "4421.087433";
    }
    void resultsShowTheirFirstDigit()
    {
        QFETCH(QString, windowClass);
        QFETCH(QString, calculateButton);
        QFETCH(QString, fieldName);
        QFETCH(int, index);
        QFETCH(QString, start);
        showWindow(windowClass);
        CalcWindow* window = WindowRegistry::instance().findOpen(windowClass);
        window->button(calculateButton)->click();
        QLineEdit* field = window->field(fieldName, index);
        QVERIFY(field->text().startsWith(start));
        field->grab();  // lays out the text as it is painted
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < field->width() / 4);
    }

    // Every calculate button named above exists, so the table cannot silently check nothing.
    void calculateButtonsExist()
    {
        for (auto at = kCalculateButtons.begin(); at != kCalculateButtons.end(); ++at) {
            showWindow(at.key());
            CalcWindow* window = WindowRegistry::instance().findOpen(at.key());
            QVERIFY2(window, qPrintable(at.key()));
            for (const QString& button : at.value())
                QVERIFY2(window->hasControl(button), qPrintable(at.key() + u' ' + button));
        }
    }
};

QTEST_MAIN(TestLegibleTexts)
#include "tst_legibletexts.moc"
