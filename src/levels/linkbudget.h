// Free-space radio link budget: solves for the distance, the transmit power or the gain margin.
#pragma once

enum class LinkUnknown { Distance, TxPower, GainMargin };

struct LinkInputs {
    double frequencyMhz;
    double txPowerDbm;
    double txGainDbi;
    double txCableLossDb;
    double rxGainDbi;
    double rxCableLossDb;
    double gainMarginDb;
    double rxSensitivityDbm;
    double distance;  // miles or kilometres
    bool kilometres;
};

// The solved quantity and the two lines shown under it. Not finite for a frequency (or, when it
// enters the formula, a distance) of zero or below.
struct LinkBudget {
    double solved;         // distance, transmit power in dBm, or gain margin in dB
    double freeSpaceLossDb;
    double receivedDbm;
};

// Free-space loss term of a frequency in MHz and a distance of 1 in that unit.
double freeSpaceConstantDb(bool kilometres);

// 20 log10 f + K + 20 log10 d.
double freeSpaceLossDb(double frequencyMhz, double distance, double constantDb);

LinkBudget solveLinkBudget(const LinkInputs& in, LinkUnknown unknown);
