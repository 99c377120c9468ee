// The five wire antenna windows through their controls: worked examples (frequency typed,
// label texts shown), bad input, the state at opening and after reopening.
#include "arithmetic/numtext.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Dipole and fat dipole labels show this text for refused input. The vertical and J-pole rows
// expect an empty string instead.
const QString kUndefined = QStringLiteral("Undefined");

// The dipole windows' metres text: the uncut length.
QString metres(double m) { return numtext::numberToText(m) + QStringLiteral(" meters"); }

// A line of the J-pole windows: prefix, metres cut to mm as shown, two blanks, feet and inches.
QString jLine(const char* prefix, double metresShown, const char* feetInches)
{
    // The metres go through numtext::numberToText, so the expected text follows that function's
    // formatting. Two blanks then precede the feet and inches; verticalLine uses three.
    return QString::fromLatin1(prefix) + numtext::numberToText(metresShown) + QStringLiteral(" meters.  ")
        + QString::fromLatin1(feetInches);
}

// Builds the vertical window's single note label: the metres shown, three blanks, then feet and
// inches.
QString verticalLine(double metresShown, const char* feetInches)
{
    return QStringLiteral("All elements are ") + numtext::numberToText(metresShown) + QStringLiteral(" meters.   ")
        + QString::fromLatin1(feetInches);
}

// Used by every row that expects all result labels to show the same text, such as kUndefined or an
// empty string.
QStringList repeated(const QString& text, int count) { return QStringList(count, text); }

// Object names looked up through CalcWindow::label. labelTexts keeps this order, so each list must
// line up one to one with its expected texts.
const QStringList kDipoleLabels{"FeetText", "MetersText"};
const QStringList kFatDipoleLabels{"FeetText", "MetersText", "SpacingFeetText", "SpacingMetersText"};
const QStringList kVerticalLabels{"NoteText"};
const QStringList kJPoleLabels{"Length1Text", "Length2Text", "SpacingText", "FeedText"};
// Seven names, matching the seven texts of every super J-pole row.
const QStringList kSuperJPoleLabels{"Length1Text", "Length2Text", "Length3Text", "SpacingText",
                                    "FeedText", "PhasingSpacingtext", "PhasingText"};

// What each window shows when it opens.
const QStringList kDipoleAt21{"11 feet, 1.57 inches", metres(3.392857142857143)};
// Across the rows the fat dipole gives 134.874 / f metres for the length and 3.429 / f for the
// spacing. At 21 MHz that is 6.42257 m and 0.16329 m, shown unrounded.
const QStringList kFatDipoleAt21{"21 feet, 0.85 inches", metres(6.422571428571429), "0 feet, 6.42 inches",
                                 metres(0.16328571428571428)};
// 75 / 145 = 0.51724 m is cut to 0.517, but the feet come from the uncut length: 20.364 inches, so
// 1 foot and 8.36 inches. The cut 0.517 m would give 8.35.
const QStringList kVerticalAt145{verticalLine(0.517, "1 feet, 8.36 inches")};
// The 1 MHz row puts the four J-pole lengths at about 204.075, 68.025, 13.06 and 10.339 m divided
// by the frequency. At 145 MHz that gives 1.40741, 0.46914, 0.09007 and 0.07130 m, each cut to
// whole millimetres.
const QStringList kJPoleAt145{jLine("", 1.407, "4 feet, 7.4 inches"), jLine("", 0.469, "1 feet, 6.46 inches"),
                              jLine("Spacing: ", 0.09, "0 feet, 3.54 inches"),
                              jLine("Feed: ", 0.071, "0 feet, 2.8 inches")};
const QStringList kSuperJPoleAt145{
    jLine("", 0.938, "3 feet, 0.93 inches"),          jLine("", 1.407, "4 feet, 7.4 inches"),
    jLine("", 0.469, "1 feet, 6.46 inches"),          jLine("Spacing: ", 0.031, "0 feet, 1.25 inches"),
    jLine("Feed: ", 0.071, "0 feet, 2.8 inches"),     jLine("Spacing: ", 0.028, "0 feet, 1.1 inches"),
    jLine("Phasing: ", 0.469, "1 feet, 6.46 inches"),
};

