// The log-periodic designer's longest design: 100 elements, the most its table holds (30 to
// 178 MHz with sigma 0.22 and tau 0.98), computed and listed by one press of Calculate.
#include "benchcase.h"
#include "platform/calcwindow.h"
#include "platform/windowregistry.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

void pressLongestLogPeriodicDesign()
{
    // Built by the first run and reused by the rest; the fields are set as typed, which
    // computes nothing until Calculate.
    CalcWindow* window = windowInstance(QStringLiteral("LogPeriodicWindow"));
    window->field("SigmaField")->setText(QStringLiteral("0.22"));
    window->field("TauField")->setText(QStringLiteral("0.98"));
    window->field("HighFreqField")->setText(QStringLiteral("178"));
    window->button("CalcButton")->click();
}

[[maybe_unused]] const bool registered =
    addBenchCase({"log-periodic design, 100 elements", 1, pressLongestLogPeriodicDesign});

} // namespace
