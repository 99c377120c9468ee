// Every window shows its fixed texts and its results whole: at open, after each of its
// calculate buttons, for each pop-up row and for typed values that give long numbers, on every
// page of its tab panels. A text field's text, a one-line label, a button caption, a check-box
// or radio-button caption, a list heading and every list cell must fit in its box; no two
// labels' drawn texts may overlap, and a label's number ends a word gap before the next text on
// its line. A face wider than the one the layouts were drawn for fails here.
#include "arithmetic/numtext.h"
#include "platform/listbox.h"
#include "platform/numberfit.h"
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
#include <QStyleOptionFrame>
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
QRect drawnText(const TextLabel* label, const QWidget* window)
{
    const QFontMetrics metrics(label->font());
    const QSize size(metrics.horizontalAdvance(label->shownText()), metrics.ascent() + metrics.descent());
    const QRect box = label->contentsRect();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, box)
        .translated(label->mapTo(window, QPoint(0, 0)));
}

QRect labelBox(const TextLabel* label, const QWidget* window)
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

// The width in which a line edit draws its text: the style's contents rectangle less the text
// margins and the 2 pixels the line edit keeps at either side.
int fieldTextArea(const QLineEdit* field)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.rect = field->contentsRect();
    frame.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field) : 0;
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
    return contents.width() - field->textMargins().left() - field->textMargins().right() - 4;
}

// A list cell's text that its place cannot hold.
QStringList cutListCells(const ListBox* list)
{
    QStringList faults;
    for (int row = 0; row < list->rowCount(); ++row) {
        for (int column = 0; column < list->columnCount(); ++column) {
            const ListBox::ShownCell shown = list->shownCell(row, column);
            const qreal needed = QFontMetricsF(list->font()).horizontalAdvance(shown.text);
            if (needed > list->textRoom(shown.place))
                faults << QStringLiteral("cell %1,%2 of %3 \"%4\" needs %5 pixels in %6")
                              .arg(row)
                              .arg(column)
                              .arg(where(list), shown.text)
                              .arg(needed)
                              .arg(list->textRoom(shown.place));
        }
    }
    return faults;
}

bool isNumber(const QString& text)
{
    const std::optional<numtext::NumberAndUnit> number = numtext::numberAndUnit(text);
    return number && number->unit.isEmpty();
}

// What the user cannot read among the window's controls as they stand, one line per fault.
QStringList illegibleTexts(const CalcWindow* window)
{
    QStringList faults;
    QList<const TextLabel*> labels;
    for (const ControlEntry& control : window->controls()) {
        const auto* widget = qobject_cast<const QWidget*>(control.object);
        if (!widget || !widget->isVisible())
            continue;
        if (const auto* label = qobject_cast<const TextLabel*>(widget)) {
            if (label->text().isEmpty() || label->text().contains(u'\n'))
                continue;
            labels << label;
            const QRect text = drawnText(label, window);
            if (!labelBox(label, window).contains(text))
                faults << QStringLiteral("label %1 \"%2\" needs %3 x %4 pixels in %5 x %6")
                              .arg(where(label), label->shownText())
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
        } else if (const auto* field = qobject_cast<const TextField*>(widget)) {
            const qreal needed = QFontMetricsF(field->font()).horizontalAdvance(field->shownText());
            if (needed > fieldTextArea(field))
                faults << QStringLiteral("field %1 \"%2\" needs %3 pixels in %4")
                              .arg(where(field), field->shownText())
                              .arg(needed)
                              .arg(fieldTextArea(field));
        } else if (const auto* list = qobject_cast<const ListBox*>(widget)) {
            faults << cutListCells(list);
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
                              .arg(where(labels[i]), labels[i]->shownText(), where(labels[j]), labels[j]->shownText());
    // A number and the text after it on its line read as one phrase without a clear gap.
    for (const TextLabel* number : labels) {
        if (!isNumber(number->text()))
            continue;
        const QRect text = drawnText(number, window);
        for (const TextLabel* next : labels) {
            const QRect nextText = drawnText(next, window);
            const int gap = nextText.left() - text.right() - 1;
            if (next != number && nextText.top() < text.bottom() && nextText.bottom() > text.top()
                && nextText.left() > text.left() && gap < wordGap(number->font()))
                faults << QStringLiteral("number %1 \"%2\" ends %3 pixels before %4 \"%5\"")
                              .arg(where(number), number->shownText())
                              .arg(gap)
                              .arg(where(next), next->shownText());
        }
    }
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

    // Typed values and units whose results have many digits or an exponent: every number shows
    // whole, its exponent included.
    void typedValuesShowWhole_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QStringList>("entries");  // "control=text" for a field, "pop-up=row text"
        QTest::newRow("filter inductors in H at 30 MHz")
            << "FilterWindow" << QStringList{"PopupInductorsMode=H", "EditCutoff=30", "PopupFreqMode=MHz", "EditOrder=5"};
        QTest::newRow("filter capacitors in uF, inductors in mH")
            << "FilterWindow" << QStringList{"PopupCapacitorsMode=uF", "PopupInductorsMode=mH"};
        QTest::newRow("filter capacitors in F") << "FilterWindow" << QStringList{"PopupCapacitorsMode=F"};
        for (const char* pad : {"PiAttenuator", "TeeAttenuatorWindow"})
            QTest::addRow("%s in M ohm", pad)
                << pad << QStringList{"PopupRaM=M ohm", "PopupRbM=M ohm", "PopupRcM=M ohm"};
        QTest::newRow("555 long frequency")
            << "Timer555Window" << QStringList{"EditFieldR1=3300", "EditFieldR2=4700", "EditFieldC=470"};
        QTest::newRow("long Yagi in inches") << "LongYagiWindow" << QStringList{"PopupUnits=inch"};
        QTest::newRow("long Yagi length in inches")
            << "LongYagiWindow" << QStringList{"PopupInputType=Length:", "EditInput=1000", "PopupUnits=inch"};
        QTest::newRow("log-periodic odd band") << "LogPeriodicWindow" << QStringList{"LowFreqField=3", "HighFreqField=7"};
    }
    void typedValuesShowWhole()
    {
        QFETCH(QString, windowClass);
        QFETCH(QStringList, entries);
        showWindow(windowClass);
        CalcWindow* window = WindowRegistry::instance().findOpen(windowClass);
        for (const QString& entry : entries) {
            const QString name = entry.section(u'=', 0, 0);
            const QString text = entry.section(u'=', 1);
            if (auto* popup = qobject_cast<QComboBox*>(window->control(name))) {
                QVERIFY2(popup->findText(text) >= 0, qPrintable(entry));
                popup->setCurrentIndex(popup->findText(text));
            } else {
                window->write(name, text);
            }
        }
        for (const QString& button : kCalculateButtons.value(windowClass))
            window->button(button)->click();
        const QStringList faults = illegibleTextsOnEveryPage(window);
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
        QTest::newRow("555 frequency") << "Timer555Window" << "PushButton1" << "EditFieldFreq" << -1 << "0.1160541586";
        QTest::newRow("zener resistor watts") << "ZenerWindow" << "PushButton1" << "EditResistorWatts" << -1 << "0.5785714286";
        QTest::newRow("zener diode watts") << "ZenerWindow" << "PushButton1" << "EditDiodeWatts" << -1 << "0.3214285714";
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
