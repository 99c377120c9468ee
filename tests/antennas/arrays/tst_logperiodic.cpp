// The log-periodic design and its texts: the worked designs in both unit systems, the limits
// of the checks, and designs whose element count falls outside the table.
#include "antennas/arrays/logperiodic.h"
#include "arithmetic/numtext.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

using Units = LogPeriodicUnits;

// The window's initial field texts: 30 to 50 MHz, sigma 0.15, tau 0.82, 300 ohms, diameters 10
// and 0.125.
LogPeriodicInputs initialInputs(Units units)
{
    // The two diameters are bare digits, and the units field decides how they are read. The same
    // inputs therefore give a different design in each system: 10 is 10 mm in metric but shows as
    // 9.99 inches in English.
    return {.lowMhz = 30, .highMhz = 50, .sigma = 0.15, .tau = 0.82, .feedOhms = 300,
            .shortestDiameter = 10, .feederDiameter = 0.125, .units = units};
}

// Takes the inputs by value and returns the changed copy, so one initial set can seed many rows
// unchanged. Low is not required to be below high, because reversed bands are cases under test.
LogPeriodicInputs withBand(LogPeriodicInputs inputs, double lowMhz, double highMhz)
{
    inputs.lowMhz = lowMhz;
    inputs.highMhz = highMhz;
    return inputs;
}

// A number as the window writes it in a label wide enough for it: "-" where not finite.
QString shown(double number) { return std::isfinite(number) ? numtext::numberToText(number) : QStringLiteral("-"); }

// Joins each row's three texts with '|' so a whole table compares as one list. The last row has no
// spacing, which leaves a trailing '|' as in "1.52 m|10 mm|".
QStringList rowTexts(const LogPeriodicTexts& texts)
{
    QStringList rows;
    for (const LogPeriodicRowTexts& row : texts.rows)
        rows << row.length + u'|' + row.diameter + u'|' + row.spacing;
    return rows;
}

} // namespace

// Registering the struct with the meta-type system lets QTest carry it in a data column;
// addColumn<LogPeriodicInputs> needs this to compile.
Q_DECLARE_METATYPE(LogPeriodicInputs)

class TestLogPeriodic : public QObject {
    Q_OBJECT
private slots:

