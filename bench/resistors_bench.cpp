// Timed cases of the resistor tools: the pair searches over the finest series from the window's
// "Calc" buttons, and loading the series at start-up.
#include "benchcase.h"
#include "circuits/resistors/ResistorCalc.h"
#include "arithmetic/resistorseries.h"
#include "platform/resources.h"
#include "platform/windowregistry.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

constexpr int kE192 = 5;

// One press of a pair search's "Calc" with only E192 pressed; the first run opens the window.
void pairSearchOverE192(const char* toggles, const char* field, const char* calcButton)
{
    auto* window = static_cast<ResistorCalc*>(windowInstance(QStringLiteral("ResistorCalc")));
    for (int s = 0; s < ResistorClass::kSeriesCount; ++s)
        window->button(toggles, s)->setChecked(s == kE192);
    window->field(field)->setText(QStringLiteral("1234"));
    window->button(calcButton)->click();
}

[[maybe_unused]] const bool seriesPairs = addBenchCase({"resistor series pairs over E192", 5, [] {
    pairSearchOverE192("SeriesSeries", "EditFieldSeriesValue", "PushButton2");
}});

[[maybe_unused]] const bool parallelPairs = addBenchCase({"resistor parallel pairs over E192", 5, [] {
    pairSearchOverE192("ParallelSeries", "EditFieldParallelValue", "PushButton3");
}});

// What start-up spends on the series: reading "resistors.txt" and filling the six lists.
[[maybe_unused]] const bool seriesLoad = addBenchCase({"resistor series load at start-up", 2, [] {
    ResourceText file(resourcesFolder(), QStringLiteral("resistors.txt"));
    ResistorClass series;
    series.init(file.text());
}});

} // namespace
