/*
 * Builds the L network window from its control table. When Calculate is pressed, it passes the two
 * resistances and the frequency to lNetwork and shows the inductor and capacitor, or "Undefined"
 * in both when no network exists.
 */
#include "matching/LNetworkWindow.h"

#include "matching/lumpednetworks.h"

namespace {

const WindowDesign kDesign{.title = "L Network Calculator", .width = 273, .height = 230};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {92, 181, 100, 20}, "Calculate"),
    label("StaticText1", {10, 20, 34, 20}, "Rs:"),
    label("StaticText2", {10, 50, 25, 20}, "Rp:"),
    label("StaticText3", {10, 80, 39, 20}, "Freq:"),
    label("StaticText4", {10, 110, 25, 20}, "L1:"),
    label("StaticText5", {10, 140, 25, 20}, "C1:"),
    textField("RsField", {60, 20, 100, 22}, "75"),
    textField("RpField", {60, 50, 100, 22}, "50"),
    textField("FreqField", {60, 80, 100, 22}, "14"),
    label("L1Field", {60, 110, 100, 20}, "-"),
    label("C1Field", {60, 140, 100, 20}, "-"),
    label("StaticText6", {172, 21, 100, 20}, "Ohms"),
    label("StaticText7", {172, 50, 100, 20}, "Ohms"),
    label("StaticText8", {172, 80, 100, 20}, "MHz"),
    label("StaticText9", {172, 110, 100, 20}, "uH"),
    label("StaticText10", {172, 140, 100, 20}, "pF"),
};

} // namespace

LNetworkWindow::LNetworkWindow() : CalcWindow("LNetworkWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

void LNetworkWindow::PushButton1_Action()
{
    // lNetwork sorts the resistances itself, so Rs may be the larger one. With the defaults 75, 50
    // and 14: q = sqrt(75/50 - 1) ≈ 0.707, giving series 35.4 ohms and shunt 106.1 ohms. At 2π ·
    // 14e6 ≈ 87.96e6 rad/s that is about 0.402 µH and 107 pF.
    const std::optional<LNetwork> network = lNetwork(number("RsField"), number("RpField"), number("FreqField"));
    if (!network) {
        write("L1Field", QStringLiteral("Undefined"));
        write("C1Field", QStringLiteral("Undefined"));
        return;
    }
    writeNumber("L1Field", network->seriesMicrohenries);
    writeNumber("C1Field", network->shuntPicofarads);
}
