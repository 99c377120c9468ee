// Timed cases of the LC calculators: the longest ladders the filter designer accepts, eleven
// elements, as the arithmetic synthesises them and as the window designs and shows them.
#include "benchcase.h"
#include "circuits/lc/FilterWindow.h"
#include "circuits/lc/filterdesign.h"
#include "platform/windowregistry.h"

#include <QAbstractButton>
#include <QComboBox>

namespace {

constexpr int kChebyshevHighPassRow = 3;

// Keeps the compiler from dropping designs whose results nobody reads.
volatile double sink = 0;

void synthesiseEveryType()
{
    for (const FilterType type : {FilterType::ButterworthLowPass, FilterType::ButterworthHighPass,
                                  FilterType::ChebyshevLowPass, FilterType::ChebyshevHighPass}) {
        const FilterInputs inputs{.cutoffFreq = 14e6, .impedance = 50, .order = kMaxFilterOrder, .ripple = 0.5};
        sink = sink + designFilter(type, inputs).elements.capacitorValues[1];
    }
}

// Calculate in the window with the longest Chebyshev ladder; the first run also builds the
// window, which the other runs share.
void calculateElevenElementChebyshev()
{
    auto* window = static_cast<FilterWindow*>(windowInstance(QStringLiteral("FilterWindow")));
    window->popup("PopupMenuTypeCalc")->setCurrentIndex(kChebyshevHighPassRow);
    window->write("EditOrder", QStringLiteral("11"));
    window->button("PushButton1")->click();
}

[[maybe_unused]] const bool registered =
    addBenchCase({"filter synthesis, 11 elements, 4 types", 0.2, synthesiseEveryType})
    && addBenchCase({"filter window, 11-element Chebyshev", 0.2, calculateElevenElementChebyshev});

} // namespace
