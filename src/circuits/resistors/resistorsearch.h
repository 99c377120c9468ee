// Searches over the preferred-value series: the values of one series over seven decades, and
// the single values, series pairs and parallel pairs that come nearest to a wanted resistance,
// kept in a table of the 50 best matches.
//
// A preferred resistance is a member of a series times 10^m for m = -2 to 4, so the seven
// decades of a full series run from 1 ohm to 9.76 Mohm. The percentage error of a candidate is
// 100 * (candidate - wanted) / wanted, in that order of operations: positive above the wanted
// value.
#pragma once

#include "arithmetic/resistorseries.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <vector>

// One candidate: a single value (second 0) or a pair of resistors.
struct Match {
    double absError;     // |signedError|: the table's order
    double signedError;  // percent
    double first;        // ohms: the single value, or R1 of a pair
    double second;       // ohms: 0 for a single value, or R2 of a pair
    qint64 place;        // its position in the order in which the search offers its candidates
};

// The best candidates of a search, at most 50, in ascending absolute error. Offered in order, a
// candidate is kept only when it beats the worst kept row (an empty table keeps any finite
// one), so which candidates survive depends on the order: errors 10 then 5 keep both, 5 then 10
// keep only 5. A candidate whose two values the table already holds, in either order, is
// refused, even with a smaller error; one whose error is not a finite number is never kept.
// Rows of equal error stand in offering order.
//
// Once the table is full its rows no longer depend on the order of what follows: they are the
// best 50 by error and then place. From then on a search may offer candidates out of turn,
// with their places, and skip those that cannot beat the worst row.
class BestMatchTable {
public:
    static constexpr std::size_t kCapacity = 50;

    void clear() { m_rows.clear(); }
    void offer(const Match& candidate)
    {
        // Most candidates of a search end here, at the cost of one comparison.
        if (m_rows.empty() ? !std::isfinite(candidate.absError) : !ranksBefore(candidate, m_rows.back()))
            return;
        keep(candidate);
    }
    const std::vector<Match>& rows() const { return m_rows; }
    bool isFull() const { return m_rows.size() == kCapacity; }

private:
    static bool ranksBefore(const Match& a, const Match& b)
    {
        return a.absError < b.absError || (a.absError == b.absError && a.place < b.place);
    }
    void keep(const Match& candidate);

    std::vector<Match> m_rows;
};

// The series a search uses: entry s stands for series s (0 E6 up to 5 E192).
using SeriesChoice = std::array<bool, ResistorClass::kSeriesCount>;

// A wanted resistance that a search can look for: above 0 ohms.
inline bool isWantedValue(double ohms) { return ohms > 0; }

// Every value of `series` as text in `style`, decade by decade from 10^-2, members in file
// order within a decade; empty for a series number outside 0 to 5.
QStringList seriesListing(const ResistorClass& series, qint64 seriesNumber, qint64 style);

// The searches offer their candidates to an empty table for a wanted value above 0 (otherwise
// nothing), in a fixed order: series by series, then decade by decade from 10^-2, then members
// in file order. The pair searches take R1 from series j and R2 from series k for every chosen
// j and k, R2's decade never below R1's; a pair search keeps exactly what offering every pair
// in that order would keep.
void offerNearestValues(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms);
void offerSeriesPairs(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms);
void offerParallelPairs(BestMatchTable& table, const ResistorClass& series, const SeriesChoice& chosen, double wantedOhms);

inline double seriesOhms(double r1, double r2) { return r1 + r2; }
inline double parallelOhms(double r1, double r2) { return 1 / ((1 / r1) + (1 / r2)); }

// The signed error as listed: a sign always, five decimals.
QString errorText(double signedError);
