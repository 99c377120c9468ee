// The resistor searches: the best-match table's rules, the listing of a series, the nearest
// value, series pair and parallel pair searches on worked examples, and the pair searches
// against a plain replay of every pair through the table's rules and against brute force.
#include "circuits/resistors/resistorsearch.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// Loads resistors.txt from the share directory beside the test binary. This happens only on the
// first call, through a function-local static, and every test after that reuses the same series.
const ResistorClass& shippedSeries()
{
    static const ResistorClass series = [] {
        ResistorClass loaded;
        loaded.init(fileBytes(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/ostrel/resistors.txt")));
        return loaded;
    }();
    return series;
}

// Returns a choice with every series off except the given index, since value-initialisation sets
// all entries false.
constexpr SeriesChoice only(int series)
{
    SeriesChoice chosen{};
    chosen[series] = true;
    return chosen;
}
// Indexes into SeriesChoice and ResistorClass. kE192, index 5, is the series that lists 7 × 192
// values.
constexpr int kE6 = 0, kE12 = 1, kE24 = 2, kE48 = 3, kE96 = 4, kE192 = 5;
// Used both as an error the table must refuse and as the starting best distance in the brute
// force.
constexpr double kInf = std::numeric_limits<double>::infinity();

// What the rows keep, compared whole.
struct Kept {
    // Only the two resistor values; error and place are left out.
    double first, second;
    // Defaulted equality compares both doubles with ==, so a Kept matches only identical values.
    friend bool operator==(const Kept&, const Kept&) = default;
};

// QTest calls this overload to print a Kept when a comparison fails, and deletes the qstrdup
// buffer afterwards.
char* toString(const Kept& kept) { return qstrdup(QStringLiteral("(%1, %2)").arg(kept.first).arg(kept.second).toUtf8()); }

// Drops errors and places, keeping each row's pair in row order.
QList<Kept> keptPairs(const std::vector<Match>& rows)
{
    QList<Kept> kept;
    for (const Match& row : rows)
        kept.append({row.first, row.second});
    return kept;
}

// The table's rules applied plainly, one candidate at a time: refused when not better than the
// last row or when its pair is held; otherwise appended, sorted stably by error, cut to 50.
class ReplayTable {
public:
    // Each candidate is judged against the rows as they stand after every earlier candidate.
    void add(double absError, double signedError, double first, double second)
    {
        // A candidate is refused if it is no better than the current worst row, even when fewer
        // than 50 rows are held.
        if (!m_rows.empty() && absError >= m_rows.back().absError)
            return;
        // A pair already held in either order is refused, even if its error is smaller.
        for (const Match& row : m_rows)
            if ((row.first == first && row.second == second) || (row.first == second && row.second == first))
                return;
        // Place stays 0 here; only the order of calls decides which copy of a pair comes first.
        m_rows.push_back({absError, signedError, first, second, 0});
        // A stable sort keeps a newcomer behind rows with an equal error, so ties stand in
        // offering order.
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Match& a, const Match& b) { return a.absError < b.absError; });
        // Only one row is added per call, so dropping one keeps the table at 50 or fewer.
        if (m_rows.size() > 50)
            m_rows.pop_back();
    }
    const std::vector<Match>& rows() const { return m_rows; }

private:
    std::vector<Match> m_rows;
};

