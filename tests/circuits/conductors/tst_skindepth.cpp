// Skin depth from frequency, resistivity and permeability, and the rows of a metals file.
#include "circuits/conductors/skindepth.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks the skin depth formula and the parser for tab-separated metal rows.
class TestSkinDepth : public QObject {
    Q_OBJECT
private slots:

    // Depth goes as 1/sqrt(f·mur): at 100 times lower frequency it is 10 times deeper (0.654 to
    // 6.54 µm). Microinches are micrometres × 39.37.
    void depth_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("microOhmCm");
        QTest::addColumn<double>("relativePermeability");
        QTest::addColumn<double>("micrometres");
        QTest::addColumn<double>("microinches");
        QTest::newRow("10 GHz, 1.69") << 10000.0 << 1.69 << 1.0 << 0.6542797477 << 25.75899367;
        QTest::newRow("100 MHz") << 100.0 << 1.69 << 1.0 << 6.542797477 << 257.5899367;
        // sqrt(4) = 2, so the depth is halved.
        QTest::newRow("mur 4 halves the depth") << 100.0 << 1.69 << 4.0 << 6.542797477 / 2 << 257.5899367 / 2;
        // Handbook figure: copper, 1.68 micro-ohm cm, at 1 MHz is about 65.2 micrometres deep.
        QTest::newRow("copper at 1 MHz") << 1.0 << 1.68 << 1.0 << 65.234 << 65.234 * 39.37;
    }

    void depth()
    {
        QFETCH(double, mhz);
        QFETCH(double, microOhmCm);
        QFETCH(double, relativePermeability);
        QFETCH(double, micrometres);
        QFETCH(double, microinches);
        const std::optional<SkinDepth> depth = skinDepth(mhz, microOhmCm, relativePermeability);
        QVERIFY(depth);
        // The check is relative, to 1e-5, so the same bound suits depths from under 1 µm to
        // thousands of microinches.
        QVERIFY2(std::abs(depth->micrometres / micrometres - 1) < 1e-5, qPrintable(QString::number(depth->micrometres, 'g', 12)));
        QVERIFY2(std::abs(depth->microinches / microinches - 1) < 1e-5, qPrintable(QString::number(depth->microinches, 'g', 12)));
    }

    // Pi is taken as 3.1415927: the eighth digit shows it (full pi gives 0.65427976).
    void piIsTheEightDigitFigure()
    {
        QCOMPARE(QString::number(skinDepth(10000, 1.69, 1)->micrometres, 'g', 8), QStringLiteral("0.65427975"));
    }

    void noDepthWithoutPositiveInputs_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<double>("microOhmCm");
        QTest::addColumn<double>("relativePermeability");
        // Each row sets one input to zero, a negative value or NaN and keeps the others valid.
        QTest::newRow("zero frequency") << 0.0 << 1.69 << 1.0;
        QTest::newRow("negative frequency") << -100.0 << 1.69 << 1.0;
        QTest::newRow("zero resistivity") << 100.0 << 0.0 << 1.0;
        QTest::newRow("negative resistivity") << 100.0 << -1.69 << 1.0;
        QTest::newRow("zero permeability") << 100.0 << 1.69 << 0.0;
        QTest::newRow("negative permeability") << 100.0 << 1.69 << -1.0;
        QTest::newRow("NaN frequency") << std::numeric_limits<double>::quiet_NaN() << 1.69 << 1.0;
        // The denominator underflows to 0 and the quotient overflows.
        QTest::newRow("no finite depth") << 1e-300 << 1.69 << 1e-300;
    }

    void noDepthWithoutPositiveInputs()
    {
        QFETCH(double, mhz);
        QFETCH(double, microOhmCm);
        QFETCH(double, relativePermeability);
        QVERIFY(!skinDepth(mhz, microOhmCm, relativePermeability));
    }

    // Expected rows with their cells joined by '|'.
    void metalRows_data()
    {
        // Each line becomes one row of exactly three cells. Missing cells are empty, fields past
        // the third are dropped, and a CR before the LF stays in the last cell present.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("two lines") << QByteArray("silver\t1.59\t1\niron\t9.61\t200\n")
                                   << QStringList{"silver|1.59|1", "iron|9.61|200"};
        QTest::newRow("last line without LF is read") << QByteArray("silver\t1.59\t1\niron\t9.61\t200")
                                                      << QStringList{"silver|1.59|1", "iron|9.61|200"};
        QTest::newRow("one line without LF") << QByteArray("gold\t2.44\t1") << QStringList{"gold|2.44|1"};
        QTest::newRow("name only") << QByteArray("lead\n") << QStringList{"lead||"};
        QTest::newRow("no permeability") << QByteArray("tin\t10.9\n") << QStringList{"tin|10.9|"};
        QTest::newRow("fields after the third ignored") << QByteArray("zinc\t5.90\t1\tnote\t9\n")
                                                         << QStringList{"zinc|5.90|1"};
        // An empty line still gives a row of three empty cells, so later rows keep their
        // positions.
        QTest::newRow("empty line keeps its place") << QByteArray("a\t1\t1\n\nb\t2\t2\n")
                                                    << QStringList{"a|1|1", "||", "b|2|2"};
        QTest::newRow("CR LF keeps the CR") << QByteArray("a\t1\t1\r\nb\t2\r\n")
                                            << QStringList{"a|1|1\r", "b|2\r|"};
        QTest::newRow("UTF-8 name") << QByteArray("\xce\xbc-metal\t55\t20000\n") << QStringList{QString::fromUtf8("\xce\xbc-metal|55|20000")};
    }

    void metalRows()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, rows);
        QStringList joined;
        // The :: prefix reaches the free function, which this slot of the same name would
        // otherwise hide.
        for (const QStringList& cells : ::metalRows(text)) {
            QCOMPARE(cells.size(), 3);
            joined.append(cells.join(u'|'));
        }
        QCOMPARE(joined, rows);
    }
};

QTEST_APPLESS_MAIN(TestSkinDepth)
#include "tst_skindepth.moc"
