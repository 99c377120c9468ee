// The conductor calculators' recomputations that the window bench does not reach: a click on
// a metals row (two fields written, then the calculation) and a tick of the wire gauge timer.
#include "benchcase.h"
#include "platform/calctimer.h"
#include "platform/calcwindow.h"
#include "platform/listbox.h"
#include "platform/windowregistry.h"

namespace {

[[maybe_unused]] const bool metalsRowClick = addBenchCase({"skin depth, metals row click", 0.05, [] {
    ListBox* metals = windowInstance(QStringLiteral("SkinDepthWIndow"))->listBox("Listbox1");
    emit metals->cellClicked(metals->lastIndex(), 0);
}});

[[maybe_unused]] const bool wireGaugeTick = addBenchCase({"wire gauge, timer tick", 0.05, [] {
    windowInstance(QStringLiteral("WireGaugeWindow"))->timer("Timer1")->fire();
}});

} // namespace
