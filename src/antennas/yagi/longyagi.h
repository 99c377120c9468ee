// The long Yagi design: a reflector, a driven element 0.2 wavelength ahead of it and a row of
// directors whose spacings come from a fixed table and whose lengths come from director-length
// curves for seven element diameters, with a length correction for a metal boom and an
// estimate of gain and beamwidths. Every length inside the design is in free-space wavelengths.
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

// Free-space wavelength at `mhz`: 299793 / f millimetres, and 11802.9 / f inches (11802.9 as
// it stands, not 299793 / 25.4 = 11802.874). Infinite at 0 MHz.
double millimetreWavelength(double mhz);
double inchWavelength(double mhz);

// Rows of the window's pop-ups.
enum class LengthUnit { Millimetres, Inches };
enum class DesignInput { Gain, Length };
enum class BoomKind { MetalBonded, MetalInsulated, NonMetallic };

// The lengths typed in the window, turned into wavelengths at the frequency.
struct LongYagiInputs {
    double F = 0;        // frequency, MHz
    DesignInput input = DesignInput::Gain;
    double G = 0;        // wanted gain, dB (gain input)
    double BL = 0;       // wanted boom length, wavelengths (length input)
    BoomKind boom = BoomKind::NonMetallic;
    double BD = 0;       // boom diameter, wavelengths (read for a metal boom only)
    double DD = 0;       // driven element diameter, wavelengths
    double ED = 0;       // parasitic element (reflector and director) diameter, wavelengths
};

// The last index of the director arrays; a design holds directors 1 to M.
inline constexpr int kMaxDirectors = 100;

// Positions are along the boom from the reflector; lengths and positions in wavelengths.
struct LongYagiDesign {
    double BC1 = 0;  // boom correction factor (the length added is BC1 times the boom diameter)
    double SR = 0;   // position of the driven element
    qint64 M = 0;    // number of directors
    std::array<double, kMaxDirectors + 1> T{};  // T[i]: position of director i; T[0] unused
    std::array<double, kMaxDirectors + 1> D{};  // D[i]: length of director i; D[0] unused
    double LL = 0;   // position of the last director: the boom length of the design
    double G1 = 0;   // estimated gain, dB
    double R = 0;    // reflector length
    double DE = 0;   // driven element length
    double BH = 0;   // horizontal beamwidth, degrees
    double BV = 0;   // vertical beamwidth, degrees
};

// A design, or the message that says which input is out of range (the first one checked).
struct LongYagiOutcome {
    std::optional<LongYagiDesign> design;
    QString message;
};

LongYagiOutcome designLongYagi(const LongYagiInputs& inputs);

// The message for a frequency of 0 or less.
QString frequencyMessage();
// The message for a frequency so low that the design's lengths overflow.
QString tooLargeMessage();