// Shows the window through showWindow and returns the registry's open instance, or nullptr if none
// is open. While one is open, asking again returns that same window, as openAndReopen checks.
CalcWindow* openWindow(const QString& className)
{
    showWindow(className);
    return WindowRegistry::instance().findOpen(className);
}

// Reads each named label's current text, in the order of names.
QStringList labelTexts(const CalcWindow* window, const QStringList& names)
{
    QStringList texts;
    for (const QString& name : names)
        texts << window->label(name)->text();
    return texts;
}

// The two columns shared by the four result tests: the text typed into FreqField and the expected
// label texts.
void addColumns()
{
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QStringList>("texts");
}

// Rows that every window rejects, with the texts its result labels then show.
void addBadInputRows(const QStringList& shown)
{
    // Covers an empty field, letters, zero and a negative number. The row name quotes the typed
    // text.
    for (const char* text : {"", "abc", "0", "-7"})
        QTest::addRow("bad input \"%s\"", text) << QString::fromLatin1(text) << shown;
}

// Types the row's frequency into the window just opened and compares its result labels.
void checkResults(const QString& className, const QStringList& labels)
{
    QFETCH(QString, frequency);
    QFETCH(QStringList, texts);
    CalcWindow* window = openWindow(className);
    // Setting the text alone must recompute the results. The labels are compared straight after,
    // with no button press or event loop in between.
    window->field(QStringLiteral("FreqField"))->setText(frequency);
    // The field must keep the text exactly as typed, refusing nothing itself; only the labels
    // react to bad input.
    QCOMPARE(window->field(QStringLiteral("FreqField"))->text(), frequency);
    QCOMPARE(labelTexts(window, labels), texts);
}

} // namespace

class TestWireWindows : public WindowTest {
    Q_OBJECT
private slots:

