// Unit tables: the design text a unit pop-up is built from, the factor of a chosen row, and
// the rows of every unit pop-up of the calculators, which must read exactly as specified.
#include "arithmetic/unittable.h"
#include "circuits/conductors/wiregauge.h"
#include "circuits/lc/filterdesign.h"
#include "circuits/small/attenuatorpads.h"
#include "lines/lineloss.h"

#include <QTest>

namespace {

constexpr UnitRow kOneRow[] = {{"ohm", 1}};
constexpr UnitRow kTwoRows[] = {{"a", 2}, {"bc", 3}};

} // namespace

class TestUnitTable : public QObject {
    Q_OBJECT
private slots:

    // One line per row, no line break after the last, so the pop-up has no empty row.
    void popupRowsAreTheTextsOnePerLine()
    {
        QCOMPARE(kUnitPopupRows<kOneRow>, "ohm");
        QCOMPARE(kUnitPopupRows<kTwoRows>, "a\nbc");
    }

    void factorOfARow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<std::optional<double>>("factor");
        QTest::newRow("first") << 0 << std::optional<double>(2);
        QTest::newRow("last") << 1 << std::optional<double>(3);
        QTest::newRow("no row chosen") << -1 << std::optional<double>();
        QTest::newRow("past the table") << 2 << std::optional<double>();
    }
    void factorOfARow()
    {
        QFETCH(int, row);
        QFETCH(std::optional<double>, factor);
        QCOMPARE(unitFactor(kTwoRows, row), factor);
    }

    void calculatorsUnitPopups_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("specified");
        QTest::newRow("filter cut-off") << kUnitPopupRows<kFrequencyUnits> << "Hz\nkHz\nMHz\nGHz";
        QTest::newRow("filter impedance") << kUnitPopupRows<kImpedanceUnits> << "Ohm\nK ohm\nM ohm";
        QTest::newRow("filter inductors") << kUnitPopupRows<kInductanceUnits> << "nH\nuH\nmH\nH";
        QTest::newRow("filter capacitors") << kUnitPopupRows<kCapacitanceUnits> << "pF\nnF\nuF\nmF\nF";
        QTest::newRow("pad ohms") << kUnitPopupRows<kOhmUnits> << "ohm\nK ohm\nM ohm";
        QTest::newRow("wire gauge length") << kUnitPopupRows<kLengthUnits> << "inches\nfeet\nmiles\nmm\ncm\nm\nkm";
        QTest::newRow("cable length") << kUnitPopupRows<kCableLengthUnits> << "ft\nm";
    }
    void calculatorsUnitPopups()
    {
        QFETCH(QString, rows);
        QFETCH(QString, specified);
        QCOMPARE(rows, specified);
    }
};

QTEST_APPLESS_MAIN(TestUnitTable)
#include "tst_unittable.moc"
