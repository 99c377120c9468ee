// The Pi and Tee attenuator pad windows: their controls, Calculate with its input check, the
// result display in the chosen units, and the pads that cannot be built.
#include "circuits/small/AttenuatorPadWindow.h"
#include "circuits/small/PiAttenuator.h"
#include "circuits/small/TeeAttenuatorWindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

// Drives the Pi and Tee pad windows as a user would: write the inputs, pick units in the pop-ups,
// click Calculate, then read back the three result fields and the messages held by the test
// recorder. openPad shows a window by class name and looks it up in the registry, so each test
// works on the open instance. results and pressCalculate reach the result fields and the Calculate
// button by object name. The tests rely on an order of calls: Calculate stores a pad, and later
// result-unit changes redisplay that stored pad without reading the inputs. kNotPositive and
// kCannotBuild are the only messages the rows expect.
const QString kNotPositive =
    QStringLiteral("The attenuation and input and output impedances must be larger than zero ohms");
const QString kCannotBuild = QStringLiteral("That combination of values cannot be realized");
// These are indices into each unit pop-up, whose items design checks as ohm, K ohm and M ohm.
constexpr int kOhm = 0, kKohm = 1, kMohm = 2;

AttenuatorPadWindow* openPad(const QString& className)
{
    showWindow(className);
    // Both class names used in this file open an AttenuatorPadWindow, the type named in the cast.
    return static_cast<AttenuatorPadWindow*>(WindowRegistry::instance().findOpen(className));
}

// Returns Ra, Rb and Rc in that order, matching the row lists.
QStringList results(const CalcWindow* w) { return {w->text("EditRa"), w->text("EditRb"), w->text("EditRc")}; }

void pressCalculate(CalcWindow* w) { w->button("PushButton1")->click(); }

// Shared rows for the tests that run the same steps on both windows.
void addPadRows()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("Pi") << "PiAttenuator";
    QTest::newRow("Tee") << "TeeAttenuatorWindow";
}

} // namespace

class TestPadWindows : public WindowTest {
    Q_OBJECT
private slots:

