// Toroid winding arithmetic: the lines a core file yields, material keys and text matching,
// and the turns for an inductance.
#include "circuits/inductors/toroid.h"

#include <QTest>

#include <limits>

// Registers CoreType for use as a QTest data column.
Q_DECLARE_METATYPE(CoreType)

class TestToroid : public QObject {
    Q_OBJECT

private slots:
    void coreLines_data();
    void coreLines();
    void ferriteAlIsTenTimesTheFileValue();
    void materialKeys();
    void textMatching_data();
    void textMatching();
    void winding_data();
    void winding();
    void noWinding_data();
    void noWinding();
};

// Each line given as "material|size|diameter|AL|range" of the lines read.
void TestToroid::coreLines_data()
{
    QTest::addColumn<CoreType>("type");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    // QString::number drops the trailing zero, so the file's 12.70 is listed as 12.7.
    QTest::newRow("iron powder, final LF") << CoreType::IronPowder << QByteArray("2,T-50,12.70,49,2-30\n26,T-50,12.70,330,0-1\n")
                                           << QStringList{"2|T-50|12.7|49|2-30", "26|T-50|12.7|330|0-1"};
    // A last line with no final LF is still read.
    QTest::newRow("no final LF keeps the last line") << CoreType::IronPowder << QByteArray("2,T-50,12.70,49,2-30")
                                                     << QStringList{"2|T-50|12.7|49|2-30"};
    // An iron-powder line must split into exactly five fields. The four- and six-field lines and
    // the blank lines yield nothing.
    QTest::newRow("wrong field counts and blank lines are skipped")
        << CoreType::IronPowder << QByteArray("\n2,T-50,12.70,49\n2,T-50,12.70,49,2-30,extra\n\n3,T-50,12.70,175,0.05-0.5\n")
        << QStringList{"3|T-50|12.7|175|0.05-0.5"};
    // The comma splits "2,30" into two fields, making six, so the line is dropped. This matches
    // the converter reporting such a range as a problem.
    QTest::newRow("a comma in the range makes six fields") << CoreType::IronPowder << QByteArray("2,T-50,12.70,49,2,30\n")
                                                           << QStringList{};
    // Only LF ends a line. The CR stays at the end of the last field, here the range.
    QTest::newRow("CR LF: the CR stays in the range") << CoreType::IronPowder
                                                      << QByteArray("2,T-50,12.70,49,2-30\r\n6,T-50,12.70,40,10-50\r\n")
                                                      << QStringList{"2|T-50|12.7|49|2-30\r", "6|T-50|12.7|40|10-50\r"};
    // Fields keep their blanks, and the non-numeric diameter and AL each read as 0 instead of
    // dropping the line.
    QTest::newRow("fields untrimmed, numbers that are not numbers read 0")
        << CoreType::IronPowder << QByteArray(" 2,T-50 ,wide,none, 2-30 \n")
        << QStringList{" 2|T-50 |0|0| 2-30 "};
    // A ferrite line must have exactly four fields, with an empty range. AL 1160 reads as 11600,
    // and the five-field line is skipped.
    QTest::newRow("ferrite: four fields, no range") << CoreType::Ferrite << QByteArray("43,FT-240,60.96,1160\n43,FT-240,60.96,1160,x\n")
                                                    << QStringList{"43|FT-240|60.96|11600|"};
    // The trailing CR does not stop the AL from reading: 1902 becomes 19020.
    QTest::newRow("ferrite: AL ending in a CR still reads") << CoreType::Ferrite << QByteArray("F,FT-114,29.01,1902\r\n")
                                                            << QStringList{"F|FT-114|29.01|19020|"};
    QTest::newRow("ferrite line in an iron-powder file") << CoreType::IronPowder << QByteArray("43,FT-240,60.96,1160\n")
                                                         << QStringList{};
    QTest::newRow("empty file") << CoreType::Ferrite << QByteArray() << QStringList{};
}

void TestToroid::coreLines()
{
    QFETCH(CoreType, type);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QStringList read;
    // Joins each line's five fields with "|" so a whole file compares as a single string list.
    for (const CoreLine& line : readCoreLines(file, type))
        read << QStringList{line.material, line.size, QString::number(line.diameterMm),
                            QString::number(line.alPer100Turns), line.frequencyRange}
                    .join(u'|');
    QCOMPARE(read, lines);
}

