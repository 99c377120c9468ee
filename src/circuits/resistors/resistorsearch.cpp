#include "circuits/resistors/resistorsearch.h"

#include "arithmetic/numtext.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr int kLowestDecade = -2;
constexpr int kDecadeCount = 7;  // 10^-2 to 10^4

const std::array<double, kDecadeCount>& decadeFactors()
{
    static const std::array<double, kDecadeCount> factors = [] {
        std::array<double, kDecadeCount> powers{};
        for (int m = 0; m < kDecadeCount; ++m)
            powers[m] = std::pow(10.0, m + kLowestDecade);
        return powers;
    }();
    return factors;
}

// A preferred resistance and its reciprocal, worked out once per search.
struct Resistor {
    double ohms;
    double inverse;
};

// One series in ohms, decade by decade, members in file order; and the file positions of its
// members ordered by value, which orders every decade alike.
struct ScaledSeries {
    std::array<std::vector<Resistor>, kDecadeCount> decades;
    std::vector<qint64> byValue;
};

ScaledSeries inOhms(const ResistorClass& series, qint64 seriesNumber)
{
    ScaledSeries scaled;
    const qint64 count = series.NumberInSeries(seriesNumber);
    for (int m = 0; m < kDecadeCount; ++m)
        for (qint64 i = 0; i < count; ++i) {
            const double ohms = double(series.ResistorInSeries(seriesNumber, i)) * decadeFactors()[m];
            scaled.decades[m].push_back({ohms, 1 / ohms});
        }
    scaled.byValue.resize(std::size_t(count));
    std::iota(scaled.byValue.begin(), scaled.byValue.end(), qint64(0));
    std::stable_sort(scaled.byValue.begin(), scaled.byValue.end(), [&](qint64 a, qint64 b) {
        return series.ResistorInSeries(seriesNumber, a) < series.ResistorInSeries(seriesNumber, b);
    });
    return scaled;
}

Match candidate(double resistance, double wanted, double first, double second, qint64 place)
{
    const double error = 100 * (resistance - wanted) / wanted;
    return {std::fabs(error), error, first, second, place};
}

// Offers every pair of the chosen series in the search's order, each with its place in that
// order. Until the table is full, pairs go to it one by one in that order. Once it is full the
// order no longer matters: the pairs of one R1 and one decade of R2 form a block, the blocks
// are taken best first, and within a block the pairs are taken by R2's value outwards from
// where their combination crosses the wanted value. The combination never falls as R2 grows,
// so the errors grow on both sides of the crossing, and a side ends at the first pair farther
// off than the worst kept row, as does the search at the first block whose best pair is.
template <class Combine>
class PairOffers {
public:
    PairOffers(BestMatchTable& table, double wanted, Combine combine)
        : m_table(table), m_wanted(wanted), m_combine(combine)
    {
    }

    // R1 from `first`, R2 from `second`.
    void offer(const ScaledSeries& first, const ScaledSeries& second)
    {
        for (int m = 0; m < kDecadeCount; ++m)
            for (const Resistor& r1 : first.decades[m])
                for (int d = m; d < kDecadeCount; ++d) {
                    const Block block{&r1, &second.decades[d], &second.byValue, m_place};
                    if (m_table.isFull())
                        m_blocks.push_back(withCrossing(block));
                    else
                        offerInOrder(block);
                    m_place += qint64(second.decades[d].size());
                }
    }

    // Offers the blocks that came after the table was full.
    void finish()
    {
        std::sort(m_blocks.begin(), m_blocks.end(),
                  [](const Block& a, const Block& b) { return a.bestError < b.bestError; });
        for (const Block& block : m_blocks) {
            if (block.bestError > worstKept())
                return;
            for (qint64 rank = block.crossing; rank < block.size() && offerUnlessWorse(atRank(block, rank)); ++rank) {}
            for (qint64 rank = block.crossing - 1; rank >= 0 && offerUnlessWorse(atRank(block, rank)); --rank) {}
        }
    }

private:
    struct Block {
        const Resistor* r1;
        const std::vector<Resistor>* r2s;
        const std::vector<qint64>* byValue;
        qint64 place;         // of its first pair in file order
        qint64 crossing = 0;  // the first rank by value whose combination is not below the wanted value
        double bestError = 0;

        qint64 size() const { return qint64(r2s->size()); }
    };