// Every pair in the search order: R1's series, R2's series, R1's decade and member, R2's
// decade (never below R1's) and member.
std::vector<Match> replayPairs(const SeriesChoice& chosen, double wanted, bool parallel)
{
    // Walks every pair in the same nesting order the searches are expected to use and offers each
    // one.
    const ResistorClass& series = shippedSeries();
    ReplayTable table;
    // Both the series for R1 (j) and the series for R2 (k) must be chosen, so two chosen series
    // give four series combinations.
    for (int j = 0; j < 6; ++j)
        for (int k = 0; k < 6; ++k) {
            if (!chosen[j] || !chosen[k])
                continue;
            // Seven decades, −2 to 4, as in the seven-decade listings.
            for (int m = -2; m <= 4; ++m)
                for (qint64 a = 0; a < series.NumberInSeries(j); ++a)
                    for (int d = m; d <= 4; ++d)
                        for (qint64 b = 0; b < series.NumberInSeries(k); ++b) {
                            const double r1 = double(series.ResistorInSeries(j, a)) * std::pow(10.0, m);
                            const double r2 = double(series.ResistorInSeries(k, b)) * std::pow(10.0, d);
                            // Parallel combines as 1 / (1/r1 + 1/r2); series adds.
                            const double combined = parallel ? 1 / ((1 / r1) + (1 / r2)) : r1 + r2;
                            // The error is signed and in percent. For example, 1.5 + 1000 against
                            // 1000 gives +0.15.
                            const double error = 100 * (combined - wanted) / wanted;
                            table.add(std::fabs(error), error, r1, r2);
                        }
        }
    return table.rows();
}

// Runs one search into a fresh table using the shipped series and returns the rows it kept.
std::vector<Match> searched(void (*search)(BestMatchTable&, const ResistorClass&, const SeriesChoice&, double),
                            const SeriesChoice& chosen, double wanted)
{
    BestMatchTable table;
    search(table, shippedSeries(), chosen, wanted);
    return table.rows();
}

// Offers in order, placed one after another.
std::vector<Match> offered(const QList<Match>& candidates)
{
    // Each candidate's place counts up from 0 in offering order. earlierPairReplacesItsLaterCopy
    // shows that place decides which copy of a pair survives.
    BestMatchTable table;
    qint64 place = 0;
    for (Match candidate : candidates) {
        candidate.place = place++;
        table.offer(candidate);
    }
    return table.rows();
}

// A single resistor is written as a pair with 0 second. Both helpers give the signed error the
// same value as the absolute error.
Match single(double absError, double ohms) { return {absError, absError, ohms, 0, 0}; }
Match pairOf(double absError, double r1, double r2) { return {absError, absError, r1, r2, 0}; }

} // namespace

// Lets data columns hold lists of candidates, lists of kept pairs, and series choices.
Q_DECLARE_METATYPE(QList<Match>)
Q_DECLARE_METATYPE(QList<Kept>)
Q_DECLARE_METATYPE(SeriesChoice)

class TestResistorSearch : public QObject {
    Q_OBJECT
private slots:
    // Offers short candidate sequences and names the rule each sequence tests.
    void tableRules_data()
    {
        QTest::addColumn<QList<Match>>("candidates");
        QTest::addColumn<QList<Kept>>("kept");
        QTest::newRow("an empty table keeps any finite error") << QList<Match>{single(500, 1)} << QList<Kept>{{1, 0}};
        // 7 is kept, then 2, so the worst row is 7. The second 7 is refused because it is not
        // below 7, while 6.9 is kept.
        QTest::newRow("not better than the worst row, though the table is far from full")
            << QList<Match>{single(7, 1), single(2, 2), single(7, 3), single(6.9, 4)}
            << QList<Kept>{{2, 0}, {4, 0}, {1, 0}};
        QTest::newRow("10 then 5 keeps both") << QList<Match>{single(10, 1), single(5, 2)} << QList<Kept>{{2, 0}, {1, 0}};
        QTest::newRow("5 then 10 keeps 5") << QList<Match>{single(5, 1), single(10, 2)} << QList<Kept>{{1, 0}};
        // (2, 1) is refused as the swapped copy of (1, 2) even though 4 beats 5. The repeat at 3
        // is refused as well.
        QTest::newRow("a held pair in either order, even when better")
            << QList<Match>{pairOf(5, 1, 2), pairOf(4, 2, 1), pairOf(3, 1, 2)} << QList<Kept>{{1, 2}};
        // Both candidates are (470, 0), so the second is a held pair and is refused despite its
        // better error.
        QTest::newRow("one value from two series is kept once")
            << QList<Match>{single(5, 470), single(4, 470)} << QList<Kept>{{470, 0}};
        // Both 5s beat the worst row, 9. Stable ordering puts the one offered first ahead.
        QTest::newRow("equal errors stand in offering order")
            << QList<Match>{single(9, 1), single(5, 2), single(5, 3)} << QList<Kept>{{2, 0}, {3, 0}, {1, 0}};
        // An infinite error is refused even by an empty table, and NaN is refused whether the
        // table is empty or not.
        QTest::newRow("an error that is not a number is never kept")
            << QList<Match>{single(kInf, 1), single(std::nan(""), 2), single(3, 3), single(std::nan(""), 4)}
            << QList<Kept>{{3, 0}};
    }

