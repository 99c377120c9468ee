// The constant-ratio log-periodic dipole array (Carrel's design procedure): elements, boom and
// feeder from the band, the scale factor tau, the relative spacing sigma, the wanted feed
// resistance and two conductor diameters; and the texts the designer shows for a design.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The designer lists at most this many elements.
inline constexpr qint64 kMostLogPeriodicElements = 100;

enum class LogPeriodicUnits { Metric, English };

struct LogPeriodicInputs {
    double lowMhz;
    double highMhz;          // never compared with lowMhz: a band typed high to low is designed too
    double sigma;
    double tau;
    double feedOhms;         // resistance wanted at the feed point
    double shortestDiameter; // in mm (Metric) or inches (English), used as typed
    double feederDiameter;   // of each feeder conductor, same unit
    LogPeriodicUnits units;
};

// The checks, in order: low and high frequency above 0, 0.04 < sigma <= 0.22,
// 0.6 < tau <= 0.98 and a feed resistance above 1 ohm.
bool logPeriodicAccepts(const LogPeriodicInputs& inputs);

struct LogPeriodicElement {
    double lengthMetres;
    double diameterMetres;
    double spacingMetres;  // to the next, shorter element; 0 for the shortest
};

struct LogPeriodicDesign {
    double bandwidthRatio;  // high frequency over low
    double boomMetres;
    std::vector<LogPeriodicElement> elements;  // longest first
    double feederOhms;      // characteristic impedance of the feeder joining the elements
    double feederSpacingMetres;  // centre to centre, for a two-wire feeder of that impedance
};

// For inputs that pass the checks. None when the element count comes out below 1 or above
// kMostLogPeriodicElements (a band typed far from high to low, or a wide band with sigma and
// tau near their limits), or is not a number at all.
std::optional<LogPeriodicDesign> designLogPeriodic(const LogPeriodicInputs& inputs);

struct LogPeriodicRowTexts {
    QString length, diameter, spacing;
};

// What the designer shows of a design: metres and millimetres (Metric), or feet and inches and
// inches (English). A value that cannot be shown (not finite, or too long for feet and inches)
// shows "-"; the shortest element's spacing is empty. The bandwidth and the feeder impedance
// are numbers, which the window writes whole in their labels (or "-" where not finite).
struct LogPeriodicTexts {
    double bandwidth, feederOhms;
    QString elementCount, boom, feederSpacing;
    std::vector<LogPeriodicRowTexts> rows;
};
LogPeriodicTexts logPeriodicTexts(const LogPeriodicDesign& design, LogPeriodicUnits units);