    Match pair(const Block& block, qint64 index) const
    {
        const Resistor& r2 = (*block.r2s)[std::size_t(index)];
        return candidate(m_combine(*block.r1, r2), m_wanted, block.r1->ohms, r2.ohms, block.place + index);
    }
    Match atRank(const Block& block, qint64 rank) const { return pair(block, (*block.byValue)[std::size_t(rank)]); }

    void offerInOrder(const Block& block)
    {
        for (qint64 index = 0; index < block.size(); ++index)
            m_table.offer(pair(block, index));
    }

    Block withCrossing(Block block) const
    {
        qint64 above = block.size();
        while (block.crossing < above) {
            const qint64 middle = block.crossing + (above - block.crossing) / 2;
            const Resistor& r2 = (*block.r2s)[std::size_t((*block.byValue)[std::size_t(middle)])];
            if (m_combine(*block.r1, r2) < m_wanted)
                block.crossing = middle + 1;
            else
                above = middle;
        }
        block.bestError = std::numeric_limits<double>::infinity();
        if (block.crossing < block.size())
            block.bestError = atRank(block, block.crossing).absError;
        if (block.crossing > 0)
            block.bestError = std::min(block.bestError, atRank(block, block.crossing - 1).absError);
        return block;
    }

    double worstKept() const { return m_table.rows().back().absError; }

    // False, offering nothing, when the pair is farther off than the worst kept row.
    bool offerUnlessWorse(const Match& pair)
    {
        if (!(pair.absError <= worstKept()))
            return false;
        m_table.offer(pair);
        return true;
    }

    BestMatchTable& m_table;
    double m_wanted;
    Combine m_combine;
    qint64 m_place = 0;
    std::vector<Block> m_blocks;
};

template <class Combine>
void offerPairs(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wanted,
                Combine combine)
{
    if (!isWantedValue(wanted))
        return;
    std::array<ScaledSeries, ResistorClass::kSeriesCount> scaled;
    for (qint64 s = 0; s < ResistorClass::kSeriesCount; ++s)
        if (chosen[s])
            scaled[s] = inOhms(series, s);
    PairOffers offers(table, wanted, combine);
    for (qint64 j = 0; j < ResistorClass::kSeriesCount; ++j)
        for (qint64 k = 0; k < ResistorClass::kSeriesCount; ++k)
            if (chosen[j] && chosen[k])
                offers.offer(scaled[j], scaled[k]);
    offers.finish();
}

} // namespace

void BestMatchTable::keep(const Match& candidate)
{
    const auto held = std::find_if(m_rows.begin(), m_rows.end(), [&](const Match& row) {
        return (row.first == candidate.first && row.second == candidate.second)
            || (row.first == candidate.second && row.second == candidate.first);
    });
    if (held != m_rows.end()) {
        // The pair stays as it was first offered.
        if (held->place < candidate.place)
            return;
        m_rows.erase(held);
    }
    m_rows.insert(std::upper_bound(m_rows.begin(), m_rows.end(), candidate, ranksBefore), candidate);
    if (m_rows.size() > kCapacity)
        m_rows.pop_back();
}

QStringList seriesListing(const ResistorClass& series, qint64 seriesNumber, qint64 style)
{
    QStringList rows;
    for (const std::vector<Resistor>& decade : inOhms(series, seriesNumber).decades)
        for (const Resistor& value : decade)
            rows << ResistorClass::ResistorValueToText(value.ohms, style);
    return rows;
}

void offerNearestValues(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms)
{
    if (!isWantedValue(wantedOhms))
        return;
    qint64 place = 0;
    for (qint64 s = 0; s < ResistorClass::kSeriesCount; ++s)
        if (chosen[s])
            for (const std::vector<Resistor>& decade : inOhms(series, s).decades)
                for (const Resistor& value : decade)
                    table.offer(candidate(value.ohms, wantedOhms, value.ohms, 0, place++));
}

void offerSeriesPairs(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms)
{
    // The same sum as seriesOhms.
    offerPairs(table, series, chosen, wantedOhms,
               [](const Resistor& r1, const Resistor& r2) { return r1.ohms + r2.ohms; });
}

void offerParallelPairs(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms)
{
    // The same value as parallelOhms, from reciprocals worked out once.
    offerPairs(table, series, chosen, wantedOhms,
               [](const Resistor& r1, const Resistor& r2) { return 1 / (r1.inverse + r2.inverse); });
}

QString errorText(double signedError) { return numtext::formatMask(signedError, u"+###.00000"); }
