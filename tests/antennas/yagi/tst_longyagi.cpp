// The long Yagi arithmetic without a window: the design from its inputs in wavelengths (worked
// examples, the limits of every input, the order of the checks), the rows of the result list
// and the MININEC wire file.
#include "antennas/yagi/longyagi.h"
#include "antennas/yagi/longyagilist.h"
#include "antennas/yagi/mininec.h"
#include "tolerance.h"

#include <QtTest>
#include <cmath>

namespace {

// The frequency of every worked example. The inputs are given in wavelengths at this frequency.
constexpr double kMhz = 2450;
const double kMM = 299793 / kMhz;  // 122.364 mm
// The same wavelength in inches: 11802.9 is 299793 / 25.4, so this is 4.81751 inches.
const double kINCH = 11802.9 / kMhz;

// The window's starting values: 12.2 dB, non-metallic boom, 1 mm elements, at 2450 MHz.
LongYagiInputs startingInputs()
{
    // BL stays 0 because a gain-driven design does not read it. The 1 mm elements are 0.00817
    // wavelengths, inside the 0.001 to 0.02 range the design checks.
    return {.F = kMhz, .input = DesignInput::Gain, .G = 12.2, .BL = 0, .boom = BoomKind::NonMetallic,
            .BD = 5 / kMM, .DD = 1 / kMM, .ED = 1 / kMM};
}

LongYagiDesign designOf(const LongYagiInputs& inputs)
{
    // Stops the whole run with qFatal and the outcome's message when no design comes back. It is
    // used only where a design is expected.
    const LongYagiOutcome outcome = designLongYagi(inputs);
    if (!outcome.design)
        qFatal("no design: %s", qPrintable(outcome.message));
    return *outcome.design;
}

// Within the four or five significant digits of a worked example.
#define QCOMPARE_NEAR(actual, expected)                                                                         \
    QVERIFY2(nearRelative(actual, expected, 1e-4), qPrintable(QStringLiteral("%1 is %2, expected %3")            \
                                                                  .arg(QLatin1String(#actual))                   \
                                                                  .arg(actual, 0, 'g', 10)                       \
                                                                  .arg(expected, 0, 'g', 10)))

} // namespace

class TestLongYagi : public QObject {
    Q_OBJECT
private slots:

    void startingValues()
    {
        const LongYagiDesign d = designOf(startingInputs());
        // Asking for 12.2 dB gives nine directors and an estimated gain of 12.293 dB, slightly
        // above the request.
        QCOMPARE(d.M, 9);
        QCOMPARE_NEAR(d.T[1], 0.275);
        // T holds director positions in wavelengths from index 1, and the last one, T[M], equals
        // the boom length LL. The list shows T[1] as 0.275 × 122.364 = 33.650 mm.
        QCOMPARE_NEAR(d.T[9], 2.49);
        QCOMPARE_NEAR(d.LL, 2.49);
        QCOMPARE_NEAR(d.G1, 12.293);
        QCOMPARE_NEAR(d.BH, 35.36);
        QCOMPARE_NEAR(d.BV, 37.13);
        QCOMPARE_NEAR(d.D[1], 0.43029);
        QCOMPARE_NEAR(d.D[9], 0.39534);
        QCOMPARE_NEAR(d.R, 0.48587);
        QCOMPARE_NEAR(d.DE, 0.47680);
        // Compared exactly. The driven element stands 0.2 wavelengths from the reflector, which
        // the list shows as 24.473 mm.
        QCOMPARE(d.SR, 0.2);
        QCOMPARE(d.BC1, 0.0);
        // Index 0 of T and D holds no director and stays 0.
        QCOMPARE(d.T[0], 0.0);
        QCOMPARE(d.D[0], 0.0);
    }

    void boomCorrection_data()
    {
        QTest::addColumn<int>("boom");
        QTest::addColumn<double>("boomDiameter");
        QTest::addColumn<double>("BC1");
        QTest::addColumn<double>("reflector");
        QTest::addColumn<double>("director1");
        // Bonded at 5 mm, BC1 is 0.64715, with the same 0.02645 wavelengths added to the reflector
        // and the directors: 0.48587 + 0.02645 = 0.51232 and 0.43029 + 0.02645 = 0.45674.
        QTest::newRow("bonded 5 mm") << int(BoomKind::MetalBonded) << 5 / kMM << 0.64715 << 0.51232 << 0.45674;
        // Insulated elements halve both: BC1 is 0.32358 and the added length is 0.013222.
        QTest::newRow("insulated 5 mm") << int(BoomKind::MetalInsulated) << 5 / kMM << 0.32358 << 0.49909
                                        << 0.43029 + 0.013222;
        // 0.06 wavelengths is accepted for a metal boom, while checksInOrder shows 0.0601 refused.
        QTest::newRow("bonded, thickest boom") << int(BoomKind::MetalBonded) << 0.06 << 0.6873 << 0.48587 + 0.041238
                                               << 0.43029 + 0.041238;
        QTest::newRow("bonded, no diameter") << int(BoomKind::MetalBonded) << 0.0 << 0.0 << 0.48587 << 0.43029;
        // A non-metallic boom gets no correction and no diameter check: 0.5 wavelengths still
        // yields a design.
        QTest::newRow("non-metallic ignores a thick boom") << int(BoomKind::NonMetallic) << 0.5 << 0.0 << 0.48587
                                                           << 0.43029;
    }
    void boomCorrection()
    {
        QFETCH(int, boom);
        QFETCH(double, boomDiameter);
        QFETCH(double, BC1);
        QFETCH(double, reflector);
        QFETCH(double, director1);
        LongYagiInputs inputs = startingInputs();
        inputs.boom = BoomKind(boom);
        inputs.BD = boomDiameter;
        const LongYagiDesign d = designOf(inputs);
        // A zero expectation is compared exactly, since a relative tolerance leaves no margin
        // around 0.
        if (BC1 == 0)
            QCOMPARE(d.BC1, 0.0);
        else
            QCOMPARE_NEAR(d.BC1, BC1);
        QCOMPARE_NEAR(d.R, reflector);
        QCOMPARE_NEAR(d.D[1], director1);
        QCOMPARE_NEAR(d.DE, 0.47680);  // the driven element gets no correction
    }

    void boomLengthLimits_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("directors");
        QTest::addColumn<double>("boomLength");
        QTest::addColumn<double>("gain");
        // At the gain limit, 11.8 dB needs eight directors on 2.145 wavelengths and delivers
        // 11.787 dB, just below the request.
        QTest::newRow("lowest gain") << int(DesignInput::Gain) << 11.8 << qint64(8) << 2.145 << 11.787;
        QTest::newRow("highest gain") << int(DesignInput::Gain) << 21.5 << qint64(97) << 37.615 << 21.497;
        // The resulting boom can differ from the typed length. 2.2 gives 2.145 wavelengths, the
        // same design as 11.8 dB, and 38.5 gives 99 directors on 38.415.
        QTest::newRow("shortest boom") << int(DesignInput::Length) << 2.2 << qint64(8) << 2.145 << 11.787;
        QTest::newRow("boom of 99 steps") << int(DesignInput::Length) << 38.5 << qint64(99) << 38.415 << 21.568;
        // The 100 steps add up to 38.615 wavelengths: a longer boom takes every director.
        QTest::newRow("boom all steps fit") << int(DesignInput::Length) << 38.7 << qint64(100) << 38.815 << 21.603;
        QTest::newRow("longest boom") << int(DesignInput::Length) << 39.0 << qint64(100) << 38.815 << 21.603;
    }
    void boomLengthLimits()
    {
        QFETCH(int, input);
        QFETCH(double, value);
        QFETCH(qint64, directors);
        QFETCH(double, boomLength);
        QFETCH(double, gain);
        LongYagiInputs inputs = startingInputs();
        inputs.input = DesignInput(input);
        // Both G and BL take the row's value, so one row shape serves either input mode.
        inputs.G = value;
        inputs.BL = value;
        const LongYagiDesign d = designOf(inputs);
        QCOMPARE(d.M, directors);
        QCOMPARE_NEAR(d.LL, boomLength);
        // The last director position must equal the boom length.
        QCOMPARE_NEAR(d.T[d.M], boomLength);
        QCOMPARE_NEAR(d.G1, gain);
    }

    void parasiticDiameterPicksItsCurve_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("director1");
        // Each expected length is written in the curve's own form with that row's constants. A
        // diameter equal to a table row must therefore use exactly that row's curve.
        QTest::newRow("equal to a row") << 0.005 << 0.4538 * (1 - 0.0951 * std::exp(-1.007));
        QTest::newRow("thinnest") << 0.001 << 0.4711 * (1 - 0.08398 * std::exp(-0.965));
        QTest::newRow("thickest") << 0.02 << 0.4268 * (1 - 0.1112 * std::exp(-1.036));
        // 1 mm is 0.00817 wavelengths, between the 0.007 and 0.01 rows, and gives the starting
        // design's 0.43029.
        QTest::newRow("between 0.007 and 0.01") << 1 / kMM << 0.43029;
    }
    void parasiticDiameterPicksItsCurve()
    {
        QFETCH(double, diameter);
        QFETCH(double, director1);
        LongYagiInputs inputs = startingInputs();
        inputs.ED = diameter;
        QCOMPARE_NEAR(designOf(inputs).D[1], director1);
    }

