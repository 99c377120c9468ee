// Timed cases of the inductor calculators: rebuilding the toroid table from the core files,
// as every key press in the inductance field does, and a core type switch, which also refills
// the size list.
#include "benchcase.h"
#include "circuits/inductors/ToroidCalcWindow.h"
#include "platform/windowregistry.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

ToroidCalcWindow* toroidWindow()
{
    return static_cast<ToroidCalcWindow*>(windowInstance(QStringLiteral("ToroidCalcWindow")));
}

[[maybe_unused]] const bool toroidTable = addBenchCase({"toroid table, T-50, typed inductance", 5, [] {
    ToroidCalcWindow* window = toroidWindow();
    QComboBox* cores = window->popup("PopupMenuCore");
    if (cores->currentText() != QLatin1String("T-50"))
        cores->setCurrentIndex(cores->findText(QStringLiteral("T-50")));
    QLineEdit* inductance = window->field("TextFieldInductance");
    inductance->setText(inductance->text() == QLatin1String("10") ? QStringLiteral("100") : QStringLiteral("10"));
}});

[[maybe_unused]] const bool toroidTypeSwitch = addBenchCase({"toroid type switch", 5, [] {
    QComboBox* types = toroidWindow()->popup("PopupMenuType");
    types->setCurrentIndex(1 - types->currentIndex());
}});

} // namespace
