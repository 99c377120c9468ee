// LC ladder filters between a source and a load of the same resistance R: Butterworth or
// Chebyshev prototypes of 1 to 11 elements scaled to a cut-off frequency and R. A low-pass
// ladder starts with a shunt capacitor (C1, L1, C2, L2, ...), a high-pass ladder with a shunt
// inductor (L1, C1, L2, C2, ...).
#pragma once

#include "arithmetic/unittable.h"

#include <QtGlobal>
#include <array>
#include <span>

inline constexpr qint64 kMaxFilterOrder = 11;
inline constexpr int kElementRows = 6;  // at most six elements of one kind

// Chebyshev pass-band ripple limits in dB. Toward 0 dB the recursion degenerates (at 0 it
// divides by zero). Above the ceiling coth(ripple / 17.37) is so close to 1 that a double keeps fewer
// digits of its difference from 1 than the results show, and from about 320 dB none at all.
inline constexpr double kRippleFloorDb = 0.01;
inline constexpr double kRippleCeilingDb = 120;

enum class FilterType { ButterworthLowPass, ButterworthHighPass, ChebyshevLowPass, ChebyshevHighPass };

// Normalised prototype values g_1 to g_n at indexes 1 to n; the other entries 0.
using Prototype = std::array<double, 13>;
// g_k = 2 sin((2k - 1) pi / 2n), for an order of 1 to 11.
Prototype butterworthPrototype(qint64 order);
// The Chebyshev recursion for an odd order of 1 to 11 and a ripple in dB.
Prototype chebyshevPrototype(qint64 order, double rippleDb);

// Element j (1 to 6) of each kind, in henries and farads; 0 where the ladder has no such
// element. Index 0 is never used.
struct FilterElements {
    std::array<double, kElementRows + 1> inductorValues{};
    std::array<double, kElementRows + 1> capacitorValues{};
};

// What a design run reads, in the units of the calculation.
struct FilterInputs {
    double cutoffFreq = 0;           // Hz
    double impedance = 0;            // ohm, source and load
    qint64 order = 0;                // number of elements
    double ripple = 0;               // pass-band ripple in dB, Chebyshev only
    double freqMultiplier = 1;       // Hz per unit of the cut-off as typed
    double impedanceMultiplier = 1;  // ohm per unit of the impedance as typed
};

// The inputs a design run replaced because they were out of range.
struct FilterCorrections {
    bool order = false;      // now 1 to 11, and odd for Chebyshev
    bool cutoff = false;     // now 1000 of the typed unit
    bool impedance = false;  // now 50 of the typed unit
    bool ripple = false;     // now the floor or the ceiling
};

struct FilterDesign {
    FilterInputs inputs;  // as corrected and used
    FilterCorrections corrected;
    // False when an element would be zero, infinite or too large to show in the finest unit
    // (cut-off and impedance beyond what a double can scale); the elements are then all 0.
    bool representable = true;
    FilterElements elements;
};

// Corrects the inputs, then designs the ladder.
FilterDesign designFilter(FilterType type, FilterInputs inputs);

// The order typed as a number, truncated toward zero. Numbers far outside 1..11 are held to a
// bound first, where every correction ends the same way, and not-a-number reads as 0, so the
// conversion to an integer is always defined.
qint64 orderFromNumber(double number);

// The units of the designer's pop-ups, in the order of their rows. Typed values are multiplied
// by the input units' factors; elements in henries and farads by the output units' factors.
inline constexpr UnitRow kFrequencyUnits[] = {{"Hz", 1}, {"kHz", 1e3}, {"MHz", 1e6}, {"GHz", 1e9}};  // Hz per unit
inline constexpr UnitRow kImpedanceUnits[] = {{"Ohm", 1}, {"K ohm", 1e3}, {"M ohm", 1e6}};          // ohm per unit
inline constexpr UnitRow kInductanceUnits[] = {{"nH", 1e9}, {"uH", 1e6}, {"mH", 1e3}, {"H", 1}};     // per henry
inline constexpr UnitRow kCapacitanceUnits[] = {
    {"pF", 1e12}, {"nF", 1e9}, {"uF", 1e6}, {"mF", 1e3}, {"F", 1}};  // per farad

// The multiplier of a pop-up row; 1 when no row is chosen.
double multiplierOfRow(std::span<const UnitRow> units, int row);