    // Each row breaks one input more than the row before; only the first check that fails speaks.
    void checksInOrder_data()
    {
        // The rows show the order of the checks: frequency, then gain or length, boom diameter,
        // driven element and parasitic element. "boom too thick" also has both elements too thin,
        // yet only the boom is reported.
        QTest::addColumn<double>("frequency");
        QTest::addColumn<int>("input");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("boom");
        QTest::addColumn<double>("boomDiameter");
        QTest::addColumn<double>("driven");
        QTest::addColumn<double>("parasitic");
        QTest::addColumn<QString>("message");
        const int gain = int(DesignInput::Gain), length = int(DesignInput::Length);
        const int bonded = int(BoomKind::MetalBonded), plastic = int(BoomKind::NonMetallic);
        QTest::newRow("parasitic too thin") << kMhz << gain << 12.2 << plastic << 0.0 << 0.001 << 0.0009
            << "The parasitic element diameter must be between 0.001 and 0.02 wavelengths, your entry was 0.0009 wavelengths";
        QTest::newRow("parasitic too thick") << kMhz << gain << 12.2 << plastic << 0.0 << 0.02 << 0.021
            << "The parasitic element diameter must be between 0.001 and 0.02 wavelengths, your entry was 0.021 wavelengths";
        QTest::newRow("driven too thin") << kMhz << gain << 12.2 << plastic << 0.0 << 0.0009 << 0.0009
            << "The driven element diameter must be between 0.001 and 0.02 wavelengths, your entry was 0.0009 wavelengths";
        QTest::newRow("driven negative") << kMhz << gain << 12.2 << plastic << 0.0 << -0.005 << 0.005
            << "The driven element diameter must be between 0.001 and 0.02 wavelengths, your entry was -0.005 wavelengths";
        // Only the metal-boom rows set a boom diameter; the plastic rows leave it at 0.
        QTest::newRow("boom too thick") << kMhz << gain << 12.2 << bonded << 0.0601 << 0.0009 << 0.0009
            << "The boom diameter must be less than 0.06 wavelengths, your entry was 0.0601 wavelengths";
        QTest::newRow("boom negative") << kMhz << gain << 12.2 << bonded << -0.01 << 0.005 << 0.005
            << "The boom diameter must not be negative, your entry was -0.01 wavelengths";
        // The gain is reported although the boom and both elements are out of range too.
        QTest::newRow("gain too low") << kMhz << gain << 11.79 << bonded << 0.0601 << 0.0009 << 0.0009
            << "The gain is out of the allowed range (11.8 to 21.5 dB)";
        QTest::newRow("gain too high") << kMhz << gain << 21.51 << plastic << 0.0 << 0.005 << 0.005
            << "The gain is out of the allowed range (11.8 to 21.5 dB)";
        QTest::newRow("boom too short") << kMhz << length << 2.19 << bonded << 0.0601 << 0.0009 << 0.0009
            << "The length, 2.19 wavelengths, is out of the allowed range (2.2 to 39 wavelengths)";
        QTest::newRow("boom too long") << kMhz << length << 39.01 << plastic << 0.0 << 0.005 << 0.005
            << "The length, 39.01 wavelengths, is out of the allowed range (2.2 to 39 wavelengths)";
        // Frequency 0 is reported before the bad gain, boom and element values in the same row.
        QTest::newRow("no frequency") << 0.0 << gain << 11.79 << bonded << 0.0601 << 0.0009 << 0.0009
            << "The frequency must be greater than 0 MHz";
        // Every length converts with the sign of the frequency: all would pass as positive.
        QTest::newRow("negative frequency") << -kMhz << gain << 12.2 << bonded << 0.01 << 0.005 << 0.005
            << "The frequency must be greater than 0 MHz";
        // The wavelength is finite, the boom in millimetres is not.
        QTest::newRow("frequency too low to show") << 3e-303 << gain << 12.2 << plastic << 0.0 << 0.005 << 0.005
            << "The lengths of this design are too large to show at this frequency";
        // A typed length past the largest number of wavelengths (a very high frequency) is said in words.
        QTest::newRow("boom too long to count") << kMhz << length << HUGE_VAL << plastic << 0.0 << 0.005 << 0.005
            << "The length is out of the allowed range (2.2 to 39 wavelengths), your entry is too many wavelengths to show at this frequency";
        QTest::newRow("negative boom too long to count") << kMhz << length << -HUGE_VAL << plastic << 0.0 << 0.005 << 0.005
            << "The length is out of the allowed range (2.2 to 39 wavelengths), your entry is too many wavelengths to show at this frequency";
        QTest::newRow("boom diameter too large to count") << kMhz << gain << 12.2 << bonded << HUGE_VAL << 0.005 << 0.005
            << "The boom diameter must be less than 0.06 wavelengths, your entry is too many wavelengths to show at this frequency";
        QTest::newRow("negative boom diameter too large to count") << kMhz << gain << 12.2 << bonded << -HUGE_VAL << 0.005 << 0.005
            << "The boom diameter must not be negative, your entry is too many wavelengths to show at this frequency";
        QTest::newRow("driven too thick to count") << kMhz << gain << 12.2 << plastic << 0.0 << HUGE_VAL << 0.005
            << "The driven element diameter must be between 0.001 and 0.02 wavelengths, your entry is too many wavelengths to show at this frequency";
        QTest::newRow("parasitic too thick to count") << kMhz << gain << 12.2 << plastic << 0.0 << 0.005 << -HUGE_VAL
            << "The parasitic element diameter must be between 0.001 and 0.02 wavelengths, your entry is too many wavelengths to show at this frequency";
    }
    void checksInOrder()
    {
        QFETCH(double, frequency);
        QFETCH(int, input);
        QFETCH(double, value);
        QFETCH(int, boom);
        QFETCH(double, boomDiameter);
        QFETCH(double, driven);
        QFETCH(double, parasitic);
        QFETCH(QString, message);
        // C++20 designated initializers must follow the member order of LongYagiInputs.
        const LongYagiOutcome outcome = designLongYagi({.F = frequency, .input = DesignInput(input), .G = value,
                                                        .BL = value, .boom = BoomKind(boom), .BD = boomDiameter,
                                                        .DD = driven, .ED = parasitic});
        // A refused input yields no design, only the message.
        QVERIFY(!outcome.design);
        QCOMPARE(outcome.message, message);
    }

