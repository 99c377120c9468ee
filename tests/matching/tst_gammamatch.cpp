// The gamma match calculation: the worked designs, an independent closed-form check of the
// three line steps, the tuning capacitance, and the inputs that leave the match undefined.
#include "matching/gammamatch.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Complex = std::complex<double>;

// The window's initial design: 14.3 MHz, a 1.5-inch element, a 0.5-inch rod 6 inches away and
// 34 inches long, on an antenna of 25 - j25 ohms.
constexpr GammaInputs kInitial{.freqMhz = 14.3,
                               .drivenDiameter = 1.5,
                               .rodDiameter = 0.5,
                               .rodSpacing = 6,
                               .rodLength = 34,
                               .inches = true,
                               .antennaOhms = 25,
                               .antennaReactanceOhms = -25};

// Builds the initial design with lengths in millimetres; 38.1, 12.7, 152.4 and 863.6 are exactly
// the 1.5, 0.5, 6 and 34 inches of kInitial times 25.4, so the result must not change with the
// unit flag.
GammaInputs inMillimetres(double drivenDia, double rodDia, double spacing, double rodLength)
{
    GammaInputs in = kInitial;
    in.inches = false;
    in.drivenDiameter = drivenDia;
    in.rodDiameter = rodDia;
    in.rodSpacing = spacing;
    in.rodLength = rodLength;
    return in;
}

// Keeps every other input of the initial design, still in inches, so a row shows the effect of the
// rod's length alone.
GammaInputs withRodLength(double inches)
{
    GammaInputs in = kInitial;
    in.rodLength = inches;
    return in;
}

} // namespace

// Registers GammaInputs with Qt's meta-type system, which QTest::addColumn and QFETCH need to
// carry the struct through a data table.
Q_DECLARE_METATYPE(GammaInputs)

class TestGammaMatch : public QObject {
    Q_OBJECT
private slots:

    void workedDesigns_data()
    {
        QTest::addColumn<GammaInputs>("in");
        QTest::addColumn<double>("ohms");
        QTest::addColumn<double>("reactance");
        QTest::addColumn<double>("picofarads");
        // The capacitance follows from the reactance: 1e6 / (2 pi x 14.3 x 87.21027) = 127.62 pF.
        QTest::newRow("initial, in inches") << kInitial << 50.16340 << 87.21027 << 127.6193;
        QTest::newRow("the same in millimetres") << inMillimetres(38.1, 12.7, 152.4, 863.6) << 50.16340 << 87.21027
                                                 << 127.6193;
        // A long rod turns the input capacitive, and the tuning capacitance keeps the negative
        // sign instead of giving no value.
        QTest::newRow("150-inch rod: capacitive, negative capacitance")
            << withRodLength(150) << 70.82793 << -83.83586 << -132.7560;
    }

    void workedDesigns()
    {
        QFETCH(GammaInputs, in);
        QFETCH(double, ohms);
        QFETCH(double, reactance);
        QFETCH(double, picofarads);
        const std::optional<GammaMatch> match = gammaMatch(in);
        QVERIFY(match);
        // The failure message prints the actual value to ten digits so a drift can be read against
        // the expected column.
        QVERIFY2(nearRelativeOrAbsolute(match->inputOhms, ohms, 1e-6), qPrintable(QString::number(match->inputOhms, 'g', 10)));
        QVERIFY2(nearRelativeOrAbsolute(match->inputReactanceOhms, reactance, 1e-6),
                 qPrintable(QString::number(match->inputReactanceOhms, 'g', 10)));
        // seriesPicofarads is itself optional, so it is checked before being read.
        QVERIFY(match->seriesPicofarads);
        QVERIFY2(nearRelativeOrAbsolute(*match->seriesPicofarads, picofarads, 1e-6),
                 qPrintable(QString::number(*match->seriesPicofarads, 'g', 10)));
    }

    // The antenna impedance stepped up by K / cos^2(theta), carried along the rod-element line,
    // in parallel with the shorted stub j Z0 tan(theta) that the same line forms; K from the
    // current division, Z0 of two unequal round conductors. Lengths in mm.
    void matchesTheClosedForm_data()
    {
        QTest::addColumn<GammaInputs>("in");
        QTest::addColumn<double>("stepUp");
        QTest::newRow("initial") << inMillimetres(38.1, 12.7, 152.4, 863.6) << 6.392406237482905;
        QTest::newRow("equal diameters step up by 4") << inMillimetres(25.4, 25.4, 152.4, 863.6) << 4.0;
        // 3810 mm at 14.3 MHz is about 0.18 wavelength, so theta is about 1.14 rad and tan(theta)
        // exceeds 1.
        QTest::newRow("rod past an eighth wave") << inMillimetres(38.1, 12.7, 152.4, 3810) << 6.392406237482905;
    }