    void design_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::newRow("Pi") << "PiAttenuator" << "PI Attenuation Calculator";
        QTest::newRow("Tee") << "TeeAttenuatorWindow" << "Tee Attenuation Calculator";
    }

    // Opens on its design values and computes nothing; the unit pop-ups and Calculate come
    // before the input fields in the tab order.
    void design()
    {
        QFETCH(QString, className);
        QFETCH(QString, title);
        AttenuatorPadWindow* w = openPad(className);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->centralWidget()->size(), QSize(340, 449));
        QCOMPARE(QStringList({w->text("EditZin"), w->text("EditZout"), w->text("EditAtt")}),
                 QStringList({"50", "75", "20"}));
        QCOMPARE(results(w), QStringList({"", "", ""}));
        // No pad is stored until a Calculate gets past the input check.
        QVERIFY(!w->resistors());
        for (const char* name : {"PopupZinM", "PopupZoutM", "PopupRaM", "PopupRbM", "PopupRcM"}) {
            const QComboBox* popup = w->popup(name);
            QCOMPARE(popup->count(), 3);
            QCOMPARE(popup->itemText(1), QStringLiteral("K ohm"));
            QCOMPARE(popup->itemText(2), QStringLiteral("M ohm"));
            QCOMPARE(popup->currentText(), QStringLiteral("ohm"));
        }
        QStringList tabOrder;
        // Walks the focus chain once round from PopupZinM and keeps only widgets that accept Tab.
        // Only the first 12 are compared, so widgets later in the chain do not affect the result.
        QWidget* widget = w->popup("PopupZinM");
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                tabOrder << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != w->popup("PopupZinM"));
        QCOMPARE(tabOrder.mid(0, 12), QStringList({"PopupZinM", "PopupZoutM", "PushButton1", "EditZin", "EditZout",
                                                   "EditAtt", "EditRa", "EditRb", "EditRc", "PopupRaM", "PopupRbM",
                                                   "PopupRcM"}));
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("zin");
        QTest::addColumn<int>("zinUnit");
        QTest::addColumn<QString>("zout");
        QTest::addColumn<int>("zoutUnit");
        QTest::addColumn<QString>("db");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("message");
        const QString pi = QStringLiteral("PiAttenuator"), tee = QStringLiteral("TeeAttenuatorWindow");
        // Results show up to 10 significant digits with trailing zeros dropped, so 64.14399120
        // reads 64.1439912.
        const QStringList piDefaults = {"58.46221805", "303.1243557", "97.05235011"};
        const QStringList teeDefaults = {"38.63894069", "64.1439912", "12.37116032"};
        const QStringList nothing = {"", "", ""};
        QTest::newRow("Pi defaults") << pi << "50" << kOhm << "75" << kOhm << "20" << piDefaults << "";
        QTest::newRow("Pi in K ohm") << pi << "50" << kKohm << "75" << kKohm << "20"
                                     << QStringList({"58462.21805", "303124.3557", "97052.35011"}) << "";
        // 0.05 times the K ohm factor of 1000 is 50 ohms, so the results must match the defaults.
        QTest::newRow("Pi, 0.05 K ohm is 50 ohms") << pi << "0.05" << kKohm << "75" << kOhm << "20" << piDefaults << "";
        QTest::newRow("Pi, 50 ohms, 20 dB") << pi << "50" << kOhm << "50" << kOhm << "20"
                                            << QStringList({"61.11111111", "247.5", "61.11111111"}) << "";
        QTest::newRow("Pi, 75 to 50 ohms") << pi << "75" << kOhm << "50" << kOhm << "20"
                                           << QStringList({"97.05235011", "303.1243557", "58.46221805"}) << "";
        // 5 dB is below what can match 50 to 75 ohms. The fields stay empty and kCannotBuild is
        // the one message.
        QTest::newRow("Pi below the least attenuation") << pi << "50" << kOhm << "75" << kOhm << "5" << nothing
                                                        << kCannotBuild;
        QTest::newRow("Tee defaults") << tee << "50" << kOhm << "75" << kOhm << "20" << teeDefaults << "";
        QTest::newRow("Tee, 600 ohms, 10 dB") << tee << "600" << kOhm << "600" << kOhm << "10"
                                              << QStringList({"311.696312", "311.696312", "421.6370214"}) << "";
        QTest::newRow("Tee, 50 ohms, 20 dB") << tee << "50" << kOhm << "50" << kOhm << "20"
                                             << QStringList({"40.90909091", "40.90909091", "10.1010101"}) << "";
        // Inputs in M ohm are scaled to ohms. 1e6 ohms at 20 dB gives 1e6·9/11 = 818181.8182 and
        // 2e7/99 = 202020.202, the 50-ohm values times 20000.
        QTest::newRow("Tee, 1 M to 1 M ohm, 20 dB") << tee << "1" << kMohm << "1" << kMohm << "20"
                                                    << QStringList({"818181.8182", "818181.8182", "202020.202"}) << "";
        // 50 ohms to 75e3 ohms is an impedance ratio of 1500, which needs far more than 20 dB.
        QTest::newRow("Tee, 50 ohms to 75 K ohm") << tee << "50" << kOhm << "75" << kKohm << "20" << nothing
                                                  << kCannotBuild;
        QTest::newRow("Tee at 3 dB") << tee << "50" << kOhm << "75" << kOhm << "3" << nothing << kCannotBuild;
        // Power ratios of exactly 1 and past the largest double divide by zero or overflow.
        QTest::newRow("Pi, tiny attenuation") << pi << "50" << kOhm << "75" << kOhm << "1e-17" << nothing
                                              << kCannotBuild;
        QTest::newRow("Tee, tiny attenuation") << tee << "50" << kOhm << "50" << kOhm << "1e-17" << nothing
                                               << kCannotBuild;
        QTest::newRow("Pi, huge attenuation") << pi << "50" << kOhm << "75" << kOhm << "4000" << nothing
                                              << kCannotBuild;
        // 1e305 M ohm scales to 1e311 ohms, past the largest double. It still passes the input
        // check and is refused only as a pad.
        QTest::newRow("Tee, huge impedances") << tee << "1e305" << kMohm << "75" << kOhm << "20" << nothing
                                              << kCannotBuild;
        // Empty text, zero, a negative value and text that is not a number all fail the input
        // check with kNotPositive. A zero Zin fails whatever its unit.
        QTest::newRow("empty attenuation") << pi << "50" << kOhm << "75" << kOhm << "" << nothing << kNotPositive;
        QTest::newRow("zero attenuation") << tee << "50" << kOhm << "75" << kOhm << "0" << nothing << kNotPositive;
        QTest::newRow("negative attenuation") << pi << "50" << kOhm << "75" << kOhm << "-20" << nothing << kNotPositive;
        QTest::newRow("attenuation not a number") << tee << "50" << kOhm << "75" << kOhm << "abc" << nothing
                                                  << kNotPositive;
        QTest::newRow("zero Zin in K ohm") << pi << "0" << kKohm << "75" << kOhm << "20" << nothing << kNotPositive;
        QTest::newRow("negative Zout") << tee << "50" << kOhm << "-75" << kOhm << "20" << nothing << kNotPositive;
    }

    void calculate()
    {
        QFETCH(QString, className);
        QFETCH(QString, zin);
        QFETCH(int, zinUnit);
        QFETCH(QString, zout);
        QFETCH(int, zoutUnit);
        QFETCH(QString, db);
        QFETCH(QStringList, shown);
        QFETCH(QString, message);
        AttenuatorPadWindow* w = openPad(className);
        w->write("EditZin", zin);
        w->popup("PopupZinM")->setCurrentIndex(zinUnit);
        w->write("EditZout", zout);
        w->popup("PopupZoutM")->setCurrentIndex(zoutUnit);
        w->write("EditAtt", db);
        pressCalculate(w);
        QCOMPARE(results(w), shown);
        // A refused Calculate must leave exactly one message and a successful one none.
        QCOMPARE(testapp::recorder().messages, message.isEmpty() ? QStringList() : QStringList(message));
        // Stopped by the input check, nothing is stored; a pad that cannot be built is.
        QCOMPARE(bool(w->resistors()), message != kNotPositive);
    }

    // A refused pad leaves the fields as they were, and is refused again at every unit change
    // until a Calculate gives a pad that can be built.
    void refusedPadKeepsTheFields_data() { addPadRows(); }

    void refusedPadKeepsTheFields()
    {
        QFETCH(QString, className);
        AttenuatorPadWindow* w = openPad(className);
        // The defaults are calculated first, so a buildable pad is on screen to compare against.
        pressCalculate(w);
        const QStringList before = results(w);
        w->write("EditAtt", QStringLiteral("3"));
        pressCalculate(w);
        // A unit change redisplays the stored pad, here the refused 3 dB one. It leaves the fields
        // as they were and shows kCannotBuild a second time.
        w->popup("PopupRbM")->setCurrentIndex(kKohm);
        QCOMPARE(results(w), before);
        QCOMPARE(testapp::recorder().messages, QStringList({kCannotBuild, kCannotBuild}));
        w->write("EditAtt", QStringLiteral("20"));
        pressCalculate(w);
        // The 20 dB pad equals the first one. Ra, still in ohm, reads the same, Rb now shows in K
        // ohm, and no message is added.
        QCOMPARE(results(w)[0], before[0]);
        QVERIFY(results(w)[1] != before[1]);  // now in K ohm
        QCOMPARE(testapp::recorder().messages.size(), 2);
    }

    // A Calculate stopped by its input check stores nothing: a unit change then shows the last
    // completed pad.
    void inputCheckKeepsTheLastPad()
    {
        AttenuatorPadWindow* w = openPad(QStringLiteral("PiAttenuator"));
        pressCalculate(w);
        w->write("EditZin", QStringLiteral("600"));
        // Zero attenuation fails the check, so the 600-ohm input never reaches a pad.
        w->write("EditAtt", QStringLiteral("0"));
        pressCalculate(w);
        QCOMPARE(testapp::recorder().messages, QStringList({kNotPositive}));
        w->popup("PopupRaM")->setCurrentIndex(kKohm);
        // 58.46221805 ohms over 1000 is 0.05846221805 K ohm. That is Ra of the first, 50 to 75 ohm
        // pad, with Rb and Rc unchanged.
        QCOMPARE(results(w), QStringList({"0.05846221805", "303.1243557", "97.05235011"}));
    }

    // Result units rescale the stored pad without reading the inputs; input units wait for
    // Calculate; what the user typed into a result field is overwritten.
    void resultUnits()
    {
        AttenuatorPadWindow* w = openPad(QStringLiteral("PiAttenuator"));
        pressCalculate(w);
        // Text typed into a result field, and an attenuation that is never calculated.
        w->write("EditRc", QStringLiteral("typed"));
        w->write("EditAtt", QStringLiteral("6"));
        w->popup("PopupRbM")->setCurrentIndex(kKohm);
        // Rb of 303.1243557 ohms shown in K ohm is 0.3031243557. Rc's typed text is replaced by
        // the stored 97.05235011, and the 6 dB is not used.
        QCOMPARE(results(w), QStringList({"58.46221805", "0.3031243557", "97.05235011"}));
        w->popup("PopupRaM")->setCurrentIndex(kMohm);
        // 58.46221805 ohms in M ohm is small enough to be shown in exponent form.
        QCOMPARE(results(w), QStringList({"5.846221805e-05", "0.3031243557", "97.05235011"}));
        w->write("EditAtt", QStringLiteral("20"));
        w->write("EditZout", QStringLiteral("0.1"));
        w->popup("PopupZoutM")->setCurrentIndex(kKohm);
        // Zout of 0.1 K ohm and 20 dB are typed but not calculated, so Rc still shows the old pad.
        QCOMPARE(results(w)[2], QStringLiteral("97.05235011"));
        pressCalculate(w);
        // The new pad runs from 50 to 100 ohms at 20 dB. Ra is about 56.99 ohms shown in M ohm, Rb
        // 350.0 ohms in K ohm, and Rc 136.1 ohms in ohm.
        QCOMPARE(results(w), QStringList({"5.698965817e-05", "0.3500178567", "136.1466105"}));
        QVERIFY(testapp::recorder().messages.isEmpty());
    }

    // Before any Calculate there is nothing to show: the fields stay empty, no zeros appear.
    void unitChangeBeforeCalculate_data() { addPadRows(); }

    void unitChangeBeforeCalculate()
    {
        QFETCH(QString, className);
        AttenuatorPadWindow* w = openPad(className);
        // Every result unit is switched while no pad is stored yet.
        for (const char* name : {"PopupRaM", "PopupRbM", "PopupRcM"})
            w->popup(name)->setCurrentIndex(kKohm);
        QCOMPARE(results(w), QStringList({"", "", ""}));
        QVERIFY(testapp::recorder().messages.isEmpty());
    }
};

// The windows need an application object, which this main creates.
QTEST_MAIN(TestPadWindows)
#include "tst_padwindows.moc"
