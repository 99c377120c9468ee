// RF helpers that several calculators share: the feet-and-inches text, the coax cable table
// with its matched-loss model, and the lossy line impedance transform.
#pragma once

#include <QString>
#include <optional>

// The length as "<feet> feet, <inches> inches": inches = metres * 39.370079 (the factor
// is deliberate), feet truncated toward zero, the remaining inches floored to hundredths.
// Empty when the length is not finite or too long (2^53 inches and more, about 2.3e14 m) for
// its inches to be exact: callers show their bad-input placeholder then.
std::optional<QString> LengthToFeetInches(double metres);

// The cable table: rows 0 to 28, maxCableNum being the last. Rows 29 to 100, and any other
// index, give the empty entry (empty name, 0 ohms, velocity factor 0, no loss).
inline constexpr qint64 kLastCableIndex = 28;
QString GetCoaxName(qint64 index);
qint64 GetCoaxOhms(qint64 index);
double GetCoaxVF(qint64 index);
// Matched loss in dB of `feet` of cable `index` at `mhz`: (K2 * f + K1 * sqrt(f)) * L / 100.
double CalcCoaxLoss(double mhz, qint64 index, double feet);

// Result of moving an impedance along a lossy line.
struct TLineResult {
    double swrOut;  // SWR at the far end
    double swrIn;   // SWR at the entered end
    double rOut;    // resistance at the far end, ohms
    double xOut;    // reactance at the far end, ohms
    double rhoOut;  // reflection magnitude at the far end
    double rhoIn;   // reflection magnitude at the entered end
};

// Moves r + jx along a line of impedance z0, `degrees` long with `lossDb` matched loss.
// dir -1: from the load toward the input; +1: from the input toward the load.
// No result when freq <= 0.
std::optional<TLineResult> TLineXfrm(double z0, double r, double x, double freq, double lossDb,
                                     double degrees, int dir);
