// Line-loss arithmetic shared by the line calculator and the coax loss window: the band
// presets, the matched loss of a length of cable, and the extra loss that an SWR adds.
#pragma once

#include "arithmetic/constants.h"
#include "arithmetic/popuprows.h"
#include "arithmetic/unittable.h"

#include <QString>
#include <QStringList>
#include <optional>

// One row of the band pop-up and the frequency its preset writes into the frequency field.
struct BandPreset {
    const char* bandName;   // the pop-up row, such as "20m"
    const char* freqText;   // written exactly as it stands, such as "14.2"
};

// The ten bands, pop-up row 0 ("160m") to row 9 ("1296 MHz").
inline constexpr BandPreset kBandPresets[] = {
    {"160m", "1.9"}, {"80m", "3.75"}, {"40m", "7.2"}, {"20m", "14.2"},   {"15m", "21.2"},
    {"10m", "29"},   {"6m", "52"},    {"2m", "146"},  {"440 MHz", "440"}, {"1296 MHz", "1296"},
};

// The band pop-up's rows, one per line, for a control table.
inline constexpr const char* kBandPopupRows = kPopupRows<kBandPresets, &BandPreset::bandName>;

// The rows of the length unit pop-up: typed units in a foot. A typed length is divided by its
// unit's factor, so a length typed in feet is taken exactly as typed.
inline constexpr UnitRow kCableLengthUnits[] = {{"ft", 1}, {"m", constants::kMetresPerFoot}};

// The feet in a length typed in the unit of a length pop-up row; with no row chosen, feet.
double feetOfTypedLength(double typed, int unitRow);

// The preset of a band row; none for a row outside the table (nothing is written then).
std::optional<BandPreset> BandSetFreq(int bandRow);

// The cable pop-up's rows: the names of cable rows 0 to `lastRow`.
QStringList cableNames(qint64 lastRow);

// Extra loss in dB that an SWR adds to a line of `matchedLossDb` matched loss:
// 10 log10((a^2 - g^2) / (a (1 - g^2))) - ML, a = 10^(ML/10), g = (S - 1)/(S + 1).
double SWRLoss(double matchedLossDb, double swr);

// Extra loss as shown: only for an SWR above 1, cut down to whole thousandths of a dB, and
// never below 0 (on a nearly loss-free line rounding can put the formula a hair below zero,
// which the cut would show as -0.001). None for an SWR of 1 or below ("Not calc") and when
// the formula has no finite value.
std::optional<double> shownSWRLoss(double matchedLossDb, double swr);
