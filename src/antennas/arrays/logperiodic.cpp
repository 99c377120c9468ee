#include "antennas/arrays/logperiodic.h"

#include "arithmetic/constants.h"
#include "arithmetic/numtext.h"
#include "arithmetic/rfhelpers.h"

#include <cmath>

namespace {

using numtext::cutToDecimals;

// The English diameters use 39.37 inches per metre, not the 39.370079 of the feet-and-inches
// texts, so a typed 10 inches shows as 9.99 inches.
using constants::kRoundedInchesPerMetre;

double diameterMetres(double typed, LogPeriodicUnits units)
{
    return units == LogPeriodicUnits::Metric ? typed * 0.001 : typed * constants::kMillimetresPerInch * 0.001;
}

QString shownNumber(double value, QStringView unit)
{
    return std::isfinite(value) ? numtext::numberToText(value) + unit.toString() : QStringLiteral("-");
}

QString shownFeetInches(double metres) { return LengthToFeetInches(metres).value_or(QStringLiteral("-")); }

// Lengths in metres cut to 4 decimals, or feet and inches.
QString shownLength(double metres, LogPeriodicUnits units)
{
    return units == LogPeriodicUnits::Metric ? shownNumber(cutToDecimals(metres, 4), u" m") : shownFeetInches(metres);
}

// Diameters in millimetres or inches, cut to 2 decimals.
QString shownDiameter(double metres, LogPeriodicUnits units)
{
    return units == LogPeriodicUnits::Metric
               ? shownNumber(std::floor((metres * 10000) * 10) / 100, u" mm")
               : shownNumber(cutToDecimals(metres * kRoundedInchesPerMetre, 2), u" inches");
}

} // namespace

bool logPeriodicAccepts(const LogPeriodicInputs& in)
{
    return in.lowMhz > 0 && in.highMhz > 0 && in.sigma > 0.04 && in.sigma <= 0.22 && in.tau > 0.6 && in.tau <= 0.98
        && in.feedOhms > 1;
}

std::optional<LogPeriodicDesign> designLogPeriodic(const LogPeriodicInputs& in)
{
    const double tau = in.tau;
    const double bandwidthRatio = in.highMhz / in.lowMhz;
    // Cotangent of the half apex angle, the active region's bandwidth and the structure's.
    const double k = (4 * in.sigma) / (1 - tau);
    const double activeBandwidth = 7.7 * (1 - tau) * (1 - tau) * k + 1.1;
    const double structureBandwidth = activeBandwidth * bandwidthRatio;

    // The count is rounded up unless its fraction is below 0.1. It is checked before any
    // element exists: a count outside the table, or none at all (an overflowing band), gives
    // no design.
    const double count = (std::log(structureBandwidth) / std::log(1 / tau) + 1) + 0.9;
    if (!(count >= 1 && count < kMostLogPeriodicElements + 1))
        return std::nullopt;
    const auto n = static_cast<std::size_t>(count);

    LogPeriodicDesign design;
    design.bandwidthRatio = bandwidthRatio;
    // A quarter of the longest wavelength, times (1 - 1/Bs), times k.
    design.boomMetres = (1 - 1 / structureBandwidth) * k * 0.25 * constants::kWavelengthMetresMhz / in.lowMhz;

    std::vector<LogPeriodicElement>& elements = design.elements;
    elements.resize(n, LogPeriodicElement{0, 0, 0});
    elements[0].lengthMetres = 150 / in.lowMhz;  // half the longest wavelength
    for (std::size_t i = 1; i < n; ++i)
        elements[i].lengthMetres = elements[i - 1].lengthMetres * tau;
    if (n >= 2) {
        elements[0].spacingMetres = 0.5 * (elements[0].lengthMetres - elements[1].lengthMetres) * k;
        for (std::size_t i = 1; i + 1 < n; ++i)
            elements[i].spacingMetres = elements[i - 1].spacingMetres * tau;
    }
    // Every element keeps the length-to-diameter ratio of the shortest one.
    elements[n - 1].diameterMetres = diameterMetres(in.shortestDiameter, in.units);
    for (std::size_t i = n - 1; i-- > 0;)
        elements[i].diameterMetres = (elements[i].lengthMetres / elements[i + 1].lengthMetres)
                                   * elements[i + 1].diameterMetres;

    // Average element impedance, mean relative spacing, and the feeder impedance that gives the
    // wanted feed resistance; then the two-wire line of that impedance, 276 log10(2S/d) ohms.
    const LogPeriodicElement& shortest = elements[n - 1];
    const double elementOhms = 120 * (std::log(shortest.lengthMetres / shortest.diameterMetres) - 2.25);
    const double meanSigma = in.sigma / std::sqrt(tau);
    const double q = (8 * meanSigma) * elementOhms;
    const double r0 = in.feedOhms;
    design.feederOhms = r0 * r0 / q + r0 * std::sqrt((r0 / q) * (r0 / q) + 1);
    design.feederSpacingMetres =
        (diameterMetres(in.feederDiameter, in.units) / 2) * std::pow(10.0, design.feederOhms / 276);
    return design;
}

LogPeriodicTexts logPeriodicTexts(const LogPeriodicDesign& design, LogPeriodicUnits units)
{
    const bool metric = units == LogPeriodicUnits::Metric;
    LogPeriodicTexts texts{
        .bandwidth = design.bandwidthRatio,
        .feederOhms = cutToDecimals(design.feederOhms, 1),
        .elementCount = numtext::integerToText(qint64(design.elements.size())),
        .boom = metric ? shownNumber(design.boomMetres, u" m") : shownFeetInches(design.boomMetres),
        .feederSpacing = metric ? shownNumber(cutToDecimals(1000 * design.feederSpacingMetres, 1), u" mm")
                                : shownFeetInches(design.feederSpacingMetres),
        .rows = {},
    };
    texts.rows.reserve(design.elements.size());
    for (const LogPeriodicElement& element : design.elements)
        texts.rows.push_back({shownLength(element.lengthMetres, units), shownDiameter(element.diameterMetres, units),
                              shownLength(element.spacingMetres, units)});
    if (!texts.rows.empty())
        texts.rows.back().spacing.clear();
    return texts;
}