    void designTexts_data()
    {
        QTest::addColumn<LogPeriodicInputs>("inputs");
        QTest::addColumn<QStringList>("labels");  // bandwidth, elements, boom, Zo, feeder spacing
        QTest::addColumn<QStringList>("rows");    // length|diameter|spacing, longest first
        // The expected rows follow a pattern. The longest element is 5 m at 30 MHz, and each next
        // one is tau times the last (5 × 0.82 = 4.1). Each spacing is 2 × sigma × that length (2 ×
        // 0.15 × 5 = 1.5). Diameters grow from the shortest's 10 mm by the length ratio (10 × 5 /
        // 1.52 ≈ 32.89). The bandwidth label is high over low: 50 / 30 = 1.666666667.
        QTest::newRow("initial texts, metric")
            << initialInputs(Units::Metric)
            << QStringList{"1.666666667", "7", "5.744805688 m", "566.8", "7 mm"}
            << QStringList{"5 m|32.89 mm|1.5 m",         "4.1 m|26.97 mm|1.23 m",
                           "3.362 m|22.11 mm|1.0086 m",  "2.7568 m|18.13 mm|0.827 m",
                           "2.2606 m|14.87 mm|0.6781 m", "1.8536 m|12.19 mm|0.5561 m",
                           "1.52 m|10 mm|"};
        // The same digits read as inches: the elements are fat, so the average element
        // impedance is negative and the feeder impedance low.
        QTest::newRow("initial texts, English")
            << initialInputs(Units::English)
            << QStringList{"1.666666667", "7", "18 feet, 10.17 inches", "36.1", "0 feet, 0.08 inches"}
            << QStringList{"16 feet, 4.85 inches|32.89 inches|4 feet, 11.05 inches",
                           "13 feet, 5.41 inches|26.97 inches|4 feet, 0.42 inches",
                           "11 feet, 0.36 inches|22.11 inches|3 feet, 3.7 inches",
                           "9 feet, 0.53 inches|18.13 inches|2 feet, 8.56 inches",
                           "7 feet, 5 inches|14.87 inches|2 feet, 2.7 inches",
                           "6 feet, 0.98 inches|12.19 inches|1 feet, 9.89 inches",
                           "4 feet, 11.84 inches|9.99 inches|"};
        // The spacing 0.9 m is 0.8999999999999997 in doubles, and is cut, not rounded.
        QTest::newRow("band typed high to low")
            << withBand(initialInputs(Units::Metric), 50, 30)
            << QStringList{"0.6", "2", "0.6857872575 m", "520.5", "4.8 mm"}
            << QStringList{"3 m|12.19 mm|0.8999 m", "2.46 m|10 mm|"};
        // High below low still passes the checks. The bandwidth 21.7 / 50 = 0.434 leaves a single
        // 3 m element, the length at 50 MHz, with no spacing. The boom figure comes out negative
        // and is shown as computed.
        QTest::newRow("one element, negative boom")
            << withBand(initialInputs(Units::Metric), 50, 21.7)
            << QStringList{"0.434", "1", "-0.9643494135 m", "505.7", "4.2 mm"}
            << QStringList{"3 m|10 mm|"};
        // A feeder spacing of about 1e16 m is too long for its feet and inches to be exact.
        QTest::newRow("one element, in feet; feeder spacing too long to show")
            << withBand(initialInputs(Units::English), 50, 21.7)
            << QStringList{"0.434", "1", "-3 feet, -1.97 inches", "5185.1", "-"}
            << QStringList{"9 feet, 10.11 inches|9.99 inches|"};
        // Only the shortest diameter changes. Lengths and spacings match the initial metric rows,
        // every diameter scales to 0 mm, and Zo drops to the 300 ohm feed resistance.
        LogPeriodicInputs thin = initialInputs(Units::Metric);
        thin.shortestDiameter = 0;
        QTest::newRow("zero diameter: feeder impedance equals the feed resistance")
            << thin << QStringList{"1.666666667", "7", "5.744805688 m", "300", "0.7 mm"}
            << QStringList{"5 m|0 mm|1.5 m",         "4.1 m|0 mm|1.23 m",      "3.362 m|0 mm|1.0086 m",
                           "2.7568 m|0 mm|0.827 m",  "2.2606 m|0 mm|0.6781 m", "1.8536 m|0 mm|0.5561 m",
                           "1.52 m|0 mm|"};
    }

