// The converter from core source tables to core files: markers, carried size and diameter,
// texts copied as they stand, skipped materials, and the core lines it reports.
#include "circuits/inductors/coresource.h"

#include <QTest>

// Registers CoreType so it can be used as a QTest data column.
Q_DECLARE_METATYPE(CoreType)

namespace {

// Iron-powder source where only the AL values 49, 330 and 7.5 are positive numbers. The empty, 0,
// -18 and "n/a" AL values give no line. The T-68 material takes the diameter set inside its own
// size block.
const QByteArray kIronPowderSource = R"(// iron powder
if (groesse == "T-50") {
  d=12.70;
  if (material == "2") {al=49; frequenzbereich="2-30";}
  if (material == "7") {al=; frequenzbereich="1-20";}
  if (material == "10") {al=0; frequenzbereich="30-100";}
  if (material == "12") {al=-18; frequenzbereich="50-200";}
  if (material == "15") {al=n/a; frequenzbereich="0.1-2";}
  if (material == "26") {al=330; frequenzbereich="0-1";}
}
if (groesse == "T-68") {
  d=17.53;
  if (material == "0") {al=7.5;frequenzbereich="100-300";}
}
)";

// Ferrite source. AL ends at "}", and the frequenzbereich after the 61 entry is not written,
// because ferrite lines carry four fields.
const QByteArray kFerriteSource = R"(if (groesse == "FT-240") {
  d=60.96;
  if (material == "43") {al=1160}
  if (material == "61") {al=173} frequenzbereich="0.2-200";
}
)";

} // namespace

class TestCoreSource : public QObject {
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
    void outputIsACoreFile();
};

void TestCoreSource::convert_data()
{
    QTest::addColumn<CoreType>("type");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("coreFile");
    QTest::addColumn<int>("problems");
    // Output fields run material, size, diameter, AL and then the range for iron powder, one line
    // per material.
    QTest::newRow("iron powder: AL empty, 0, negative or no number gives no line")
        << CoreType::IronPowder << kIronPowderSource
        << QByteArray("2,T-50,12.70,49,2-30\n26,T-50,12.70,330,0-1\n0,T-68,17.53,7.5,100-300\n") << 0;
    QTest::newRow("ferrite: four fields, AL up to }, range not written")
        << CoreType::Ferrite << kFerriteSource << QByteArray("43,FT-240,60.96,1160\n61,FT-240,60.96,173\n") << 0;
    QTest::newRow("CR LF source: no CR in the output")
        << CoreType::Ferrite << QByteArray(kFerriteSource).replace("\n", "\r\n")
        << QByteArray("43,FT-240,60.96,1160\n61,FT-240,60.96,173\n") << 0;
    // Nothing is trimmed. The trailing blank in "T-37 ", the diameter up to ";" and the AL " 40 "
    // all pass through unchanged.
    QTest::newRow("texts copied as they stand")
        << CoreType::IronPowder
        << QByteArray("if (groesse == \"T-37 \")\n d=9.53 ; outer\nif (material == \"2\") {al= 40 ; frequenzbereich=\" 2-30\";}\n")
        << QByteArray("2,T-37 ,9.53 , 40 , 2-30\n") << 0;
    // With no ";", the diameter text runs until the next "=", which keeps its trailing blank.
    QTest::newRow("diameter up to the next =")
        << CoreType::Ferrite << QByteArray("if (groesse == \"FT-50\")\nd=12.70 =ignored\nif (material == \"J\") {al=2750}\n")
        << QByteArray("J,FT-50,12.70 ,2750\n") << 0;
    // With no size seen yet, the size and diameter fields are written empty, and one problem is
    // recorded.
    QTest::newRow("material before any size: written and reported")
        << CoreType::Ferrite << QByteArray("if (material == \"43\") {al=500}\n") << QByteArray("43,,,500\n") << 1;
    // The comma is written as-is, making six fields. tst_toroid shows readCoreLines then skips
    // such a line, so it is also reported as one problem.
    QTest::newRow("comma in the range: written and reported")
        << CoreType::IronPowder << QByteArray("if (groesse == \"T-50\")\nd=12.70;\nif (material == \"2\") {al=49; frequenzbereich=\"2,30\";}\n")
        << QByteArray("2,T-50,12.70,49,2,30\n") << 1;
    QTest::newRow("no markers") << CoreType::IronPowder << QByteArray("T-50 2 49\n") << QByteArray() << 0;
}

void TestCoreSource::convert()
{
    QFETCH(CoreType, type);
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, coreFile);
    QFETCH(int, problems);
    const ConvertedCores converted = convertCoreSource(source, type);
    QCOMPARE(converted.coreFile, coreFile);
    // Every written line ends in LF, so the line count must equal the number of newlines in the
    // expected file.
    QCOMPARE(converted.lineCount, int(coreFile.count('\n')));
    QCOMPARE(converted.problems.size(), problems);
}

// What the converter writes, the toroid window reads back whole.
void TestCoreSource::outputIsACoreFile()
{
    // Reads the converter's own output back. The three lines match the three usable entries in
    // kIronPowderSource, and the last one comes from the T-68 block.
    const std::vector<CoreLine> lines
        = readCoreLines(convertCoreSource(kIronPowderSource, CoreType::IronPowder).coreFile, CoreType::IronPowder);
    QCOMPARE(lines.size(), size_t(3));
    QCOMPARE(lines[2].material, QStringLiteral("0"));
    QCOMPARE(lines[2].size, QStringLiteral("T-68"));
    QCOMPARE(lines[2].diameterMm, 17.53);
    QCOMPARE(lines[2].alPer100Turns, 7.5);
    QCOMPARE(lines[2].frequencyRange, QStringLiteral("100-300"));
}

QTEST_APPLESS_MAIN(TestCoreSource)
#include "tst_coresource.moc"