    // Offers the candidates in order and compares the kept pairs with the expected ones, in order.
    void tableRules()
    {
        QFETCH(QList<Match>, candidates);
        QFETCH(QList<Kept>, kept);
        QCOMPARE(keptPairs(offered(candidates)), kept);
    }

    // At 50 rows an accepted candidate pushes out the worst, which is gone for good.
    void tableHoldsFifty()
    {
        // The errors fall from 100 to 41. After the first 50, each new one pushes out the current
        // worst.
        QList<Match> candidates;
        for (int i = 0; i < 60; ++i)
            candidates << single(100 - i, i);  // each better than the last
        candidates << single(100, 0);         // the first again: its row is gone for good
        // Of the 60 offered, i = 10 to 59 remain, so errors run from 41 at the front to 90 at the
        // back. The final 100 is refused because 100 is not below 90.
        const std::vector<Match> rows = offered(candidates);
        QCOMPARE(rows.size(), std::size_t(50));
        QCOMPARE(rows.front().absError, 41.0);
        QCOMPARE(rows.back().absError, 90.0);
        QVERIFY(std::is_sorted(rows.begin(), rows.end(),
                               [](const Match& a, const Match& b) { return a.absError < b.absError; }));
    }

    // Offered out of turn into a full table, a pair that came earlier takes the place of its
    // swapped copy: the row shows the order it was first offered in.
    void earlierPairReplacesItsLaterCopy()
    {
        // Fills the table with pairs (i, 1000) whose errors run from 50 down to 1, and whose
        // places start at 100.
        BestMatchTable table;
        for (int i = 0; i < 50; ++i)
            table.offer({double(50 - i), double(50 - i), double(i), 1000, 100 + i});
        // (1000, 47) is the swapped copy of the held (47, 1000), which has error 3 and place 147.
        // Offered with the earlier place 30, it takes that row's slot instead of being refused.
        table.offer({3, 3, 1000, 47, 30});
        // It replaced a row rather than adding one, so the table still holds 50.
        QCOMPARE(table.rows().size(), std::size_t(50));
        // Sorted by error 1, 2, 3, the error-3 row is at index 2 and now shows 1000 first.
        QCOMPARE(table.rows()[2].first, 1000.0);
        QCOMPARE(table.rows()[2].second, 47.0);
        // clear() empties every row, which is what lets each search start afresh.
        table.clear();
        QVERIFY(table.rows().empty());
    }

    // Checks seriesListing against the shipped series file.
    void listing()
    {
        const QStringList e6 = seriesListing(shippedSeries(), kE6, 0);
        QCOMPARE(e6.size(), 42);
        QCOMPARE(e6.mid(0, 6), (QStringList{"1", "1.5", "2.2", "3.3", "4.7", "6.8"}));
        // Index 18 starts the fourth decade at 1000; from 1.5K on, thousands are written with K.
        QCOMPARE(e6.mid(18, 8), (QStringList{"1000", "1.5K", "2.2K", "3.3K", "4.7K", "6.8K", "10K", "15K"}));
        QCOMPARE(e6.mid(36, 6), (QStringList{"1000K", "1.5M", "2.2M", "3.3M", "4.7M", "6.8M"}));
        QCOMPARE(seriesListing(shippedSeries(), kE192, 0).size(), 7 * 192);
        QCOMPARE(seriesListing(shippedSeries(), kE192, 0).last(), QStringLiteral("9.88M"));
        // Index 6 is past the six series, and it gives an empty list rather than failing.
        QVERIFY(seriesListing(shippedSeries(), 6, 0).isEmpty());
    }

