// Units of a pop-up as one table: each row the text the pop-up shows and the factor the
// arithmetic takes for it, so the rows a window shows and the factors it computes with cannot
// drift apart. A calculator declares its table once,
//     inline constexpr UnitRow kFrequencyUnits[] = {{"Hz", 1}, {"kHz", 1e3}};
// fills its pop-up with kUnitPopupRows<kFrequencyUnits> and looks a chosen row's factor up
// with unitFactor(kFrequencyUnits, row).
#pragma once

#include "arithmetic/popuprows.h"

#include <cstddef>
#include <optional>
#include <span>

struct UnitRow {
    const char* text;
    double factor;  // what the calculator's arithmetic multiplies or divides by for this unit
};

// The factor of a pop-up row; none when no row (-1) or a row outside the table is chosen.
constexpr std::optional<double> unitFactor(std::span<const UnitRow> units, int row)
{
    if (row < 0 || std::size_t(row) >= units.size())
        return std::nullopt;
    return units[std::size_t(row)].factor;
}

// The design text of a unit pop-up: its rows, one per line, as a control table takes them.
// Built at compile time, so the pop-up's rows and selection are set as the window is built and
// filling it raises no change event.
template <const auto& Units>
inline constexpr const char* kUnitPopupRows = kPopupRows<Units, &UnitRow::text>;
