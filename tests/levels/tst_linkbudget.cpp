/*
 * Checks the link budget solver against the inputs the path loss window opens with. Solving for
 * distance, transmit power or gain margin, in miles or kilometres, must give the expected result,
 * free space loss and received level. A solved distance fed back in must return the typed power
 * and margin. A zero frequency or distance must give non-finite values instead of a number.
 */
#include "levels/linkbudget.h"

#include <QTest>

#include <cmath>

// Registering the enum lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LinkUnknown)

namespace {

// The window's inputs as it opens.
LinkInputs openingInputs(bool kilometres)
{
    // With these values the gains and losses net to 24 + 10 - 2 + 10 - 2 = 40 dB, and sensitivity
    // plus margin sets the received level at -90 + 18 = -72 dBm.
    return {.frequencyMhz = 2450, .txPowerDbm = 24, .txGainDbi = 10, .txCableLossDb = 2, .rxGainDbi = 10,
            .rxCableLossDb = 2, .gainMarginDb = 18, .rxSensitivityDbm = -90, .distance = 10,
            .kilometres = kilometres};
}

} // namespace

class TestLinkBudget : public QObject {
    Q_OBJECT

private slots:
    void solve_data();
    void solve();
    void freeSpaceLossAt2400MhzOverOneKilometre();
    void solvingForOneQuantityGivesBackTheOthers_data();
    void solvingForOneQuantityGivesBackTheOthers();
    void zeroFrequencyOrDistanceIsNotFinite();
};

void TestLinkBudget::solve_data()
{
    QTest::addColumn<LinkUnknown>("unknown");
    QTest::addColumn<bool>("kilometres");
    QTest::addColumn<double>("solved");
    QTest::addColumn<double>("freeSpaceLoss");
    QTest::addColumn<double>("received");
    // The allowed loss is 40 + 72 = 112 dB. Then 112 - 20 log10(2450) = 44.216678 dB is left for
    // distance and unit constant. With 36.6 that gives 10^(7.616678/20) = 2.4034 miles, and with
    // 32.4 it gives 3.8979 km.
    QTest::newRow("distance, miles") << LinkUnknown::Distance << false << 2.403443 << 112.0 << -72.0;
    QTest::newRow("distance, km") << LinkUnknown::Distance << true << 3.897929 << 112.0 << -72.0;
    // At 10 miles the loss is 67.783322 + 20 + 36.6 = 124.383322 dB, so the power is -72 +
    // 124.383322 - 16 = 36.383322 dBm. In km the constant is 4.2 dB smaller.
    QTest::newRow("tx power, miles") << LinkUnknown::TxPower << false << 36.383322 << 124.383322 << -72.0;
    QTest::newRow("tx power, km") << LinkUnknown::TxPower << true << 32.183322 << 120.183322 << -72.0;
    // The received level is 40 - 124.383322 = -84.383322 dBm, and the margin is that minus the -90
    // sensitivity.
    QTest::newRow("margin, miles") << LinkUnknown::GainMargin << false << 5.616678 << 124.383322 << -84.383322;
    QTest::newRow("margin, km") << LinkUnknown::GainMargin << true << 9.816678 << 120.183322 << -80.183322;
}

void TestLinkBudget::solve()
{
    QFETCH(LinkUnknown, unknown);
    QFETCH(bool, kilometres);
    QFETCH(double, solved);
    QFETCH(double, freeSpaceLoss);
    QFETCH(double, received);
    const LinkBudget budget = solveLinkBudget(openingInputs(kilometres), unknown);
    QVERIFY(std::abs(budget.solved - solved) < 1e-6);
    QVERIFY(std::abs(budget.freeSpaceLossDb - freeSpaceLoss) < 1e-6);
    QVERIFY(std::abs(budget.receivedDbm - received) < 1e-6);
}

void TestLinkBudget::freeSpaceLossAt2400MhzOverOneKilometre()
{
    // 20 log10(2400) + 32.4 = 100.004 dB: the usual 100 dB of a 2.4 GHz link over 1 km.
    QVERIFY(std::abs(freeSpaceLossDb(2400, 1, freeSpaceConstantDb(true)) - 100.0) < 0.01);
}

void TestLinkBudget::solvingForOneQuantityGivesBackTheOthers_data()
{
    QTest::addColumn<bool>("kilometres");
    QTest::newRow("miles") << false;
    QTest::newRow("km") << true;
}

void TestLinkBudget::solvingForOneQuantityGivesBackTheOthers()
{
    QFETCH(bool, kilometres);
    LinkInputs in = openingInputs(kilometres);
    // Solving for distance makes the inputs consistent with each other, so the next two solves
    // must give back the typed power and margin to within rounding.
    in.distance = solveLinkBudget(in, LinkUnknown::Distance).solved;
    QVERIFY(std::abs(solveLinkBudget(in, LinkUnknown::TxPower).solved - in.txPowerDbm) < 1e-9);
    QVERIFY(std::abs(solveLinkBudget(in, LinkUnknown::GainMargin).solved - in.gainMarginDb) < 1e-9);
}

void TestLinkBudget::zeroFrequencyOrDistanceIsNotFinite()
{
    LinkInputs in = openingInputs(false);
    in.frequencyMhz = 0;
    QVERIFY(!std::isfinite(solveLinkBudget(in, LinkUnknown::Distance).solved));
    QVERIFY(!std::isfinite(solveLinkBudget(in, LinkUnknown::TxPower).solved));
    in = openingInputs(false);
    // A zero distance makes the free space loss non-finite, and the margin solved from it is
    // non-finite too.
    in.distance = 0;
    const LinkBudget margin = solveLinkBudget(in, LinkUnknown::GainMargin);
    QVERIFY(!std::isfinite(margin.solved));
    QVERIFY(!std::isfinite(margin.freeSpaceLossDb));
    // In distance mode the distance field is the answer, not an input.
    QVERIFY(std::isfinite(solveLinkBudget(in, LinkUnknown::Distance).solved));
}

QTEST_APPLESS_MAIN(TestLinkBudget)
#include "tst_linkbudget.moc"