    // 1000 ohms in E6: every value from 1 ohm up to 1.5K gets in, each closer than 1 ohm,
    // the first offered; 2.2K and above are farther off than that.
    void nearestInE6()
    {
        // Nearest values to 1000 with only the first series chosen.
        const std::vector<Match> rows = searched(offerNearestValues, only(kE6), 1000);
        // The values are ordered by absolute error: 1000 at 0 %, 680 at 32 %, 1500 at 50 %, 470 at
        // 53 %, and so on down to 1 ohm at 99.9 %.
        const QList<double> expected{1000, 680, 1500, 470, 330, 220, 150, 100, 68, 47,
                                     33,   22,  15,   10,  6.8, 4.7, 3.3, 2.2, 1.5, 1};
        QCOMPARE(int(rows.size()), expected.size());
        // qFuzzyCompare is used because decade scaling in floating point gives values like 6.8
        // only approximately.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qFuzzyCompare(rows[i].first, expected[i]), qPrintable(QString::number(i)));
        QCOMPARE(rows[0].signedError, 0.0);
        // errorText writes a signed percentage with five decimals, putting + in front of positive
        // values.
        QCOMPARE(errorText(rows[1].signedError), QStringLiteral("-32.00000"));
        QCOMPARE(errorText(rows[2].signedError), QStringLiteral("+50.00000"));
    }

    // Covers wanted values outside the series' range and searches that have nothing to look for.
    void nearestEdges()
    {
        // Below the smallest value: the first offered, 1 ohm, stays alone.
        const std::vector<Match> below = searched(offerNearestValues, only(kE6), 0.5);
        QCOMPARE(below.size(), std::size_t(1));
        QCOMPARE(below[0].first, 1.0);
        // Above the largest: the 50 largest distinct values of E6 and E12, largest first.
        SeriesChoice both = only(kE6);
        both[kE12] = true;
        // With two series and a wanted value far above both, every candidate is below it.
        const std::vector<Match> above = searched(offerNearestValues, both, 1e8);
        QCOMPARE(above.size(), std::size_t(50));
        // 8.2e6 is the closest, −91.8 %, and it is the largest value in the combined series.
        QCOMPARE(above.front().first, 8.2e6);
        QVERIFY(std::all_of(above.begin(), above.end(), [](const Match& m) { return m.signedError < 0; }));
        // Fifty distinct firsts means shared values of the two series take only one row each.
        const QList<double> values = keptFirsts(above);
        QCOMPARE(QSet<double>(values.begin(), values.end()).size(), 50);
        // No series: nothing. No wanted value: nothing.
        QVERIFY(searched(offerNearestValues, SeriesChoice{}, 1000).empty());
        QVERIFY(searched(offerNearestValues, only(kE6), 0).empty());
        QVERIFY(searched(offerNearestValues, only(kE6), -5).empty());
    }

