/*
 * Drives the thermal noise window: it opens with 25 C, 10 kHz and 75 ohms and empty result fields.
 * Results appear only when PushButton1 is pressed, at six decimals or as a dash where a level has
 * no finite value. The C, F and K rows of PopupTemp select how the temperature text is read.
 * Calculating must never rewrite the temperature the user typed and must record no messages.
 */
#include "levels/ThermalNoiseWindow.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

class TestThermalNoiseWindow : public WindowTest {
    Q_OBJECT

private slots:

    void opensWithoutResults();
    void calculate_data();
    void calculate();
    void resultsWaitForCalculate();
};

namespace {

QString text(ThermalNoiseWindow* w, const char* name) { return w->field(QString::fromLatin1(name))->text(); }

void setText(ThermalNoiseWindow* w, const char* name, const QString& text)
{
    w->field(QString::fromLatin1(name))->setText(text);
}

} // namespace

void TestThermalNoiseWindow::opensWithoutResults()
{
    auto* w = testapp::open<ThermalNoiseWindow>();
    QCOMPARE(w->windowTitle(), "Thermal Noise Calculator");
    QCOMPARE(text(w, "EditTemperature"), "25");
    QCOMPARE(w->popup(QStringLiteral("PopupTemp"))->currentText(), "C");
    QCOMPARE(text(w, "EditBandwidth"), "10000");
    QCOMPARE(text(w, "EditResistance"), "75");
    for (const char* result : {"EditNoise", "EditdBu", "EditdBV"})
        QVERIFY(text(w, result).isEmpty());
}

void TestThermalNoiseWindow::calculate_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<int>("unitRow");
    QTest::addColumn<QString>("bandwidth");
    QTest::addColumn<QString>("resistance");
    QTest::addColumn<QString>("microvolts");
    QTest::addColumn<QString>("dBu");
    QTest::addColumn<QString>("dBV");
    QTest::newRow("25 C") << "25" << 0 << "10000" << "75" << "0.111127" << "-136.865114" << "-139.083602";
    QTest::newRow("77 F") << "77" << 1 << "10000" << "75" << "0.111127" << "-136.865114" << "-139.083602";
    QTest::newRow("298.15 K") << "298.15" << 2 << "10000" << "75" << "0.111127" << "-136.865114" << "-139.083602";
    // Only the product of bandwidth and resistance matters, so two negatives give the same noise
    // as two positives.
    QTest::newRow("two negative factors") << "25" << 0 << "-10000" << "-75" << "0.111127" << "-136.865114"
                                          << "-139.083602";
    QTest::newRow("50 ohm, 290 K, 1 MHz") << "290" << 2 << "1000000" << "50" << "0.894862" << "-118.746395"
                                          << "-120.964883";
    // A zero bandwidth gives "0" microvolts, but its decibel levels have no value and show as
    // dashes.
    QTest::newRow("zero bandwidth") << "25" << 0 << "0" << "75" << "0" << "-" << "-";
    // Text that is not a number reads as 0, the same as a zero bandwidth.
    QTest::newRow("text bandwidth") << "25" << 0 << "wide" << "75" << "0" << "-" << "-";
    // -273.15 C is 0 K, so the noise is 0 and the decibel levels are dashes.
    QTest::newRow("absolute zero") << "-273.15" << 0 << "10000" << "75" << "0" << "-" << "-";
    // Below absolute zero even the voltage has no value, so all three fields show dashes.
    QTest::newRow("below absolute zero") << "-300" << 0 << "10000" << "75" << "-" << "-" << "-";
}

void TestThermalNoiseWindow::calculate()
{
    QFETCH(QString, temperature);
    QFETCH(int, unitRow);
    QFETCH(QString, bandwidth);
    QFETCH(QString, resistance);
    QFETCH(QString, microvolts);
    QFETCH(QString, dBu);
    QFETCH(QString, dBV);

    auto* w = testapp::open<ThermalNoiseWindow>();
    setText(w, "EditTemperature", temperature);
    // Rows 0, 1 and 2 are C, F and K, in the order the data table uses.
    w->popup(QStringLiteral("PopupTemp"))->setCurrentIndex(unitRow);
    setText(w, "EditBandwidth", bandwidth);
    setText(w, "EditResistance", resistance);
    QTest::mouseClick(w->button(QStringLiteral("PushButton1")), Qt::LeftButton);

    QCOMPARE(text(w, "EditNoise"), microvolts);
    QCOMPARE(text(w, "EditdBu"), dBu);
    QCOMPARE(text(w, "EditdBV"), dBV);
    QCOMPARE(text(w, "EditTemperature"), temperature);
    QVERIFY(testapp::recorder().messages.isEmpty());
}

void TestThermalNoiseWindow::resultsWaitForCalculate()
{
    auto* w = testapp::open<ThermalNoiseWindow>();
    w->button(QStringLiteral("PushButton1"))->click();
    QCOMPARE(text(w, "EditNoise"), "0.111127");
    w->popup(QStringLiteral("PopupTemp"))->setCurrentIndex(2);
    setText(w, "EditResistance", QStringLiteral("1000"));
    // The unit and resistance changes do not update the result until the button is pressed again.
    QCOMPARE(text(w, "EditNoise"), "0.111127");
    // 25 is now read as kelvin.
    w->button(QStringLiteral("PushButton1"))->click();
    QCOMPARE(text(w, "EditTemperature"), "25");
    // 0.111127 × sqrt((25 / 298.15) × (1000 / 75)) = 0.111127 × 1.05735 = 0.117501.
    QCOMPARE(text(w, "EditNoise"), "0.117501");
}

QTEST_MAIN(TestThermalNoiseWindow)
#include "tst_thermalnoisewindow.moc"
