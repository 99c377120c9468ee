/*
 * Drives the path loss window through its widgets, found by object name. Each mode must show its
 * solved value in a label placed over the solved field's spot, with that field and its arrows
 * hidden. The tests also check the loss and received level lines at one decimal, arrow steps and
 * dashes for unusable input. They check that switching modes or units never rewrites typed text
 * and that a new window starts from its opening layout. Each test opens its window through
 * testapp::open and reads labels, fields and buttons back by name.
 */
#include "levels/PathLossWindow.h"
#include "platform/updownarrows.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

class TestPathLossWindow : public WindowTest {
    Q_OBJECT

private slots:

    void resultsForEachModeAndUnit_data();
    void resultsForEachModeAndUnit();
    void arrowsStepTheirField_data();
    void arrowsStepTheirField();
    void modeRoundTripKeepsFieldTexts();
    void negativeResultsKeepTheirSign_data();
    void negativeResultsKeepTheirSign();
    void zeroFrequencyOrDistanceShowsDash_data();
    void zeroFrequencyOrDistanceShowsDash();
    void typingRecomputes();
    void radioGroupsAreIndependent();
    void tabVisitsDistanceLast();
    void reopensInDistanceModeInMiles();
};

namespace {

// Reads a label's text by object name; StaticText10 holds the free space loss line and
// StaticText11 the received level line.
QString text(PathLossWindow* w, const char* name) { return w->label(QString::fromLatin1(name))->text(); }

void click(PathLossWindow* w, const char* name) { w->button(QString::fromLatin1(name))->click(); }

} // namespace

void TestPathLossWindow::resultsForEachModeAndUnit_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("kilometres");
    QTest::addColumn<QString>("solvedField");
    QTest::addColumn<QString>("solvedArrows");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("received");
    // The result shows at one decimal, so 2.403443 miles is shown as 2.4 and 3.897929 km as 3.9.
    // Only the margin mode moves the received level off -72.
    QTest::newRow("distance, miles") << "RadioButtonDistance" << false << "EditDistance" << "UpDownArrowsDistance"
                                     << "2.4" << "Free space loss: 112.0 dB" << "Received signal strength: -72.0 dB";
    QTest::newRow("distance, km") << "RadioButtonDistance" << true << "EditDistance" << "UpDownArrowsDistance"
                                  << "3.9" << "Free space loss: 112.0 dB" << "Received signal strength: -72.0 dB";
    QTest::newRow("tx power, miles") << "RadioButtonTxPower" << false << "EditTxPower" << "UpDownArrowsTransmit"
                                     << "36.4" << "Free space loss: 124.4 dB" << "Received signal strength: -72.0 dB";
    QTest::newRow("tx power, km") << "RadioButtonTxPower" << true << "EditTxPower" << "UpDownArrowsTransmit"
                                  << "32.2" << "Free space loss: 120.2 dB" << "Received signal strength: -72.0 dB";
    QTest::newRow("margin, miles") << "RadioButtonGainMargin" << false << "EditFadeMargin" << "UpDownArrowsMargin"
                                   << "5.6" << "Free space loss: 124.4 dB" << "Received signal strength: -84.4 dB";
    QTest::newRow("margin, km") << "RadioButtonGainMargin" << true << "EditFadeMargin" << "UpDownArrowsMargin"
                                << "9.8" << "Free space loss: 120.2 dB" << "Received signal strength: -80.2 dB";
}

void TestPathLossWindow::resultsForEachModeAndUnit()
{
    QFETCH(QString, mode);
    QFETCH(bool, kilometres);
    QFETCH(QString, solvedField);
    QFETCH(QString, solvedArrows);
    QFETCH(QString, result);
    QFETCH(QString, loss);
    QFETCH(QString, received);

    auto* w = testapp::open<PathLossWindow>();
    // Checked before any click so that the later loss comparison proves the mode or unit change
    // recomputed.
    QCOMPARE(text(w, "StaticText10"), "Free space loss: 112.0 dB");
    w->button(mode)->click();
    if (kilometres)
        click(w, "RadioButtonKilometers");

    QCOMPARE(text(w, "StaticCalcResult"), result);
    QCOMPARE(text(w, "StaticText10"), loss);
    QCOMPARE(text(w, "StaticText11"), received);
    QCOMPARE(text(w, "StaticDistanceUnit"), kilometres ? "km" : "miles");
    // The result label takes over the exact bounds of the field it replaces.
    QCOMPARE(w->label(QStringLiteral("StaticCalcResult"))->geometry(), w->field(solvedField)->geometry());
    // Only the solved field is hidden; the other two mode fields stay visible.
    for (const char* name : {"EditDistance", "EditTxPower", "EditFadeMargin"})
        QCOMPARE(w->field(QString::fromLatin1(name))->isHidden(), solvedField == QLatin1String(name));
    for (const char* name : {"UpDownArrowsDistance", "UpDownArrowsTransmit", "UpDownArrowsMargin"})
        QCOMPARE(w->control(QString::fromLatin1(name))->isHidden(), solvedArrows == QLatin1String(name));
}