    // Series pairs for 1000 ohms from the first series.
    void seriesPairsInE6()
    {
        const std::vector<Match> rows = searched(offerSeriesPairs, only(kE6), 1000);
        QCOMPARE(rows.size(), std::size_t(50));
        const QList<double> smallOnes{1, 1.5, 2.2, 3.3, 4.7, 6.8};
        const QStringList errors{"+0.10000", "+0.15000", "+0.22000", "+0.33000", "+0.47000", "+0.68000"};
        // The best six add a small value to 1000, giving an error of small / 1000 × 100. For
        // example, 4.7 + 1000 is +0.47 %.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(qFuzzyCompare(rows[i].first, smallOnes[i]));
            QCOMPARE(rows[i].second, 1000.0);
            QCOMPARE(errorText(rows[i].signedError), errors[i]);
        }
        // 10 + 1000 and 330 + 680 are both 1 % off.
        const QList<Kept> onePercent = keptPairs({rows.begin() + 6, rows.begin() + 8});
        QVERIFY(onePercent.contains(Kept{10, 1000}) && onePercent.contains(Kept{330, 680}));
        // Because R2's decade is never below R1's, R1 can exceed R2 only when both are in the same
        // decade.
        for (const Match& row : rows)
            QVERIFY(row.first <= row.second || std::floor(std::log10(row.first)) == std::floor(std::log10(row.second)));
    }

    // Tests how the first pair offered, 1 with 1, becomes the bar that later pairs must beat.
    void firstPairSetsTheBar_data()
    {
        QTest::addColumn<bool>("parallel");
        QTest::addColumn<double>("wanted");
        QTest::addColumn<QList<Kept>>("kept");
        QTest::addColumn<QStringList>("errors");
        // 1 + 1 hits 2 exactly, and no later pair can beat 0 %.
        QTest::newRow("series 2") << false << 2.0 << QList<Kept>{{1, 1}} << QStringList{"+0.00000"};
        // 1 + 1 = 2 is −16.67 %. Only 1 + 1.5 = 2.5, at +4.17 %, beats it; the rest are farther
        // off or swapped copies.
        QTest::newRow("series 2.4") << false << 2.4 << QList<Kept>{{1, 1.5}, {1, 1}}
                                    << QStringList{"+4.16667", "-16.66667"};
        // 1 ∥ 1 = 0.5 is −16.67 %. 1 ∥ 1.5 = 0.6 is exact, and 1 ∥ 2.2 = 2.2 / 3.2 = 0.6875 is
        // +14.58 %.
        QTest::newRow("parallel 0.6") << true << 0.6 << QList<Kept>{{1, 1.5}, {1, 2.2}, {1, 1}}
                                      << QStringList{"+0.00000", "+14.58333", "-16.66667"};
    }

    // Checks each kept pair and its error text against the expected rows.
    void firstPairSetsTheBar()
    {
        QFETCH(bool, parallel);
        QFETCH(double, wanted);
        QFETCH(QList<Kept>, kept);
        QFETCH(QStringList, errors);
        // Both searches share one signature, so either can be passed to searched.
        const std::vector<Match> rows = searched(parallel ? offerParallelPairs : offerSeriesPairs, only(kE6), wanted);
        QCOMPARE(keptPairs(rows).size(), kept.size());
        for (int i = 0; i < kept.size(); ++i) {
            QVERIFY(qFuzzyCompare(rows[i].first, kept[i].first) && qFuzzyCompare(rows[i].second, kept[i].second));
            QCOMPARE(errorText(rows[i].signedError), errors[i]);
        }
    }

    // Parallel pairs for 1000 ohms from the first series.
    void parallelPairsInE6()
    {
        const std::vector<Match> rows = searched(offerParallelPairs, only(kE6), 1000);
        QCOMPARE(rows.size(), std::size_t(50));
        const QList<double> large{6.8e6, 4.7e6, 3.3e6, 2.2e6, 1.5e6, 1e6};
        // The best rows pair 1000 with a megohm value. Even 1000 ∥ 1M ≈ 999.001 stays within 0.1 %
        // below the target.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(rows[i].first, 1000.0);
            QCOMPARE(rows[i].second, large[i]);
            QVERIFY(rows[i].signedError < 0 && rows[i].signedError > -0.1);
        }
        QCOMPARE(errorText(rows[0].signedError), QStringLiteral("-0.01470"));
    }

    // Brute force over every pair of E24 values, without the table: the closest sum and the
    // closest parallel value to 1234 ohms.
    void bestPairsAgainstBruteForce()
    {
        const QStringList e24 = seriesListing(shippedSeries(), kE24, 0);
        QList<double> values;
        // Builds all 7 × 24 values the same way the searches scale them.
        for (int m = -2; m <= 4; ++m)
            for (qint64 i = 0; i < 24; ++i)
                values << double(shippedSeries().ResistorInSeries(kE24, i)) * std::pow(10.0, m);
        Kept bestSum{0, 0}, bestParallel{0, 0};
        double sumOff = kInf, parallelOff = kInf;
        for (double r1 : values)
            for (double r2 : values) {
                // Each unordered pair is checked once, and < keeps the first pair found when two
                // tie.
                if (r1 > r2)
                    continue;
                if (std::fabs(r1 + r2 - 1234) < sumOff)
                    sumOff = std::fabs(r1 + r2 - 1234), bestSum = {r1, r2};
                if (std::fabs(parallelOhms(r1, r2) - 1234) < parallelOff)
                    parallelOff = std::fabs(parallelOhms(r1, r2) - 1234), bestParallel = {r1, r2};
            }
        // 33 + 1200 = 1233 is 1 ohm off. 1300 ∥ 24000 = 31.2e6 / 25300 ≈ 1233.2 is about 0.8 ohm
        // off.
        QCOMPARE(bestSum, (Kept{33, 1200}));
        QCOMPARE(bestParallel, (Kept{1300, 24000}));
        // Each search's top row must be the brute-force best.
        QCOMPARE(keptPairs(searched(offerSeriesPairs, only(kE24), 1234)).first(), bestSum);
        QCOMPARE(keptPairs(searched(offerParallelPairs, only(kE24), 1234)).first(), bestParallel);
    }

    // The pair searches skip what cannot enter once the table is full; they must keep exactly
    // the rows, in the order, that offering every pair in turn keeps.
    void pairSearchesKeepWhatEveryPairInTurnKeeps_data()
    {
        // Covers wanted values inside, below and above the pair range, a value one pair hits
        // exactly, and series from the smallest to the largest.
        QTest::addColumn<SeriesChoice>("chosen");
        QTest::addColumn<double>("wanted");
        SeriesChoice e6e12 = only(kE6);
        e6e12[kE12] = true;
        SeriesChoice e24e48 = only(kE24);
        e24e48[kE48] = true;
        QTest::newRow("E6 1000") << only(kE6) << 1000.0;
        QTest::newRow("E6 0.6") << only(kE6) << 0.6;
        QTest::newRow("E6 and E12 4700") << e6e12 << 4700.0;
        QTest::newRow("E6 and E12 below every pair") << e6e12 << 0.3;
        QTest::newRow("E24 1234") << only(kE24) << 1234.0;
        QTest::newRow("E24 above every pair") << only(kE24) << 1e9;
        QTest::newRow("E24 and E48 0.37") << e24e48 << 0.37;
        QTest::newRow("E24 and E48 a pair's own value") << e24e48 << 2200.0;
        QTest::newRow("E96 2M") << only(kE96) << 2e6;
        QTest::newRow("E192 1234") << only(kE192) << 1234.0;
    }

    // For each choice, both the series and parallel searches are run against the replay.
    void pairSearchesKeepWhatEveryPairInTurnKeeps()
    {
        QFETCH(SeriesChoice, chosen);
        QFETCH(double, wanted);
        for (const bool parallel : {false, true}) {
            // ReplayTable refuses a held pair outright, while BestMatchTable keeps the earlier
            // copy. Offered strictly in turn, the earlier copy is always the held one, so both
            // rules should keep the same rows.
            const std::vector<Match> expected = replayPairs(chosen, wanted, parallel);
            const std::vector<Match> rows = searched(parallel ? offerParallelPairs : offerSeriesPairs, chosen, wanted);
            QCOMPARE(rows.size(), expected.size());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                QCOMPARE(rows[i].first, expected[i].first);
                QCOMPARE(rows[i].second, expected[i].second);
                QCOMPARE(rows[i].signedError, expected[i].signedError);
            }
        }
    }

    void noPairs()
    {
        // With no series there are no pairs; with a wanted value of zero or below there is nothing
        // to search.
        QVERIFY(searched(offerSeriesPairs, SeriesChoice{}, 1000).empty());
        QVERIFY(searched(offerParallelPairs, only(kE6), 0).empty());
        QVERIFY(searched(offerParallelPairs, only(kE6), -5).empty());
        // So large that every error overflows: nothing to list, and nothing infinite kept.
        QVERIFY(searched(offerSeriesPairs, only(kE6), 1e308).empty());
    }

private:
    // Picks the first value of each row, in row order.
    static QList<double> keptFirsts(const std::vector<Match>& rows)
    {
        QList<double> firsts;
        for (const Match& row : rows)
            firsts << row.first;
        return firsts;
    }
};

// QTEST_MAIN supplies main() for this test class.
QTEST_MAIN(TestResistorSearch)
#include "tst_resistorsearch.moc"