// mH per 1000 turns is ten times µH per 100 turns; 24.8 must give 248, not 2.48 or 24.8.
void TestToroid::ferriteAlIsTenTimesTheFileValue()
{
    // A ferrite AL is stored per 100 turns in µH, which is ten times the file value: 24.8 becomes
    // 248.
    const std::vector<CoreLine> lines = readCoreLines("61,FT-23,5.84,24.8\n", CoreType::Ferrite);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].alPer100Turns, 248.0);
}

void TestToroid::materialKeys()
{
    // The key is the text before the first blank. A text with no blank, such as "J", comes back
    // whole.
    QCOMPARE(materialKey(u"2 (red) μ;=10"), u"2");
    QCOMPARE(materialKey(u"26 (yellow/white) μ=75"), u"26");
    QCOMPARE(materialKey(u"F μ=3000"), u"F");
    QCOMPARE(materialKey(u"J"), u"J");
}

void TestToroid::textMatching_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // Only letter case is ignored. Leading blanks, a trailing CR or a mere prefix all make two
    // texts differ.
    QTest::newRow("same") << "FT-23" << "FT-23" << true;
    QTest::newRow("letter case ignored") << "f" << "F" << true;
    QTest::newRow("size in lower case") << "t-200a" << "T-200A" << true;
    QTest::newRow("blank before") << " FT-23" << "FT-23" << false;
    QTest::newRow("CR after") << "T-50\r" << "T-50" << false;
    QTest::newRow("prefix only") << "T-20" << "T-200" << false;
}

void TestToroid::textMatching()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(sameCoreText(a, b), same);
}

void TestToroid::winding_data()
{
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("al");
    QTest::addColumn<qint64>("turns");
    QTest::addColumn<double>("reached");
    // Turns are the nearest whole number to 100 √(µH / AL), here 19.36 rounding to 19. The reached
    // value 20 × 19² / 10000 = 0.722 is kept to hundredths as 0.72.
    QTest::newRow("0.75 uH, AL 20: 19.36 turns, 72.2 -> 0.72") << 0.75 << 20.0 << qint64(19) << 0.72;
    // 100 √(5 / 350) ≈ 11.95, which rounds to 12, and 350 × 144 / 10000 = 5.04.
    QTest::newRow("5 uH, ferrite AL 35 x 10") << 5.0 << 350.0 << qint64(12) << 5.04;
    QTest::newRow("10 uH on a T-50-2, AL 49") << 10.0 << 49.0 << qint64(45) << 9.92;
    // About 0.14 turns rounds to 0, so both the turns and the reached inductance are 0.
    QTest::newRow("below half a turn") << 0.0001 << 49.0 << qint64(0) << 0.0;
    // 3037000499² is about 9.2233720309e18, still below the largest qint64, so this winding is
    // accepted.
    QTest::newRow("largest turns whose square fits") << 922337203092624.9 << 1.0 << qint64(3037000499)
                                                     << 922337203092624.9;
}

void TestToroid::winding()
{
    QFETCH(double, microhenries);
    QFETCH(double, al);
    QFETCH(qint64, turns);
    QFETCH(double, reached);
    const std::optional<Winding> winding = windingFor(microhenries, al);
    QVERIFY(winding);
    QCOMPARE(winding->turns, turns);
    QCOMPARE(winding->reachedMicrohenries, reached);
}

void TestToroid::noWinding_data()
{
    QTest::addColumn<double>("microhenries");
    QTest::addColumn<double>("al");
    QTest::newRow("zero inductance") << 0.0 << 49.0;
    QTest::newRow("negative inductance") << -10.0 << 49.0;
    QTest::newRow("zero AL") << 10.0 << 0.0;
    QTest::newRow("negative AL") << 10.0 << -49.0;
    QTest::newRow("infinite AL") << 10.0 << std::numeric_limits<double>::infinity();
    // The turns here would round to 3037000500, whose square, 9223372037000250000, is past the
    // largest qint64, so no winding is returned.
    QTest::newRow("turns squared would overflow") << 922337203700025.0 << 1.0;
    // Each of these extreme inputs must return no winding rather than a turns count.
    QTest::newRow("turns beyond any integer") << 1e300 << 1e-10;
    QTest::newRow("quotient overflows") << 1e300 << 1e-300;
}

void TestToroid::noWinding()
{
    QFETCH(double, microhenries);
    QFETCH(double, al);
    QCOMPARE(windingFor(microhenries, al), std::nullopt);
}

QTEST_APPLESS_MAIN(TestToroid)
#include "tst_toroid.moc"