    void design_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("dipole") << "DipoleWindow" << "Dipole Antenna" << QSize(400, 200) << false;
        QTest::newRow("fat dipole") << "FatDipoleWindow" << "Fat Dipole" << QSize(406, 257) << false;
        QTest::newRow("vertical") << "VerticalWindow" << "Vertical Antenna" << QSize(550, 410) << false;
        QTest::newRow("j-pole") << "JPoleWindow" << "J Pole Antenna" << QSize(600, 400) << false;
        QTest::newRow("super j-pole") << "SuperJPoleWindow" << "Super J Pole Antenna" << QSize(600, 400) << true;
    }

    void design()
    {
        QFETCH(QString, className);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, resizable);
        CalcWindow* window = openWindow(className);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
        // The expected size is compared with the central widget's size, not the whole window's.
        QCOMPARE(window->centralWidget()->size(), size);
        // A fixed-size window has equal minimum and maximum sizes. Only the super J-pole row
        // expects them to differ.
        QCOMPARE(window->minimumSize() != window->maximumSize(), resizable);
        QVERIFY(window->menuBar());
    }

    void dipole_data()
    {
        addColumns();
        // Across these rows the dipole's metres are 71.25 / f: 71.25 / 21 = 3.39286 m. Inches are
        // cut, not rounded, to two decimals: at 7.1 MHz, 10.03521 m is 395.088 inches, or 32 feet
        // and 11.088 inches, shown as 11.08.
        QTest::newRow("21 MHz") << "21" << kDipoleAt21;
        QTest::newRow("14 MHz") << "14" << QStringList{"16 feet, 8.36 inches", metres(5.0892857142857135)};
        QTest::newRow("146 MHz, one foot") << "146" << QStringList{"1 feet, 7.21 inches", metres(0.488013698630137)};
        QTest::newRow("7.1 MHz") << "7.1" << QStringList{"32 feet, 11.08 inches", metres(10.035211267605634)};
        QTest::newRow("0.0011 MHz, just above the limit")
            << "0.0011" << QStringList{"212508 feet, 11.38 inches", metres(64772.727272727265)};
        // 0.001 MHz is refused while 0.0011 is computed, so the lowest accepted frequency lies
        // strictly above 0.001.
        QTest::newRow("0.001 MHz, the limit itself") << "0.001" << repeated(kUndefined, 2);
        addBadInputRows(repeated(kUndefined, 2));
    }
    void dipole() { checkResults(QStringLiteral("DipoleWindow"), kDipoleLabels); }

    void fatDipole_data()
    {
        addColumns();
        QTest::newRow("21 MHz") << "21" << kFatDipoleAt21;
        QTest::newRow("1 MHz") << "1"
                               << QStringList{"442 feet, 6 inches", metres(134.874), "11 feet, 3 inches", metres(3.429)};
        QTest::newRow("14 MHz, spacing under a foot")
            << "14" << QStringList{"31 feet, 7.28 inches", metres(9.633857142857142), "0 feet, 9.64 inches",
                                   metres(0.2449285714285714)};
        QTest::newRow("7.1 MHz") << "7.1"
                                 << QStringList{"62 feet, 3.88 inches", metres(18.996338028169014),
                                                "1 feet, 7.01 inches", metres(0.48295774647887324)};
        QTest::newRow("0.0011 MHz, just above the limit")
            << "0.0011" << QStringList{"402272 feet, 8.75 inches", metres(122612.72727272726),
                                       "10227 feet, 3.27 inches", metres(3117.272727272727)};
        QTest::newRow("0.001 MHz, the limit itself") << "0.001" << repeated(kUndefined, 4);
        addBadInputRows(repeated(kUndefined, 4));
    }
    void fatDipole() { checkResults(QStringLiteral("FatDipoleWindow"), kFatDipoleLabels); }

    void vertical_data()
    {
        addColumns();
        QTest::newRow("145 MHz") << "145" << kVerticalAt145;
        QTest::newRow("14 MHz") << "14" << QStringList{verticalLine(5.357, "17 feet, 6.91 inches")};
        // 75 / 28.4 = 2.64085 m is shown as 2.64. The 103.97 inches behind the feet text come from
        // 2.64085; the cut 2.64 m would give 7.93 inches.
        QTest::newRow("28.4 MHz, metres floored, feet from the uncut length")
            << "28.4" << QStringList{verticalLine(2.64, "8 feet, 7.97 inches")};
        // 75 / 30000 = 0.0025 m floors to 0.002, and its 0.098 inches are cut to 0.09.
        QTest::newRow("30000 MHz") << "30000" << QStringList{verticalLine(0.002, "0 feet, 0.09 inches")};
        QTest::newRow("1e-12 MHz, huge but still shown")
            << "1e-12" << QStringList{verticalLine(7.5e13, "246062993750000 feet, 0 inches")};
        // At 1e-13 MHz the length is 7.5e14 m. The row expects an empty note rather than an
        // approximate inch figure.
        QTest::newRow("1e-13 MHz, inches no longer exact") << "1e-13" << QStringList{QString()};
        QTest::newRow("1e-300 MHz, too long for the feet") << "1e-300" << QStringList{QString()};
        // The vertical window shows an empty note, not kUndefined, for refused input.
        addBadInputRows({QString()});
    }
    void vertical() { checkResults(QStringLiteral("VerticalWindow"), kVerticalLabels); }

    void jPole_data()
    {
        addColumns();
        QTest::newRow("145 MHz") << "145" << kJPoleAt145;
        QTest::newRow("1 MHz, metres floored")
            << "1" << QStringList{jLine("", 204.075, "669 feet, 6.44 inches"), jLine("", 68.025, "223 feet, 2.14 inches"),
                                  jLine("Spacing: ", 13.06, "42 feet, 10.2 inches"),
                                  jLine("Feed: ", 10.339, "33 feet, 11.07 inches")};
        // 10.339 / 50 = 0.20678 m is shown as 0.206, so the metres are floored rather than
        // rounded.
        QTest::newRow("50 MHz") << "50"
                                << QStringList{jLine("", 4.081, "13 feet, 4.68 inches"),
                                               jLine("", 1.36, "4 feet, 5.56 inches"),
                                               jLine("Spacing: ", 0.261, "0 feet, 10.28 inches"),
                                               jLine("Feed: ", 0.206, "0 feet, 8.14 inches")};
        // At 1000000 MHz every length is under a millimetre and under a hundredth of an inch. For
        // example, 204.075 / 1e6 m is about 0.008 inches, so all four lines show zeros.
        QTest::newRow("1000000 MHz") << "1000000"
                                     << QStringList{jLine("", 0, "0 feet, 0 inches"), jLine("", 0, "0 feet, 0 inches"),
                                                    jLine("Spacing: ", 0, "0 feet, 0 inches"),
                                                    jLine("Feed: ", 0, "0 feet, 0 inches")};
        // The two element lengths overflow the feet while spacing and feed would still fit.
        QTest::newRow("1e-17 MHz, some lengths too long") << "1e-17" << repeated(QString(), 4);
        // The feet would fit, but the long element would show "669537405993749888 feet, 1024 inches".
        QTest::newRow("1e-15 MHz, inches no longer exact") << "1e-15" << repeated(QString(), 4);
        // One more negative value, beside the shared bad-input rows.
        QTest::newRow("bad input \"-3\"") << "-3" << repeated(QString(), 4);
        addBadInputRows(repeated(QString(), 4));
    }
    void jPole() { checkResults(QStringLiteral("JPoleWindow"), kJPoleLabels); }

    void superJPole_data()
    {
        addColumns();
        QTest::newRow("145 MHz") << "145" << kSuperJPoleAt145;
        QTest::newRow("1 MHz, metres floored")
            << "1" << QStringList{jLine("", 136.05, "446 feet, 4.29 inches"), jLine("", 204.075, "669 feet, 6.44 inches"),
                                  jLine("", 68.025, "223 feet, 2.14 inches"),
                                  jLine("Spacing: ", 4.625, "15 feet, 2.11 inches"),
                                  jLine("Feed: ", 10.339, "33 feet, 11.07 inches"),
                                  jLine("Spacing: ", 4.081, "13 feet, 4.68 inches"),
                                  jLine("Phasing: ", 68.025, "223 feet, 2.14 inches")};
        // At 50 MHz the third element is 136.05 / 50 = 2.721 m. The phasing line equals the second
        // element, 1.36 m, as it does in every row here.
        QTest::newRow("50 MHz") << "50"
                                << QStringList{jLine("", 2.721, "8 feet, 11.12 inches"),
                                               jLine("", 4.081, "13 feet, 4.68 inches"),
                                               jLine("", 1.36, "4 feet, 5.56 inches"),
                                               jLine("Spacing: ", 0.092, "0 feet, 3.64 inches"),
                                               jLine("Feed: ", 0.206, "0 feet, 8.14 inches"),
                                               jLine("Spacing: ", 0.081, "0 feet, 3.21 inches"),
                                               jLine("Phasing: ", 1.36, "4 feet, 5.56 inches")};
        QTest::newRow("1000000 MHz") << "1000000"
                                     << QStringList{jLine("", 0, "0 feet, 0 inches"), jLine("", 0, "0 feet, 0 inches"),
                                                    jLine("", 0, "0 feet, 0 inches"),
                                                    jLine("Spacing: ", 0, "0 feet, 0 inches"),
                                                    jLine("Feed: ", 0, "0 feet, 0 inches"),
                                                    jLine("Spacing: ", 0, "0 feet, 0 inches"),
                                                    jLine("Phasing: ", 0, "0 feet, 0 inches")};
        // As with the J-pole, one overflowing or inexact length blanks all seven labels, not only
        // the affected ones.
        QTest::newRow("1e-17 MHz, some lengths too long") << "1e-17" << repeated(QString(), 7);
        QTest::newRow("1e-15 MHz, inches no longer exact") << "1e-15" << repeated(QString(), 7);
        addBadInputRows(repeated(QString(), 7));
    }
    void superJPole() { checkResults(QStringLiteral("SuperJPoleWindow"), kSuperJPoleLabels); }

    void openAndReopen_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        // Each row repeats the opening state used by the result tests: the design frequency and
        // its texts.
        QTest::newRow("dipole") << "DipoleWindow" << "21" << kDipoleLabels << kDipoleAt21;
        QTest::newRow("fat dipole") << "FatDipoleWindow" << "21" << kFatDipoleLabels << kFatDipoleAt21;
        QTest::newRow("vertical") << "VerticalWindow" << "145" << kVerticalLabels << kVerticalAt145;
        QTest::newRow("j-pole") << "JPoleWindow" << "145" << kJPoleLabels << kJPoleAt145;
        QTest::newRow("super j-pole") << "SuperJPoleWindow" << "145" << kSuperJPoleLabels << kSuperJPoleAt145;
    }

    // Opens showing the design frequency's results; asking again while open keeps what was
    // typed; after "Close" a new window starts over.
    void openAndReopen()
    {
        QFETCH(QString, className);
        QFETCH(QString, frequency);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);

        CalcWindow* window = openWindow(className);
        // A fresh window starts with the design frequency already in the field and its results
        // already shown.
        QCOMPARE(window->field(QStringLiteral("FreqField"))->text(), frequency);
        QCOMPARE(labelTexts(window, labels), texts);

        window->field(QStringLiteral("FreqField"))->setText(QStringLiteral("abc"));
        // What a window shows for "abc" differs by window (kUndefined or empty), so it is captured
        // here rather than written into the row.
        const QStringList typedTexts = labelTexts(window, labels);
        // Asking for an open window must hand back the same object and must not reset the typed
        // text.
        QCOMPARE(openWindow(className), window);
        QCOMPARE(window->field(QStringLiteral("FreqField"))->text(), QStringLiteral("abc"));
        QCOMPARE(labelTexts(window, labels), typedTexts);

        // PushButton1 closes the window, and the registry must drop it at once, before any event
        // processing.
        window->button(QStringLiteral("PushButton1"))->click();
        QVERIFY(!WindowRegistry::instance().findOpen(className));
        // Processes pending deferred deletions, so a closed window scheduled for deletion is
        // destroyed before the next open. The old pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The new window shows the design frequency again, not the "abc" typed into the old one.
        window = openWindow(className);
        QCOMPARE(window->field(QStringLiteral("FreqField"))->text(), frequency);
        QCOMPARE(labelTexts(window, labels), texts);
    }

    // Deleting the digits one by one recomputes on every key, through "Undefined" when the
    // field is empty, and typing a frequency again brings the results back.
    void dipoleFollowsTyping()
    {
        CalcWindow* window = openWindow(QStringLiteral("DipoleWindow"));
        QLineEdit* field = window->field(QStringLiteral("FreqField"));
        // With the cursor at the end, each Backspace removes the last digit: "21" becomes "2",
        // then an empty field.
        field->setCursorPosition(field->text().size());
        QTest::keyClick(field, Qt::Key_Backspace);
        // 71.25 / 2 = 35.625 m, which is 1402.559 inches, or 116 feet and 10.559 inches, cut to
        // 10.55.
        QCOMPARE(labelTexts(window, kDipoleLabels), (QStringList{"116 feet, 10.55 inches", metres(35.625)}));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(labelTexts(window, kDipoleLabels), repeated(kUndefined, 2));
        // keyClicks sends one key per character; the labels are compared only after the last one.
        QTest::keyClicks(field, QStringLiteral("7.1"));
        QCOMPARE(labelTexts(window, kDipoleLabels), (QStringList{"32 feet, 11.08 inches", metres(10.035211267605634)}));
    }
};

// QTEST_MAIN builds a full application object because these tests open widget windows.
QTEST_MAIN(TestWireWindows)
#include "tst_wirewindows.moc"
