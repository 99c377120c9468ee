/*
 * Solves a free-space link for one unknown. Each case first settles the received level and the
 * free-space loss, then balances them against the antenna gains and cable losses. The free-space
 * constant follows the distance unit.
 */
#include "levels/linkbudget.h"

#include "arithmetic/constants.h"

#include <cmath>

double freeSpaceConstantDb(bool kilometres) { return kilometres ? 32.4 : 36.6; }

double freeSpaceLossDb(double frequencyMhz, double distance, double constantDb)
{
    return (decibelsViaLn(20.0, frequencyMhz) + constantDb) + decibelsViaLn(20.0, distance);
}

LinkBudget solveLinkBudget(const LinkInputs& in, LinkUnknown unknown)
{
    const double k = freeSpaceConstantDb(in.kilometres);
    LinkBudget out{};
    switch (unknown) {
    case LinkUnknown::TxPower:
        out.receivedDbm = in.rxSensitivityDbm + in.gainMarginDb;
        out.freeSpaceLossDb = freeSpaceLossDb(in.frequencyMhz, in.distance, k);
        // The transmit power that lands exactly sensitivity plus margin: the received level plus
        // path and cable losses, less both antenna gains.
        out.solved = out.receivedDbm + out.freeSpaceLossDb - in.txGainDbi - in.rxGainDbi + in.txCableLossDb
                   + in.rxCableLossDb;
        break;
    case LinkUnknown::Distance:
        out.receivedDbm = in.rxSensitivityDbm + in.gainMarginDb;
        // The loss the budget allows, then the distance at which free space takes exactly that.
        out.freeSpaceLossDb = in.txPowerDbm - out.receivedDbm + in.txGainDbi + in.rxGainDbi - in.txCableLossDb
                            - in.rxCableLossDb;
        // Inverts 20 log10 d = L - K - 20 log10 f as d = exp(ln 10 * x / 20). For example, 146 MHz
        // in km with 100 dB allowed gives x = 100 - 32.4 - 43.29 = 24.31, about 16.4 km.
        out.solved = std::exp(std::log(10.0) * ((out.freeSpaceLossDb - k) - decibelsViaLn(20.0, in.frequencyMhz)) / 20.0);
        break;
    case LinkUnknown::GainMargin:
        out.freeSpaceLossDb = freeSpaceLossDb(in.frequencyMhz, in.distance, k);
        out.receivedDbm = in.txPowerDbm - out.freeSpaceLossDb + in.txGainDbi + in.rxGainDbi - in.txCableLossDb
                        - in.rxCableLossDb;
        // A negative margin means the received level falls below the receiver's sensitivity.
        out.solved = out.receivedDbm - in.rxSensitivityDbm;
        break;
    }
    return out;
}
