/*
 * Drives the decibel window through real key presses: typing in the power, voltage or dB field
 * converts that field's current text and writes the other two, while text set from code converts
 * nothing. Power is voltage squared and dB is ten times log10 of power, shown to ten significant
 * digits. A power or voltage of zero or below leaves the other fields as they were. Closing with
 * the button removes the window from the registry, and a reopened window starts again from a power
 * of 2.
 */
#include "levels/DbCalcWindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

class TestDbCalcWindow : public WindowTest {
    Q_OBJECT

private slots:

    void opensWithTwo();
    void editsConvertTheFieldsActualText_data();
    void editsConvertTheFieldsActualText();
    void closeButtonClosesAndReopeningStartsAgain();
};

namespace {

// Fetches a line edit by object name, so each check reads what the field shows at that moment.
QString text(DbCalcWindow* w, const char* name) { return w->field(QString::fromLatin1(name))->text(); }

// √2 and 10·log10 2, the texts shown for the opening power of 2.
const QString kOpenVoltage = QStringLiteral("1.414213562");
const QString kOpenDb = QStringLiteral("3.010299957");

} // namespace

void TestDbCalcWindow::opensWithTwo()
{
    auto* w = testapp::open<DbCalcWindow>();
    QCOMPARE(w->windowTitle(), "dB Calculations");
    QCOMPARE(text(w, "EditPower"), "2");
    QCOMPARE(text(w, "EditVoltage"), kOpenVoltage);
    QCOMPARE(text(w, "EditDb"), kOpenDb);
}

// Each row: the field's text before, where the caret stands (-1: the whole text selected), the
// keys typed, then the three texts afterwards.
void TestDbCalcWindow::editsConvertTheFieldsActualText_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("db");

    // Typing 0 after the 2 gives 20, so voltage = √20 = 4.472135955 and dB = 10·log10 20 =
    // 13.01029996.
    QTest::newRow("power, key at the end") << "EditPower" << "2" << 1 << "0" << "20" << "4.472135955"
                                           << "13.01029996";
    QTest::newRow("power, key before the text") << "EditPower" << "2" << 0 << "1" << "12" << "3.464101615"
                                                << "10.79181246";
    QTest::newRow("power, key over a selection") << "EditPower" << "2" << -1 << "8" << "8" << "2.828427125"
                                                 << "9.03089987";
    // Backspace at the end turns 20 back into 2, which restores the opening voltage and dB.
    QTest::newRow("power, backspace") << "EditPower" << "20" << 2 << "\b" << "2" << kOpenVoltage << kOpenDb;
    // Delete with the caret after the 2 removes the 5, leaving 20.
    QTest::newRow("power, delete mid-text") << "EditPower" << "250" << 1 << "\x7f" << "20" << "4.472135955"
                                            << "13.01029996";
    QTest::newRow("power, half") << "EditPower" << "0." << 2 << "5" << "0.5" << "0.7071067812"
                                 << "-3.010299957";
    // Never rewritten from its own result, which would read "10".
    QTest::newRow("power, exponent kept as typed") << "EditPower" << "1e" << 2 << "1" << "1e1" << "3.16227766"
                                                   << "10";
    // Neither "-" nor "-5" changes the other fields, which keep their opening values.
    QTest::newRow("power, negative writes nothing") << "EditPower" << "" << 0 << "-5" << "-5" << kOpenVoltage
                                                    << kOpenDb;
    // Deleting the only digit leaves the field empty, and an empty power writes nothing to the
    // other fields.
    QTest::newRow("power, zero writes nothing") << "EditPower" << "2" << 0 << "\x7f" << "" << kOpenVoltage
                                                << kOpenDb;
    QTest::newRow("voltage, two") << "EditVoltage" << "" << 0 << "2" << "4" << "2" << "6.020599913";
    // A voltage of 0 writes nothing, so power stays at 2 and dB at its opening value.
    QTest::newRow("voltage, zero writes nothing") << "EditVoltage" << "" << 0 << "0" << "2" << "0" << kOpenDb;
    // 3 dB gives power 10^0.3 and voltage 10^0.15.
    QTest::newRow("db, three") << "EditDb" << "" << 0 << "3" << "1.995262315" << "1.412537545" << "3";
    QTest::newRow("db, after a minus sign") << "EditDb" << "-" << 1 << "6" << "0.2511886432" << "0.5011872336"
                                            << "-6";
    QTest::newRow("db, minus typed before") << "EditDb" << "10" << 0 << "-" << "0.1" << "0.316227766" << "-10";
    // The letter reads as 0 dB, which is a valid level with ratio 1, unlike a power or voltage of
    // 0.
    QTest::newRow("db, letter reads as zero") << "EditDb" << "" << 0 << "x" << "1" << "1" << "x";
    // setText puts in 400 without converting, and the key makes 4000 dB. Its power of 10^400
    // exceeds a double and shows as "-", while the voltage of 10^200 still fits.
    QTest::newRow("db, power beyond a double") << "EditDb" << "400" << 3 << "0" << "-" << "1e+200" << "4000";
}

void TestDbCalcWindow::editsConvertTheFieldsActualText()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, power);
    QFETCH(QString, voltage);
    QFETCH(QString, db);

    auto* w = testapp::open<DbCalcWindow>();
    QLineEdit* edited = w->field(fieldName);
    edited->setText(before);  // from code: converts nothing
    // Confirms that setText converted nothing: the voltage field shows either the text just set or
    // its opening value.
    QCOMPARE(text(w, "EditVoltage"), fieldName == "EditVoltage" ? before : kOpenVoltage);
    // A caret of -1 selects the whole text, so the first key replaces it.
    if (caret < 0)
        edited->selectAll();
    else
        edited->setCursorPosition(caret);
    // Each QChar goes in as its own key event; \b and \x7f stand for Backspace and Delete.
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(edited, Qt::Key_Backspace);
        else if (key == u'\x7f')
            QTest::keyClick(edited, Qt::Key_Delete);
        else
            QTest::keyClicks(edited, QString(key));
    }

    QCOMPARE(text(w, "EditPower"), power);
    QCOMPARE(text(w, "EditVoltage"), voltage);
    QCOMPARE(text(w, "EditDb"), db);
}

void TestDbCalcWindow::closeButtonClosesAndReopeningStartsAgain()
{
    auto* w = testapp::open<DbCalcWindow>();
    w->field(QStringLiteral("EditDb"))->setText(QStringLiteral("20"));
    // PushButton1 is the window's close button.
    QTest::mouseClick(w->button(QStringLiteral("PushButton1")), Qt::LeftButton);
    QVERIFY(!WindowRegistry::instance().findOpen(QStringLiteral("DbCalcWindow")));
    // Runs any pending deferred deletions now, so the closed window is gone before the next open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w = testapp::open<DbCalcWindow>();
    QCOMPARE(text(w, "EditPower"), "2");
    // The 20 dB set before closing is not carried into the new window.
    QCOMPARE(text(w, "EditDb"), kOpenDb);
}

QTEST_MAIN(TestDbCalcWindow)
#include "tst_dbcalcwindow.moc"
