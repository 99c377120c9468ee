/*
 * Builds the Pi network window from its control table. When Calculate is pressed, it passes R1,
 * R2, the frequency and Q to piNetwork and shows the inductor and both capacitors, or "Undefined"
 * in all three.
 */
#include "matching/PiNetworkWindow.h"

#include "matching/lumpednetworks.h"

namespace {

const WindowDesign kDesign{.title = "Pi Network Calculator", .width = 300, .height = 300};

// QField stands on the fourth row but comes last in the tab order, as it is created last.
const ControlSpec kControls[] = {
    pushButton("PushButton1", {100, 241, 100, 20}, "Calculate"),
    label("StaticText1", {10, 20, 34, 20}, "R1:"),
    label("StaticText2", {10, 50, 25, 20}, "R2:"),
    label("StaticText3", {10, 80, 39, 20}, "Freq:"),
    label("StaticText4", {10, 140, 25, 20}, "L1:"),
    label("StaticText5", {10, 170, 25, 20}, "C1:"),
    textField("R1Field", {60, 20, 100, 22}, "50"),
    textField("R2Field", {60, 50, 100, 22}, "50"),
    textField("FreqField", {60, 80, 100, 22}, "14"),
    label("L1Field", {60, 140, 100, 20}, "-"),
    label("C1Field", {60, 170, 100, 20}, "-"),
    label("StaticText6", {172, 21, 100, 20}, "Ohms"),
    label("StaticText7", {172, 50, 100, 20}, "Ohms"),
    label("StaticText8", {172, 80, 100, 20}, "MHz"),
    label("StaticText9", {172, 140, 100, 20}, "uH"),
    label("StaticText10", {172, 170, 100, 20}, "pF"),
    label("StaticText11", {10, 200, 25, 20}, "C2:"),
    label("C2Field", {60, 200, 100, 20}, "-"),
    label("StaticText13", {172, 200, 100, 20}, "pF"),
    label("StaticText12", {10, 110, 34, 20}, "Q:"),
    textField("QField", {60, 110, 100, 22}, "8"),
    label("StaticText14", {172, 110, 100, 20}, "(Usually 5-15)"),
};

} // namespace

PiNetworkWindow::PiNetworkWindow() : CalcWindow("PiNetworkWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

void PiNetworkWindow::PushButton1_Action()
{
    // With the defaults 50, 50, 14 and 8: ratio = 1 / (64 + 1 - 1) = 1/64, so both shunt
    // reactances are 6.25 ohms (about 1819 pF each). The series reactance is (400 + 400) / 65 ≈
    // 12.3 ohms, about 0.140 µH.
    const std::optional<PiNetwork> network =
        piNetwork(number("R1Field"), number("R2Field"), number("FreqField"), number("QField"));
    // A Q too low for the resistance ratio lands here as well. For example, Q 2 with 500 and 50
    // ohms gives Q² + 1 = 5, which is below 10.
    if (!network) {
        for (const char* result : {"L1Field", "C1Field", "C2Field"})
            write(result, QStringLiteral("Undefined"));
        return;
    }
    writeNumber("L1Field", network->seriesMicrohenries);
    // C1Field always shows the capacitor across R1, because piNetwork swaps its capacitors back
    // after sorting the resistances.
    writeNumber("C1Field", network->shuntR1Picofarads);
    writeNumber("C2Field", network->shuntR2Picofarads);
}