void TestPathLossWindow::arrowsStepTheirField_data()
{
    QTest::addColumn<QString>("arrows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("loss");  // the loss the budget allows, in distance mode
    // In distance mode the loss shown is the loss the budget allows, so frequency steps leave it
    // at 112.0 dB. Every other input shifts it dB for dB.
    QTest::newRow("frequency up") << "UpDownArrows1" << true << "EditFrequency" << "2450" << "2460"
                                  << "Free space loss: 112.0 dB";
    QTest::newRow("frequency down") << "UpDownArrows1" << false << "EditFrequency" << "2450" << "2440"
                                    << "Free space loss: 112.0 dB";
    // The cable loss arrows step by 0.1, so 2 becomes 1.9 and the allowed loss rises by 0.1 to
    // 112.1 dB.
    QTest::newRow("tx cable loss down") << "UpDownArrows4" << false << "EditTxCableLoss" << "2" << "1.9"
                                        << "Free space loss: 112.1 dB";
    QTest::newRow("rx cable loss up") << "UpDownArrows7" << true << "EditRxCableLoss" << "2" << "2.1"
                                      << "Free space loss: 111.9 dB";
    // Sensitivity -89 lifts the received level to -71 dBm, so the allowed loss is 40 + 71 = 111
    // dB.
    QTest::newRow("sensitivity up") << "UpDownArrows5" << true << "EditRxSensitivity" << "-90" << "-89"
                                    << "Free space loss: 111.0 dB";
    QTest::newRow("tx gain down") << "UpDownArrows3" << false << "EditTxGain" << "10" << "9"
                                  << "Free space loss: 111.0 dB";
    QTest::newRow("rx gain up") << "UpDownArrows6" << true << "EditRxGain" << "10" << "11"
                                << "Free space loss: 113.0 dB";
    QTest::newRow("power up") << "UpDownArrowsTransmit" << true << "EditTxPower" << "24" << "25"
                              << "Free space loss: 113.0 dB";
    QTest::newRow("margin down") << "UpDownArrowsMargin" << false << "EditFadeMargin" << "18" << "17"
                                 << "Free space loss: 113.0 dB";
    // An empty field reads as 0, so one step up gives 0.1. The net gain becomes 24 + 10 - 0.1 + 10
    // - 2 = 41.9, and the loss 41.9 + 72 = 113.9 dB.
    QTest::newRow("empty field gets the step") << "UpDownArrows4" << true << "EditTxCableLoss" << "" << "0.1"
                                               << "Free space loss: 113.9 dB";
    // Non-numeric text also reads as 0, and one 10 MHz step down leaves -10.
    QTest::newRow("text gets minus the step") << "UpDownArrows1" << false << "EditFrequency" << "abc" << "-10"
                                              << "Free space loss: 112.0 dB";
}

void TestPathLossWindow::arrowsStepTheirField()
{
    QFETCH(QString, arrows);
    QFETCH(bool, up);
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, loss);

    auto* w = testapp::open<PathLossWindow>();
    w->field(field)->setText(before);
    // The arrows control is a widget of its own; its up and down buttons are clicked like a user
    // would.
    auto* stepper = qobject_cast<UpDownArrows*>(w->control(arrows));
    QTest::mouseClick(up ? stepper->upButton() : stepper->downButton(), Qt::LeftButton);
    QCOMPARE(w->field(field)->text(), after);
    QCOMPARE(text(w, "StaticText10"), loss);
}

