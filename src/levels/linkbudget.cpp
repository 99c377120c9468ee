#include "levels/linkbudget.h"

#include <cmath>

double freeSpaceConstantDb(bool kilometres) { return kilometres ? 32.4 : 36.6; }

double freeSpaceLossDb(double frequencyMhz, double distance, double constantDb)
{
    const double ln10 = std::log(10.0);
    return ((20.0 * std::log(frequencyMhz)) / ln10 + constantDb) + (20.0 * std::log(distance)) / ln10;
}

LinkBudget solveLinkBudget(const LinkInputs& in, LinkUnknown unknown)
{
    const double k = freeSpaceConstantDb(in.kilometres);
    const double ln10 = std::log(10.0);
    LinkBudget out{};
    switch (unknown) {
    case LinkUnknown::TxPower:
        out.receivedDbm = in.rxSensitivityDbm + in.gainMarginDb;
        out.freeSpaceLossDb = freeSpaceLossDb(in.frequencyMhz, in.distance, k);
        out.solved = out.receivedDbm + out.freeSpaceLossDb - in.txGainDbi - in.rxGainDbi + in.txCableLossDb
                   + in.rxCableLossDb;
        break;
    case LinkUnknown::Distance:
        out.receivedDbm = in.rxSensitivityDbm + in.gainMarginDb;
        // The loss the budget allows, then the distance at which free space takes exactly that.
        out.freeSpaceLossDb = in.txPowerDbm - out.receivedDbm + in.txGainDbi + in.rxGainDbi - in.txCableLossDb
                            - in.rxCableLossDb;
        out.solved = std::exp(ln10 * ((out.freeSpaceLossDb - k) - (20.0 * std::log(in.frequencyMhz)) / ln10) / 20.0);
        break;
    case LinkUnknown::GainMargin:
        out.freeSpaceLossDb = freeSpaceLossDb(in.frequencyMhz, in.distance, k);
        out.receivedDbm = in.txPowerDbm - out.freeSpaceLossDb + in.txGainDbi + in.rxGainDbi - in.txCableLossDb
                        - in.rxCableLossDb;
        out.solved = out.receivedDbm - in.rxSensitivityDbm;
        break;
    }
    return out;
}
