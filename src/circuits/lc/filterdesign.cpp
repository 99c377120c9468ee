#include "circuits/lc/filterdesign.h"

#include "arithmetic/constants.h"

#include <algorithm>
#include <cmath>

namespace {

using constants::kPiToEightDigits;

// The pass-band ripple in dB divided by this is the v of ln coth v: 40 / ln 10 (8.686 dB per
// neper, twice) to four digits, as the worked values were computed.
constexpr double kRippleDivisor = 17.37;

// Every order beyond this bound is corrected to 1 or 11 alike.
constexpr double kOrderBound = 1e9;

bool isChebyshev(FilterType type) { return type == FilterType::ChebyshevLowPass || type == FilterType::ChebyshevHighPass; }
bool isLowPass(FilterType type) { return type == FilterType::ButterworthLowPass || type == FilterType::ChebyshevLowPass; }

FilterCorrections correct(FilterType type, FilterInputs& in)
{
    FilterCorrections corrected;
    if (isChebyshev(type) && in.order % 2 == 0) {
        ++in.order;
        corrected.order = true;
    }
    if (in.order < 1 || in.order > kMaxFilterOrder) {
        in.order = std::clamp<qint64>(in.order, 1, kMaxFilterOrder);
        corrected.order = true;
    }
    if (in.cutoffFreq < 1) {
        in.cutoffFreq = 1000 * in.freqMultiplier;
        corrected.cutoff = true;
    }
    // A ladder between zero-ohm ends has infinite capacitors: zero is as unusable as negative.
    if (in.impedance <= 0) {
        in.impedance = 50 * in.impedanceMultiplier;
        corrected.impedance = true;
    }
    if (isChebyshev(type) && (in.ripple < kRippleFloorDb || in.ripple > kRippleCeilingDb)) {
        in.ripple = std::clamp(in.ripple, kRippleFloorDb, kRippleCeilingDb);
        corrected.ripple = true;
    }
    return corrected;
}

// A value a result field can show in every unit of its column.
bool showableInEveryUnit(double value, std::span<const UnitRow> units)
{
    return value > 0 && std::isfinite(value * std::ranges::max(units, {}, &UnitRow::factor).factor);
}

} // namespace

Prototype butterworthPrototype(qint64 order)
{
    Prototype g{};
    const double n = double(order);
    for (qint64 k = 1; k <= order; ++k)
        g[k] = 2 * std::sin((double(2 * k - 1) * kPiToEightDigits) / (2 * n));
    return g;
}

Prototype chebyshevPrototype(qint64 order, double rippleDb)
{
    Prototype a{}, b{}, g{};
    const double v = rippleDb / kRippleDivisor;
    const double e2 = std::exp(2 * v);
    const double beta = std::log((e2 + 1) / (e2 - 1));  // ln coth v
    const double t = beta / double(2 * order);
    const double gamma = (std::exp(t) - std::exp(-t)) / 2;  // sinh t
    for (qint64 k = 1; k <= order; ++k) {
        a[k] = std::sin((double(2 * k - 1) * kPiToEightDigits) / double(2 * order));
        const double s = std::sin((double(k) * kPiToEightDigits) / double(order));
        b[k] = std::pow(gamma, 2) + std::pow(s, 2);
    }
    g[1] = (2 * a[1]) / gamma;
    for (qint64 k = 2; k <= order; ++k)
        g[k] = (a[k] * (4 * a[k - 1])) / (g[k - 1] * b[k - 1]);
    return g;
}

FilterDesign designFilter(FilterType type, FilterInputs inputs)
{
    FilterDesign design;
    design.corrected = correct(type, inputs);
    design.inputs = inputs;

    const qint64 n = inputs.order;
    const double omega = 2 * kPiToEightDigits * inputs.cutoffFreq;
    const double r = inputs.impedance;
    const Prototype g = isChebyshev(type) ? chebyshevPrototype(n, inputs.ripple) : butterworthPrototype(n);
    const bool lowPass = isLowPass(type);

    // Element k counts from the source; odd elements are shunt, even ones series. The shunt
    // elements of a low-pass ladder are capacitors, those of a high-pass ladder inductors.
    FilterElements& e = design.elements;
    for (qint64 k = 1; k <= n; ++k) {
        const bool capacitor = (k % 2 == 1) == lowPass;
        const double value = lowPass ? (capacitor ? g[k] / (r * omega) : g[k] * r / omega)
                                     : (capacitor ? 1 / (g[k] * r * omega) : r / (g[k] * omega));
        (capacitor ? e.capacitorValues : e.inductorValues)[std::size_t((k + 1) / 2)] = value;
        if (!showableInEveryUnit(value, capacitor ? std::span<const UnitRow>(kCapacitanceUnits) : kInductanceUnits))
            design.representable = false;
    }
    if (!design.representable)
        e = {};
    return design;
}

qint64 orderFromNumber(double number)
{
    if (std::isnan(number))
        return 0;
    return qint64(std::clamp(std::trunc(number), -kOrderBound, kOrderBound));
}

double multiplierOfRow(std::span<const UnitRow> units, int row) { return unitFactor(units, row).value_or(1); }