void TestPathLossWindow::modeRoundTripKeepsFieldTexts()
{
    auto* w = testapp::open<PathLossWindow>();
    const QRect distanceBounds = w->field(QStringLiteral("EditDistance"))->geometry();

    // In power mode the power field is hidden and the distance field comes back with its typed 10.
    click(w, "RadioButtonTxPower");
    QVERIFY(w->field(QStringLiteral("EditTxPower"))->isHidden());
    QVERIFY(!w->field(QStringLiteral("EditDistance"))->isHidden());
    QCOMPARE(w->field(QStringLiteral("EditDistance"))->text(), "10");

    // Leaving power mode shows the power field and its arrows again and hides the margin field
    // instead.
    click(w, "RadioButtonGainMargin");
    QVERIFY(!w->field(QStringLiteral("EditTxPower"))->isHidden());
    QVERIFY(!w->control(QStringLiteral("UpDownArrowsTransmit"))->isHidden());
    QVERIFY(w->field(QStringLiteral("EditFadeMargin"))->isHidden());

    click(w, "RadioButtonDistance");
    // The computed power and margin never replace what the user typed.
    QCOMPARE(w->field(QStringLiteral("EditTxPower"))->text(), "24");
    QCOMPARE(w->field(QStringLiteral("EditFadeMargin"))->text(), "18");
    QVERIFY(!w->field(QStringLiteral("EditFadeMargin"))->isHidden());
    QVERIFY(w->field(QStringLiteral("EditDistance"))->isHidden());
    // Back in distance mode the result label returns to the bounds the distance field had at
    // opening.
    QCOMPARE(w->label(QStringLiteral("StaticCalcResult"))->geometry(), distanceBounds);
    QCOMPARE(text(w, "StaticCalcResult"), "2.4");
}

void TestPathLossWindow::negativeResultsKeepTheirSign_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("received");
    // 100 miles: FSL 144.383 dB, Rx -104.383 dBm, margin -14.383 dB.
    QTest::newRow("negative margin") << "RadioButtonGainMargin" << "EditDistance" << "100" << "-14.4"
                                     << "Received signal strength: -104.4 dB";
    // 0.1 mile: FSL 84.383 dB, power -72 + 84.383 - 20 + 4 = -3.617 dBm.
    QTest::newRow("negative power") << "RadioButtonTxPower" << "EditDistance" << "0.1" << "-3.6"
                                    << "Received signal strength: -72.0 dB";
    // A positive received level has no sign under its mask.
    QTest::newRow("positive received level") << "RadioButtonGainMargin" << "EditTxPower" << "124" << "105.6"
                                             << "Received signal strength: 15.6 dB";
}

void TestPathLossWindow::negativeResultsKeepTheirSign()
{
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QFETCH(QString, received);
    auto* w = testapp::open<PathLossWindow>();
    w->button(mode)->click();
    // Setting the text is enough to recompute; no button is pressed.
    w->field(field)->setText(value);
    QCOMPARE(text(w, "StaticCalcResult"), result);
    QCOMPARE(text(w, "StaticText11"), received);
}

void TestPathLossWindow::zeroFrequencyOrDistanceShowsDash_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("received");
    // In distance mode the loss and received level do not depend on frequency, so only the solved
    // distance turns into a dash.
    QTest::newRow("distance mode, zero frequency") << "RadioButtonDistance" << "EditFrequency" << "0" << "-"
                                                   << "Free space loss: 112.0 dB"
                                                   << "Received signal strength: -72.0 dB";
    QTest::newRow("distance mode, negative frequency") << "RadioButtonDistance" << "EditFrequency" << "-5" << "-"
                                                       << "Free space loss: 112.0 dB"
                                                       << "Received signal strength: -72.0 dB";
    // An empty frequency reads as 0, so it stands for the zero case here. The power and the loss
    // turn to dashes, while the received level is still sensitivity plus margin.
    QTest::newRow("power mode, zero frequency") << "RadioButtonTxPower" << "EditFrequency" << "" << "-" << "-"
                                                << "Received signal strength: -72.0 dB";
    // A zero or negative distance leaves no usable loss, so the margin and received level show
    // dashes too.
    QTest::newRow("margin mode, zero distance") << "RadioButtonGainMargin" << "EditDistance" << "0" << "-" << "-"
                                                << "-";
    QTest::newRow("margin mode, negative distance") << "RadioButtonGainMargin" << "EditDistance" << "-1" << "-"
                                                    << "-" << "-";
}

void TestPathLossWindow::zeroFrequencyOrDistanceShowsDash()
{
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, result);
    QFETCH(QString, loss);
    QFETCH(QString, received);
    auto* w = testapp::open<PathLossWindow>();
    w->button(mode)->click();
    w->field(field)->setText(value);
    QCOMPARE(text(w, "StaticCalcResult"), result);
    QCOMPARE(text(w, "StaticText10"), loss);
    QCOMPARE(text(w, "StaticText11"), received);
    // Bad input must only produce dashes, with nothing reaching the test app's recorder.
    QVERIFY(testapp::recorder().messages.isEmpty());
}