    // Not a number in any input fails that input's check: no design is made from it, and the
    // message writes no "nan".
    void inputThatIsNotANumberIsRefused_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("messageStart");
        QTest::newRow("gain") << 0 << "The gain";
        QTest::newRow("length") << 1 << "The length";
        QTest::newRow("boom diameter") << 2 << "The boom diameter";
        QTest::newRow("driven element") << 3 << "The driven element";
        QTest::newRow("parasitic element") << 4 << "The parasitic element";
    }
    void inputThatIsNotANumberIsRefused()
    {
        QFETCH(int, input);
        QFETCH(QString, messageStart);
        LongYagiInputs inputs = startingInputs();
        // Bonded, so the boom diameter is checked; for a non-metallic boom it is not (see
        // boomCorrection).
        inputs.boom = BoomKind::MetalBonded;
        const double notANumber = std::nan("");
        // The row number indexes this array: 0 gain, 1 length, 2 boom diameter, 3 driven, 4
        // parasitic.
        double* const values[] = {&inputs.G, &inputs.BL, &inputs.BD, &inputs.DD, &inputs.ED};
        *values[input] = notANumber;
        // A gain-driven design does not read the length, so that row switches to Length mode.
        if (input == 1)
            inputs.input = DesignInput::Length;
        const LongYagiOutcome outcome = designLongYagi(inputs);
        QVERIFY(!outcome.design);
        QVERIFY2(outcome.message.startsWith(messageStart), qPrintable(outcome.message));
        // Case-insensitive, so "NaN" or "NAN" in the message would fail as well.
        QVERIFY2(!outcome.message.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(outcome.message));
    }

    void listOfStartingValues()
    {
        // The inputs as the window shows them. The list copies these texts and adds a space and
        // the unit.
        const LongYagiListInputs shown{"2450", "Non Metallic", "5", "mm", "1", "mm", "1", "mm"};
        const QList<QStringList> rows = longYagiListRows(designOf(startingInputs()), LengthUnit::Millimetres, kMM,
                                                         kINCH, shown);
        // Ten summary rows, then the reflector, the driven element and one row per director: 10 +
        // 2 + 9 = 21.
        QCOMPARE(rows.size(), 21);
        const QList<QStringList> head = {
            {"Frequency: ", "2450 MHz"},
            {"Boom Material: ", "Non Metallic"},
            {"Boom Diameter: ", "5 mm"},
            {"Driven El Diameter: ", "1 mm"},
            {"Parasitic El Diameter: ", "1 mm"},
            {"Boom Length: ", "304.688 mm"},
            {"Estimated Gain: ", "12.29 dB"},
            {"Boom Correction: ", "0.0000"},
            {"Horizontal Beamwidth: ", "35.4 degrees"},
            {"Vertical Beamwidth: ", "37.1 degrees"},
            {"Reflector", "59.454 mm", "0.000 mm"},
            {"Driven Element", "58.344 mm", "24.473 mm"},
            {"Parasitic Element 1", "52.653 mm", "33.650 mm"},
        };
        // Element rows give length, then position. The reflector's 0.48587 × 122.364 is about
        // 59.45 mm. Lengths use three decimals, gain two, beamwidths one and the correction four.
        QCOMPARE(rows.mid(0, head.size()), head);
        // The last director, 0.39534 × 122.364 = 48.376 mm long, stands at the boom length of
        // 304.688 mm.
        QCOMPARE(rows.last(), (QStringList{"Parasitic Element 9", "48.376 mm", "304.688 mm"}));
    }

    void listInInches()
    {
        // Typed unit texts such as "inches" are echoed as given, while computed lengths are
        // written with "inch".
        const LongYagiListInputs shown{"2450", "Metal - Bonded Elements", "0.19685", "inches", "0.03937", "inches",
                                       "0.03937", "inches"};
        LongYagiInputs inputs = startingInputs();
        inputs.boom = BoomKind::MetalBonded;
        const LongYagiDesign d = designOf(inputs);
        const QList<QStringList> rows = longYagiListRows(d, LengthUnit::Inches, kMM, kINCH, shown);
        QCOMPARE(rows.size(), 12 + 9);
        QCOMPARE(rows[2], (QStringList{"Boom Diameter: ", "0.19685 inches"}));
        QCOMPARE(rows[5], (QStringList{"Boom Length: ", "11.996 inch"}));  // 2.49 wavelengths of 4.81751 inches
        // The bonded boom's BC1 of 0.64715, shown to four decimals.
        QCOMPARE(rows[7], (QStringList{"Boom Correction: ", "0.6472"}));
        QCOMPARE(rows[10][2], QStringLiteral("0.000 inch"));
        // The driven element's position: 0.2 × 4.81751 = 0.964 inch.
        QCOMPARE(rows[11][2], QStringLiteral("0.964 inch"));
        QCOMPARE(rows.last()[2], QStringLiteral("11.996 inch"));
    }

    void listOfTheLongestBoomHasEveryDirector()
    {
        LongYagiInputs inputs = startingInputs();
        inputs.input = DesignInput::Length;
        inputs.BL = 39;
        const QList<QStringList> rows = longYagiListRows(designOf(inputs), LengthUnit::Millimetres, kMM, kINCH, {});
        // Twelve rows plus 100 directors, the count the longest boom reaches.
        QCOMPARE(rows.size(), 112);
        QCOMPARE(rows.last()[0], QStringLiteral("Parasitic Element 100"));
        QCOMPARE(rows.last()[2], rows[5][1]);  // the last director stands at the boom's length
    }

    void miniNecFileInInches()
    {
        // A design filled in by hand with two directors. The expected file follows from these
        // values and kINCH alone.
        LongYagiDesign d;
        d.M = 2;
        d.R = 0.5;
        d.DE = 0.47;
        d.SR = 0.2;
        d.D[1] = 0.44;
        d.T[1] = 0.275;
        d.D[2] = 0.43;
        d.T[2] = 0.5;
        d.D[3] = 0.42;  // left by a longer design: not written
        const std::optional<QByteArray> file =
            miniNecFile(d, {QStringLiteral("2450"), LengthUnit::Inches, kINCH, 0.04, 0.05});
        QVERIFY(file);
        // The count line gives M + 2 wires and the unit name. Each wire spans minus to plus half
        // its element length at its position along the boom. The reflector is 0.5 / 2 × 4.81751 =
        // 1.204378 at 0; the driven element is 0.47 / 2 × 4.81751 = 1.132115 at 0.2 × 4.81751 =
        // 0.963502. The closing newline leaves a final empty string.
        QCOMPARE(QString::fromUtf8(*file).split(u'\n'),
                 (QStringList{"Long Yagi", "Free Space", "2450 MHz", "4,inches",
                              "10,-1.204377551,0,0,1.204377551,0,0,0.05",
                              "10,-1.132114898,0.9635020408,0,1.132114898,0.9635020408,0,0.04",
                              "10,-1.059852245,1.324815306,0,1.059852245,1.324815306,0,0.05",
                              "10,-1.035764694,2.408755102,0,1.035764694,2.408755102,0,0.05",
                              "1 sources", "14,100,0", "0 loads", ""}));
    }

    // Before any calculation every length is 0: nine lines, the diameters as typed.
    void miniNecFileWithoutDesign()
    {
        // The frequency text is written unparsed, spaces and letters included. A default design
        // writes just two wire lines, all zero.
        const std::optional<QByteArray> file =
            miniNecFile(LongYagiDesign{}, {QStringLiteral(" 145 x"), LengthUnit::Millimetres, kMM, 1, 1.5});
        QVERIFY(file);
        QCOMPARE(QString::fromUtf8(*file).split(u'\n'),
                 (QStringList{"Long Yagi", "Free Space", " 145 x MHz", "2,mm", "10,0,0,0,0,0,0,1.5",
                              "10,0,0,0,0,0,0,1", "1 sources", "14,100,0", "0 loads", ""}));
    }

    void miniNecFileRefusesNumbersThatAreNotFinite_data()
    {
        QTest::addColumn<double>("wavelength");
        QTest::addColumn<double>("diameter");
        // Each row makes some written number infinite, and then no file is returned.
        QTest::newRow("infinite wavelength") << HUGE_VAL << 1.0;
        // 1e307 times the 38.815-wavelength boom exceeds the largest double and overflows to
        // infinity.
        QTest::newRow("overflowing boom") << 1e307 << 1.0;
        QTest::newRow("infinite diameter") << kMM << HUGE_VAL;
    }
    void miniNecFileRefusesNumbersThatAreNotFinite()
    {
        QFETCH(double, wavelength);
        QFETCH(double, diameter);
        LongYagiInputs inputs = startingInputs();
        inputs.input = DesignInput::Length;
        // The longest boom, so positions reach their largest values.
        inputs.BL = 39;
        QVERIFY(!miniNecFile(designOf(inputs), {QStringLiteral("1"), LengthUnit::Millimetres, wavelength, 1, diameter}));
    }
};

// Nothing here opens a widget, so a core application is enough.
QTEST_GUILESS_MAIN(TestLongYagi)
#include "tst_longyagi.moc"
