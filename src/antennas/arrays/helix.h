// The axial-mode helical antenna: dimensions, gain and terminal impedance from the frequency,
// the number of turns, the circumference in wavelengths and the pitch.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The turns as typed, truncated toward zero; none when that count does not fit a qint64 (the
// window then treats it as too few turns).
std::optional<qint64> helixTurns(double typedTurns);

// The first check that fails, in the order the window applies them.
enum class HelixRefusal { None, TooFewTurns, FrequencyTooLow, DiameterRatioTooLow, PitchTooLow };
HelixRefusal helixRefusal(std::optional<qint64> turns, double mhz, double circumferenceWavelengths, double pitch);
// The window's message for a refusal other than None.
QString helixMessage(HelixRefusal refusal);

struct HelixDesign {
    double wavelengthCm;
    double diameterCm;
    double spacingCm;    // between turns
    double lengthCm;     // axial length, (turns - 1) spacings
    double impedanceOhms;
    double gainDbi;
};

// For inputs that pass the checks.
HelixDesign helixDesign(double mhz, qint64 turns, double circumferenceWavelengths, double pitch);