void TestPathLossWindow::typingRecomputes()
{
    auto* w = testapp::open<PathLossWindow>();
    QLineEdit* sensitivity = w->field(QStringLiteral("EditRxSensitivity"));
    // Cleared first so that the key clicks below build the text from nothing.
    sensitivity->clear();
    QTest::keyClick(sensitivity, Qt::Key_Minus);
    // A lone minus sign reads as 0: Rx = 0 + 18.
    QCOMPARE(text(w, "StaticText11"), "Received signal strength: 18.0 dB");
    // Now reads -80, so the received level is -80 + 18 = -62 dBm and the allowed loss 40 + 62 =
    // 102 dB.
    QTest::keyClicks(sensitivity, "80");
    QCOMPARE(text(w, "StaticText11"), "Received signal strength: -62.0 dB");
    QCOMPARE(text(w, "StaticText10"), "Free space loss: 102.0 dB");
}

void TestPathLossWindow::radioGroupsAreIndependent()
{
    auto* w = testapp::open<PathLossWindow>();
    // Unit and mode are separate exclusive groups: choosing a unit must not clear the mode, and
    // choosing a mode must not clear the unit.
    click(w, "RadioButtonKilometers");
    QVERIFY(!w->button(QStringLiteral("RadioButtonMiles"))->isChecked());
    QVERIFY(w->button(QStringLiteral("RadioButtonDistance"))->isChecked());
    click(w, "RadioButtonGainMargin");
    QVERIFY(!w->button(QStringLiteral("RadioButtonDistance"))->isChecked());
    QVERIFY(w->button(QStringLiteral("RadioButtonKilometers"))->isChecked());
    // The unit does not convert the typed distance.
    QCOMPARE(w->field(QStringLiteral("EditDistance"))->text(), "10");
}

void TestPathLossWindow::tabVisitsDistanceLast()
{
    auto* w = testapp::open<PathLossWindow>();
    QStringList order;
    QWidget* at = w->field(QStringLiteral("EditFrequency"));
    // The focus chain includes hidden widgets, so EditDistance is listed even though distance mode
    // hides it at opening. Only line edits are kept, and the walk stops once it is back at the
    // frequency field.
    do {
        if (auto* field = qobject_cast<QLineEdit*>(at))
            order << field->objectName();
        at = at->nextInFocusChain();
    } while (at != w->field(QStringLiteral("EditFrequency")));
    QCOMPARE(order, QStringList({"EditFrequency", "EditTxPower", "EditTxGain", "EditTxCableLoss",
                                 "EditRxSensitivity", "EditRxGain", "EditRxCableLoss", "EditFadeMargin",
                                 "EditDistance"}));
}

// However the last window was left, a new one starts from the layout with the distance solved.
void TestPathLossWindow::reopensInDistanceModeInMiles()
{
    auto* w = testapp::open<PathLossWindow>();
    click(w, "RadioButtonKilometers");
    click(w, "RadioButtonTxPower");
    w->field(QStringLiteral("EditFrequency"))->setText(QStringLiteral("900"));
    // Closing every window makes the next open build a fresh window instead of returning the old
    // one.
    testapp::closeAllWindows();

    w = testapp::open<PathLossWindow>();
    QCOMPARE(w->field(QStringLiteral("EditFrequency"))->text(), "2450");
    QVERIFY(w->button(QStringLiteral("RadioButtonMiles"))->isChecked());
    QVERIFY(w->button(QStringLiteral("RadioButtonDistance"))->isChecked());
    QVERIFY(w->field(QStringLiteral("EditDistance"))->isHidden());
    QVERIFY(w->control(QStringLiteral("UpDownArrowsDistance"))->isHidden());
    QVERIFY(!w->field(QStringLiteral("EditTxPower"))->isHidden());
    // These are the bounds the result label has over the hidden distance field at opening.
    QCOMPARE(w->label(QStringLiteral("StaticCalcResult"))->geometry(), QRect(157, 140, 80, 22));
    QCOMPARE(text(w, "StaticCalcResult"), "2.4");
    QCOMPARE(text(w, "StaticDistanceUnit"), "miles");
}

QTEST_MAIN(TestPathLossWindow)
#include "tst_pathlosswindow.moc"
