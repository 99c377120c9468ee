// The two result lines of the coax loss window: the matched loss of a length of cable and
// the extra loss that an SWR adds to it.
#pragma once

#include <QtGlobal>
#include <optional>

struct CoaxLossLines {
    std::optional<double> matchedLossDb;  // none: "Not calculated"
    std::optional<double> extraLossDb;    // cut down to thousandths of a dB; none: "Not calculated"
};

// `feet` of cable row `cable` at `mhz` with `swr` at the load. No matched loss for a negative
// length or frequency or an overflow, and then no extra loss either; no extra loss for an
// SWR of 1 or below.
CoaxLossLines coaxLossLines(double mhz, qint64 cable, double feet, double swr);
