/*
 * Reads core files into CoreLine records, with ferrite AL normalised to µH per 100 turns, and
 * finds the whole turn count for a wanted inductance. materialKey and sameCoreText supply the key
 * of a material entry and the letter-case-blind comparison of core texts.
 */
#include "circuits/inductors/toroid.h"

#include "arithmetic/numtext.h"

#include <QByteArrayList>

#include <cmath>

namespace {

// The largest turn count whose square fits in a qint64 is 3037000499.
constexpr double kTurnsLimit = 3037000499.5;

double fieldNumber(const QByteArray& field) { return numtext::textToNumber(QString::fromUtf8(field)); }

} // namespace

std::vector<CoreLine> readCoreLines(const QByteArray& fileText, CoreType type)
{
    const bool ironPowder = type == CoreType::IronPowder;
    const qsizetype fieldCount = ironPowder ? 5 : 4;
    std::vector<CoreLine> lines;
    for (const QByteArray& line : fileText.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        // The empty piece after a final LF has one field and is skipped here.
        if (fields.size() != fieldCount)
            continue;
        const double al = fieldNumber(fields[3]);
        lines.push_back({.material = QString::fromUtf8(fields[0]),
                         .size = QString::fromUtf8(fields[1]),
                         .diameterMm = fieldNumber(fields[2]),
                         .alPer100Turns = ironPowder ? al : 10 * al,
                         .frequencyRange = ironPowder ? QString::fromUtf8(fields[4]) : QString()});
    }
    return lines;
}

QStringView materialKey(QStringView materialEntry)
{
    const qsizetype blank = materialEntry.indexOf(u' ');
    return blank < 0 ? materialEntry : materialEntry.first(blank);
}

bool sameCoreText(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

std::optional<Winding> windingFor(double wantedMicrohenries, double alPer100Turns)
{
    if (!(wantedMicrohenries > 0) || !(alPer100Turns > 0) || !std::isfinite(alPer100Turns))
        return std::nullopt;
    // Example: 10 µH on AL 49 gives 100 √0.204 ≈ 45.2, so 45 turns, reaching 2025 × 49 / 10000 ≈
    // 9.92 µH.
    const double exactTurns = 100 * std::sqrt(wantedMicrohenries / alPer100Turns);
    // Also refuses an infinite quotient, before any cast to an integer.
    if (!(exactTurns < kTurnsLimit))
        return std::nullopt;
    const qint64 turns = std::llround(exactTurns);
    // The limit keeps turns × turns inside qint64 before the product is converted to double.
    const double reached = std::round(double(turns * turns) * alPer100Turns / 100) / 100;
    if (!std::isfinite(reached))
        return std::nullopt;
    return Winding{turns, reached};
}
