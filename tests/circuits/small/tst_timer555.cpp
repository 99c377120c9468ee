// The 555 astable timer's high and low times and its frequency.
#include "circuits/small/timer555.h"
#include "tolerance.h"

#include <QTest>

#include <cmath>

// Checks astable555 against hand-worked values. With R in kilohms and C in microfarads, high =
// 0.693·(R1+R2)·C ms, low = 0.693·R2·C ms, and frequency = 1.44/((R1+2·R2)·C) kHz.
class TestTimer555 : public QObject {
    Q_OBJECT
private slots:

    void timing_data()
    {
        QTest::addColumn<double>("r1");
        QTest::addColumn<double>("r2");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("highMs");
        QTest::addColumn<double>("lowMs");
        QTest::addColumn<double>("frequencyKhz");
        QTest::addColumn<double>("tolerance");
        // Design row: high = 0.693 × 242 × 0.047 = 7.882182 and low = 0.693 × 22 × 0.047 =
        // 0.716562. These are exact, so the bound is 1e-12.
        QTest::newRow("220 K, 22 K, 47 nF") << 220.0 << 22.0 << 0.047 << 7.882182 << 0.716562 << 1.44 / 12.408 << 1e-12;
        // The expected frequency 1.44/(44.5 × 0.047) is rounded to seven digits, hence the looser
        // 1e-7 bound.
        QTest::newRow("R1 of 500 ohms") << 0.5 << 22.0 << 0.047 << 0.7328475 << 0.716562 << 0.6885011 << 1e-7;
        QTest::newRow("R1 of 0: equal phases")
            << 0.0 << 22.0 << 0.047 << 0.716562 << 0.716562 << 1.44 / (2 * 22 * 0.047)
                                               << 1e-12;
        // The expected frequency 1.44/(264 × 0.0004) is rounded to seven digits, so the bound is
        // 1e-6.
        QTest::newRow("400 pF") << 220.0 << 22.0 << 0.0004 << 0.0670824 << 0.0060984 << 13.63636 << 1e-6;
    }

    void timing()
    {
        QFETCH(double, r1);
        QFETCH(double, r2);
        QFETCH(double, c);
        QFETCH(double, highMs);
        QFETCH(double, lowMs);
        QFETCH(double, frequencyKhz);
        QFETCH(double, tolerance);
        const Astable555 t = astable555(r1, r2, c);
        // On failure the message prints the actual value to 17 digits, enough to reproduce the
        // double exactly.
        QVERIFY2(nearRelative(t.highMs, highMs, tolerance), QByteArray::number(t.highMs, 'g', 17));
        QVERIFY2(nearRelative(t.lowMs, lowMs, tolerance), QByteArray::number(t.lowMs, 'g', 17));
        QVERIFY2(nearRelative(t.frequencyKhz, frequencyKhz, tolerance), QByteArray::number(t.frequencyKhz, 'g', 17));
        QVERIFY(isFinite(t));
    }

    // The frequency comes from its own constant, 0.2 % below the reciprocal of the period.
    void frequencyAgainstPeriod()
    {
        const Astable555 t = astable555(10, 47, 0.1);
        QVERIFY(nearRelative(t.frequencyKhz * (t.highMs + t.lowMs), 1.44 * 0.693, 1e-12));
    }

    void extremesAreNotFinite()
    {
        // (R1+R2)·C is 2e600, beyond the range of a double.
        QVERIFY(!isFinite(astable555(1e300, 1e300, 1e300)));
        // R2·C = 1e-400 underflows to zero, so both times are zero and the frequency divides by
        // zero.
        QVERIFY(!isFinite(astable555(0, 1e-200, 1e-200)));
    }
};

QTEST_APPLESS_MAIN(TestTimer555)
#include "tst_timer555.moc"
