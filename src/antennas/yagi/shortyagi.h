// The short Yagi designs: 2, 3, 4 or 6 elements, every length and spacing a fixed constant
// (metres times MHz) divided by the frequency, with the element bars of the diagram drawn to
// scale: 200 pixels for half a wavelength (150 / f metres), centred on x = 220.
#pragma once

#include <QString>
#include <optional>
#include <vector>

// The bar of one element: its width and left edge in pixels.
struct ElementBar {
    int width;
    int left;
};

// One result line: an element's length, or the spacing between two neighbouring elements.
struct ShortYagiLine {
    QString text;                   // "<metres> meters.   <feet> feet, <inches> inches"; spacings after "Spacing: "
    std::optional<ElementBar> bar;  // elements only
};

// The lines of the design on `designRow` of the element pop-up (0: 2 elements, 1: 3, 2: 4,
// 3: 6) at `mhz`, in the order they are written: driven element, director 1, spacing driven to
// director 1, reflector, spacing reflector to driven, director 2, spacing director 1 to 2,
// director 3, spacing 2 to 3, director 4, spacing 3 to 4. Each design gives a leading part of
// that order. Empty for a frequency of 0 or less, an unknown row, or a frequency so far out that
// a length or a bar cannot be shown.
std::vector<ShortYagiLine> shortYagiLines(int designRow, double mhz);