    void matchesTheClosedForm()
    {
        QFETCH(GammaInputs, in);
        QFETCH(double, stepUp);
        // For the initial row, 2 x 152.4 / sqrt(12.7 x 38.1) = 13.86, whose log10 is 1.142, so Z0
        // is about 315 ohms; the two diameters enter as their geometric mean.
        const double z0 = 276 * std::log10(2 * in.rodSpacing / std::sqrt(in.rodDiameter * in.drivenDiameter));
        // Electrical length in radians: millimetres to metres, over a wavelength of 300 / f
        // metres; 0.8636 m at 14.3 MHz (20.98 m) gives about 0.259 rad.
        const double theta = 2 * std::numbers::pi * in.rodLength / 1000 / (300 / in.freqMhz);
        const double t = std::tan(theta);
        const Complex load = Complex(in.antennaOhms, in.antennaReactanceOhms) * stepUp / std::pow(std::cos(theta), 2);
        // Lossless-line transformation of the stepped-up load over length theta: Z0 (ZL + j Z0 t)
        // / (Z0 + j ZL t).
        const Complex alongRod = z0 * (load + Complex(0, z0 * t)) / (z0 + Complex(0, 1) * load * t);
        const Complex stub(0, z0 * t);
        const Complex expected = alongRod * stub / (alongRod + stub);

        const std::optional<GammaMatch> match = gammaMatch(in);
        QVERIFY(match);
        const Complex actual(match->inputOhms, match->inputReactanceOhms);
        // Compared by complex magnitude relative to the expected value, so resistance and
        // reactance must agree together within 1e-5.
        QVERIFY2(std::abs(actual - expected) < 1e-5 * std::abs(expected),
                 qPrintable(QStringLiteral("%1 %2, expected %3 %4")
                                .arg(actual.real()).arg(actual.imag()).arg(expected.real()).arg(expected.imag())));
    }

    void tuningCapacitance_data()
    {
        QTest::addColumn<double>("reactance");
        QTest::addColumn<double>("mhz");
        // A NaN in this column marks rows where the function must return no value at all.
        QTest::addColumn<double>("picofarads");  // NaN: none
        QTest::newRow("inductive input") << 87.21027 << 14.3 << 127.6193;
        QTest::newRow("capacitive input keeps the minus sign") << -87.21027 << 14.3 << -127.6193;
        // Zero reactance would need an infinite capacitance, so no value is expected.
        QTest::newRow("no reactance to cancel") << 0.0 << 14.3 << qQNaN();
        QTest::newRow("frequency 0") << 87.21027 << 0.0 << qQNaN();
    }

    void tuningCapacitance()
    {
        QFETCH(double, reactance);
        QFETCH(double, mhz);
        QFETCH(double, picofarads);
        const std::optional<double> pf = tuningPicofarads(reactance, mhz);
        // NaN never compares equal, so isnan, not ==, selects which kind of row this is.
        if (std::isnan(picofarads))
            QVERIFY(!pf);
        else
            QVERIFY(pf && nearRelativeOrAbsolute(*pf, picofarads, 1e-6));
    }

    void undefined_data()
    {
        QTest::addColumn<GammaInputs>("in");
        GammaInputs zeroFreq = kInitial;
        zeroFreq.freqMhz = 0;
        GammaInputs negativeFreq = kInitial;
        negativeFreq.freqMhz = -14.3;
        QTest::newRow("frequency 0") << zeroFreq;
        QTest::newRow("negative frequency") << negativeFreq;
        QTest::newRow("driven element diameter 0") << inMillimetres(0, 12.7, 152.4, 863.6);
        QTest::newRow("rod diameter 0") << inMillimetres(38.1, 0, 152.4, 863.6);
        QTest::newRow("negative rod diameter") << inMillimetres(38.1, -12.7, 152.4, 863.6);
        QTest::newRow("spacing 0") << inMillimetres(38.1, 12.7, 0, 863.6);
        QTest::newRow("rod length 0") << inMillimetres(38.1, 12.7, 152.4, 0);
        // 19.05 mm is the driven element's radius, so the 12.7 mm rod would overlap the element.
        QTest::newRow("spacing half the element's diameter") << inMillimetres(38.1, 12.7, 19.05, 863.6);
        // 15 MHz: a 20 m wavelength.
        GammaInputs quarterWave = inMillimetres(38.1, 12.7, 152.4, 5000);
        // At 15 MHz a 5000 mm rod is a quarter wave, so theta is pi/2 and cos(theta) is 0, which
        // zeroes the cos^2 divisor of the step-up in the closed form; 15000 mm puts theta at 3
        // pi/2 with the same zero.
        quarterWave.freqMhz = 15;
        GammaInputs threeQuarterWave = quarterWave;
        threeQuarterWave.rodLength = 15000;
        QTest::newRow("quarter-wave rod") << quarterWave;
        QTest::newRow("three-quarter-wave rod") << threeQuarterWave;
    }

    void undefined()
    {
        QFETCH(GammaInputs, in);
        QVERIFY(!gammaMatch(in));
    }
};

// Runs the slots without creating a QApplication, since no widgets or event loop are needed.
QTEST_APPLESS_MAIN(TestGammaMatch)
#include "tst_gammamatch.moc"