    // Each row must first pass the acceptance check, so a failure here lies in the design or its
    // texts, not in the limits. Bandwidth and Zo are numbers and go through shown(); the other
    // three labels are already strings.
    void designTexts()
    {
        QFETCH(LogPeriodicInputs, inputs);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, rows);
        QVERIFY(logPeriodicAccepts(inputs));
        const std::optional<LogPeriodicDesign> design = designLogPeriodic(inputs);
        QVERIFY(design);
        const LogPeriodicTexts texts = logPeriodicTexts(*design, inputs.units);
        QCOMPARE((QStringList{shown(texts.bandwidth), texts.elementCount, texts.boom, shown(texts.feederOhms),
                              texts.feederSpacing}),
                 labels);
        QCOMPARE(rowTexts(texts), rows);
    }

    // The figures behind the worked design, to the last bit where the texts depend on it.
    void designValues()
    {
        const std::optional<LogPeriodicDesign> design = designLogPeriodic(initialInputs(Units::Metric));
        QVERIFY(design);
        // Exact equality is used here because the boom text shows ten significant figures, so its
        // low bits reach the label.
        QCOMPARE(design->boomMetres, 5.7448056878580775);
        QCOMPARE(design->elements.size(), std::size_t(7));
        // The shortest element comes last and has no next element, so its spacing is zero, and the
        // texts show it as an empty cell.
        QCOMPARE(design->elements.back().spacingMetres, 0.0);
        // Zo and the feeder spacing only need tolerances because their texts round to 566.8 and 7
        // mm.
        QVERIFY(qAbs(design->feederOhms - 566.837) < 0.001);
        QVERIFY(qAbs(design->feederSpacingMetres - 0.0070736) < 1e-7);
        const std::optional<LogPeriodicDesign> reversed =
            designLogPeriodic(withBand(initialInputs(Units::Metric), 50, 30));
        QVERIFY(reversed);
        // This must stay just below 0.9, because the spacing text is cut to four decimals rather
        // than rounded: 0.8999999999999997 shows as 0.8999 m.
        QCOMPARE(reversed->elements.front().spacingMetres, 0.8999999999999997);
        QCOMPARE(reversed->boomMetres, 0.6857872575412436);
    }

    // Each limit is placed between an accepted and a refused row. Sigma must lie above 0.04 and at
    // most 0.22, tau above 0.6 and at most 0.98, and the feed resistance above 1. Both frequencies
    // must be above 0.
    void checks_data()
    {
        QTest::addColumn<LogPeriodicInputs>("inputs");
        QTest::addColumn<bool>("accepted");
        const LogPeriodicInputs initial = initialInputs(Units::Metric);
        // Takes a pointer to a double member, so one helper changes any single field of a copy of
        // initial. Every field it is used on here is a double.
        auto with = [&initial](double LogPeriodicInputs::*member, double value) {
            LogPeriodicInputs inputs = initial;
            inputs.*member = value;
            return inputs;
        };
        QTest::newRow("initial") << initial << true;
        QTest::newRow("low frequency 0") << with(&LogPeriodicInputs::lowMhz, 0) << false;
        QTest::newRow("low frequency negative") << with(&LogPeriodicInputs::lowMhz, -30) << false;
        QTest::newRow("high frequency 0") << with(&LogPeriodicInputs::highMhz, 0) << false;
        QTest::newRow("sigma 0.04") << with(&LogPeriodicInputs::sigma, 0.04) << false;
        QTest::newRow("sigma just above 0.04") << with(&LogPeriodicInputs::sigma, 0.0401) << true;
        QTest::newRow("sigma 0.22") << with(&LogPeriodicInputs::sigma, 0.22) << true;
        QTest::newRow("sigma above 0.22") << with(&LogPeriodicInputs::sigma, 0.2201) << false;
        QTest::newRow("tau 0.6") << with(&LogPeriodicInputs::tau, 0.6) << false;
        QTest::newRow("tau just above 0.6") << with(&LogPeriodicInputs::tau, 0.6001) << true;
        QTest::newRow("tau 0.98") << with(&LogPeriodicInputs::tau, 0.98) << true;
        QTest::newRow("tau above 0.98") << with(&LogPeriodicInputs::tau, 0.9801) << false;
        QTest::newRow("resistance 1") << with(&LogPeriodicInputs::feedOhms, 1) << false;
        QTest::newRow("resistance just above 1") << with(&LogPeriodicInputs::feedOhms, 1.001) << true;
        // Diameters are not checked at all. A negative one is accepted here, and unshowableFigures
        // shows what its texts then contain.
        QTest::newRow("negative diameters are used as typed")
            << with(&LogPeriodicInputs::shortestDiameter, -10) << true;
    }

    void checks()
    {
        QFETCH(LogPeriodicInputs, inputs);
        QFETCH(bool, accepted);
        QCOMPARE(logPeriodicAccepts(inputs), accepted);
    }

    // The table holds 100 elements: a count past it, or below 1, gives no design at all
    // rather than elements written outside the table.
    void elementCountLimits_data()
    {
        QTest::addColumn<LogPeriodicInputs>("inputs");
        QTest::addColumn<int>("elements");  // 0: no design
        // Sigma and tau at their upper limits give the most elements for a band. With them, 30 to
        // 178 MHz needs exactly the 100 the table holds, and 30 to 180 MHz needs more.
        LogPeriodicInputs widest = initialInputs(Units::Metric);
        widest.sigma = 0.22;
        widest.tau = 0.98;
        QTest::newRow("30 to 300 MHz at the limits: 126 elements") << withBand(widest, 30, 300) << 0;
        QTest::newRow("the most the table holds") << withBand(widest, 30, 178) << 100;
        QTest::newRow("one past the table") << withBand(widest, 30, 180) << 0;
        // Going from 50 down to 10 MHz gives a ratio of 0.2, which yields fewer than one element
        // and so no design.
        QTest::newRow("band far from high to low") << withBand(initialInputs(Units::Metric), 50, 10) << 0;
        // The ratio 1e300 / 1e-300 overflows to infinity, and the reverse underflows to zero. Both
        // must end as no design rather than a huge or zero count.
        QTest::newRow("band ratio overflows") << withBand(initialInputs(Units::Metric), 1e-300, 1e300) << 0;
        QTest::newRow("band ratio underflows") << withBand(initialInputs(Units::Metric), 1e300, 1e-300) << 0;
    }

    void elementCountLimits()
    {
        QFETCH(LogPeriodicInputs, inputs);
        QFETCH(int, elements);
        // Every row passes the input checks, so a missing design here comes from the element count
        // alone.
        QVERIFY(logPeriodicAccepts(inputs));
        const std::optional<LogPeriodicDesign> design = designLogPeriodic(inputs);
        QCOMPARE(design ? int(design->elements.size()) : 0, elements);
    }

    // Designs that pass the checks but whose figures overflow, or whose diameters make the
    // logarithm undefined, show "-" in place of those figures, never "inf" or "nan".
    void unshowableFigures_data()
    {
        QTest::addColumn<LogPeriodicInputs>("inputs");
        LogPeriodicInputs negative = initialInputs(Units::Metric);
        negative.shortestDiameter = -10;
        QTest::newRow("negative diameter") << negative;
        LogPeriodicInputs huge = initialInputs(Units::English);
        huge.shortestDiameter = 1e308;
        huge.feederDiameter = 1e308;
        QTest::newRow("huge diameters") << huge;
        // 1e-310 is below the smallest normal double, so any figure divided by it overflows.
        QTest::newRow("lowest frequency tiny") << withBand(initialInputs(Units::English), 1e-310, 1e-310);
        LogPeriodicInputs fat = initialInputs(Units::Metric);
        // A feed resistance of 1e200 passes the above-1 check but pushes the impedance figures out
        // of range.
        fat.feedOhms = 1e200;
        QTest::newRow("huge resistance") << fat;
    }

    void unshowableFigures()
    {
        QFETCH(LogPeriodicInputs, inputs);
        QVERIFY(logPeriodicAccepts(inputs));
        const std::optional<LogPeriodicDesign> design = designLogPeriodic(inputs);
        QVERIFY(design);
        const LogPeriodicTexts texts = logPeriodicTexts(*design, inputs.units);
        // All six texts are joined into one string, so a single search finds any "inf" or "nan"
        // and the failure message prints everything shown.
        const QString all = QStringList{shown(texts.bandwidth), texts.elementCount, texts.boom, shown(texts.feederOhms),
                                        texts.feederSpacing, rowTexts(texts).join(u'\n')}
                                .join(u'\n');
        QVERIFY2(!all.contains(u"inf") && !all.contains(u"nan"), qPrintable(all));
        // Requires some '-' in the texts, where the replaced figure is expected to stand.
        QVERIFY2(all.contains(u'-'), qPrintable(all));
    }
};

// Generates main, which runs each private slot in turn; each _data slot supplies the rows for the
// test slot of the same name.
QTEST_MAIN(TestLogPeriodic)
#include "tst_logperiodic.moc"
