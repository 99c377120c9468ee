#include "arithmetic/rfhelpers.h"

#include "arithmetic/constants.h"
#include "arithmetic/numtext.h"

#include <array>
#include <cmath>

namespace {

using constants::kDbPerNeper;
using constants::kInchesPerFoot;
using constants::kInchesPerMetre;
using constants::kTransformDegreesPerRadian;

// 2^53: below it a double holds every whole inch, so the feet fit qint64 and the remaining
// inches are exact; past it they come out as garbage ("... feet, 1024 inches").
constexpr double kLongestShownInches = 9007199254740992.0;

struct CoaxCable {
    const char* name;
    qint64 ohms;
    double velocityFactor;
    double k1;  // dB per 100 ft per square root of a MHz
    double k2;  // dB per 100 ft per MHz
};

constexpr std::array<CoaxCable, kLastCableIndex + 1> kCables{{
    {"Belden 8215 (RG-6A)", 75, 0.66, 0.262926, 0.001588},
    {"Belden 8237 (RG-8)", 52, 0.66, 0.169253, 0.002036},
    {"Belden 9913 (RG-8)", 50, 0.89, 0.1205, 0.000657},
    {"Belden 9258 (RG-8X)", 50, 0.82, 0.26904, 0.005725},
    {"Belden 8213 (RG-11)", 75, 0.78, 0.112872, 0.001601},
    {"Belden 8261 (RG-11A)", 75, 0.66, 0.169245, 0.003128},
    {"Belden 8240 (RG-58)", 52, 0.66, 0.341904, 0.003767},
    {"Belden 9201 (RG-58)", 52, 0.66, 0.353643, 0.005264},
    {"Belden 8219 (RG-58A)", 54, 0.78, 0.388226, 0.005662},
    {"Belden 8259 (RG-58C)", 50, 0.66, 0.453223, 0.008358},
    {"Belden 8212 (RG-59)", 75, 0.79, 0.296294, 0.001472},
    {"Belden 8263 (RG-59B)", 75, 0.66, 0.320735, 0.00174},
    {"Belden 9269 (RG-62A)", 93, 0.84, 0.262467, 0.000394},
    {"Belden 83241 (RG-141A)", 50, 0.7, 0.373813, 0.001585},
    {"Belden 8216 (RG-174)", 50, 0.66, 0.761725, 0.009551},
    {"Belden 8267 (RG-213)", 50, 0.66, 0.189926, 0.002161},
    {"Davis RF Bury-Flex", 50, 0.82, 0.126801, 0.001118},
    {"TMS LMR-100A", 50, 0.66, 0.705013, 0.001833},
    {"TMS LMR-200", 50, 0.83, 0.320624, 0.000336},
    {"TMS LMR-240", 50, 0.84, 0.242711, 0.000317},
    {"TMS LMR-400", 50, 0.85, 0.120131, 0.000314},
    {"TMS LMR-600", 50, 0.87, 0.075634, 0.000256},
    {"TMS LMR-900", 50, 0.87, 0.051898, 0.000154},
    {"300 ohm Tubular", 300, 0.85, 0.10181, 0.000682},
    {"450 ohm Window", 450, 0.95, 0.027129, 0.000242},
    {"600 ohm Open", 600, 0.98, 0.018971, 0.0001},
    {"Andrew Heliax LDF4-50A", 50, 0.88, 0.064318, 0.000187},
    {"Andrew Heliax LDF5-50A", 50, 0.89, 0.034819, 0.000151},
    {"Andrew Heliax LDF6-50A", 50, 0.89, 0.023971, 0.000139},
}};

constexpr CoaxCable kNoCable{"", 0, 0.0, 0.0, 0.0};

const CoaxCable& cable(qint64 index)
{
    if (index < 0 || index > kLastCableIndex)
        return kNoCable;
    return kCables[static_cast<std::size_t>(index)];
}

double square(double v) { return v * v; }

// Reflection magnitude of the normalised impedance r + jx.
double reflection(double r, double x)
{
    return std::sqrt(square(r - 1) + square(x)) / std::sqrt(square(r + 1) + square(x));
}

double swrOf(double rho) { return (1 + rho) / (1 - rho); }

} // namespace

std::optional<QString> LengthToFeetInches(double metres)
{
    const double inches = metres * kInchesPerMetre;
    if (!(std::abs(inches) < kLongestShownInches))  // also rejects NaN
        return std::nullopt;
    const qint64 feet = static_cast<qint64>(inches / kInchesPerFoot);
    const double rest = inches - static_cast<double>(feet * kInchesPerFoot);
    const double shownInches = numtext::cutToDecimals(rest, 2);
    return numtext::integerToText(feet) + QStringLiteral(" feet, ") + numtext::numberToText(shownInches)
        + QStringLiteral(" inches");
}

QString GetCoaxName(qint64 index) { return QString::fromLatin1(cable(index).name); }

qint64 GetCoaxOhms(qint64 index) { return cable(index).ohms; }

double GetCoaxVF(qint64 index) { return cable(index).velocityFactor; }

double CalcCoaxLoss(double mhz, qint64 index, double feet)
{
    const CoaxCable& c = cable(index);
    const double a = c.k1 * std::sqrt(mhz);
    const double b = c.k2 * mhz;
    return (b + a) * feet / 100;
}

std::optional<TLineResult> TLineXfrm(double z0, double r, double x, double freq, double lossDb,
                                     double degrees, int dir)
{
    if (freq <= 0)
        return std::nullopt;

    // The frequency cancels in both; the grouping is kept so results match to the last digit.
    const double theta = dir * ((degrees / freq) / kTransformDegreesPerRadian) * freq;
    const double nepers = dir * ((lossDb / std::sqrt(freq)) / kDbPerNeper) * std::sqrt(freq);
    const double rn = r / z0;
    const double xn = x / z0;
    const double t = std::tan(theta);

    // Lossless line: (z - jT) / (1 - j z T).
    const double m = ((2 * xn) + square(xn) * t) + square(rn) * t;
    const double den = 1 + m * t;
    const double r1 = rn * (1 + square(t)) / den;
    const double x1 = (xn + (((square(rn) + square(xn)) - xn * t) - 1) * t) / den;

    // Loss: (w - V) / (1 - V w). std::tanh settles at +-1 where the exponential form would
    // overflow to NaN (above about 6165 dB).
    const double v = std::tanh(nepers);
    const double d2 = (1 - (2 * r1) * v) + square(v) * (square(r1) + square(x1));
    const double r2 = (r1 + v * (((r1 * v - square(r1)) - square(x1)) - 1)) / d2;
    const double x2 = (x1 * (1 - square(v))) / d2;

    const double rhoOut = reflection(r2, x2);
    const double rhoIn = reflection(r1, x1);
    return TLineResult{swrOf(rhoOut), swrOf(rhoIn), r2 * z0, x2 * z0, rhoOut, rhoIn};
}
