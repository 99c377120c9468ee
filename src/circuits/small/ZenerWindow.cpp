/*
 * Builds the window from a fixed control table, draws the regulator's schematic on the canvas and
 * sizes the regulator when "Calculate" is pressed. The press reads the four inputs and checks them
 * with zenerInputFault before zenerRegulator computes anything. A rejected input or an overflowing
 * result shows a message and returns, leaving m_results and the result fields as they were.
 * SetOutputs copies m_results into the four result fields, so they always show the last accepted
 * calculation.
 */
#include "circuits/small/ZenerWindow.h"

#include "circuits/small/schematics.h"
#include "platform/services.h"

namespace {

const WindowDesign kDesign{.title = "Zener Diode Calculator", .width = 400, .height = 449};

const ControlSpec kControls[] = {
    canvas("Canvas1", {20, 14, 360, 174}),
    label("StaticText1", {20, 201, 79, 20}, "Min Input:"),
    label("StaticText2", {20, 233, 87, 20}, "Max Input:"),
    label("StaticText3", {20, 264, 87, 20}, "Output:"),
    label("StaticText4", {196, 264, 43, 20}, "volts"),
    label("StaticText5", {20, 296, 70, 20}, "Current:"),
    pushButton("PushButton1", {16, 332, 87, 20}, "Calculate"),
    label("StaticText6", {20, 370, 63, 20}, "Resistor:"),
    label("StaticText7", {20, 402, 63, 20}, "Diode:"),
    textField("EditMin", {106, 200, 80, 22}, "12"),
    textField("EditMax", {106, 232, 80, 22}, "14"),
    textField("EditOutput", {106, 263, 80, 22}, "5"),
    textField("EditCurrent", {106, 295, 80, 22}, "40"),
    textField("EditResistorOhms", {106, 369, 80, 22}),
    textField("EditResistorWatts", {247, 369, 80, 22}),
    label("StaticText8", {196, 402, 39, 20}, "volts"),
    label("StaticText9", {196, 231, 100, 20}, "volts"),
    label("StaticText10", {196, 296, 100, 20}, "milliamperes"),
    textField("EditDiodeVolts", {106, 401, 80, 22}),
    textField("EditDiodeWatts", {247, 401, 80, 22}),
    label("StaticText11", {196, 201, 39, 20}, "volts"),
    label("StaticText12", {196, 370, 39, 20}, "ohms"),
    label("StaticText13", {337, 370, 43, 20}, "watts"),
    label("StaticText14", {337, 402, 43, 20}, "watts"),
};

// The empty string at the end is reached only for a value outside the four enumerators.
QString faultMessage(ZenerInputFault fault)
{
    switch (fault) {
    case ZenerInputFault::MinInputTooLow: return QStringLiteral("The minimum input voltage is too low");
    case ZenerInputFault::NegativeOutput: return QStringLiteral("The output voltage cannot be negative");
    case ZenerInputFault::NegativeLoad: return QStringLiteral("The load current cannot be negative");
    case ZenerInputFault::MaxInputBelowOutput:
        return QStringLiteral("The maximum input voltage is below the output voltage");
    }
    return {};
}

} // namespace

// The controls are created first; the paint and action handlers are then attached to them by name.
ZenerWindow::ZenerWindow() : CalcWindow("ZenerWindow", kDesign)
{
    createControls(kControls);
    onPaint("Canvas1", [this](FigureSink& g) { Canvas1_Paint(g); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// The pieces meet by their coordinates: three resistor peaks from x 50 end at 50 + 20 * 3 + 10 =
// 120, where the output rail starts. The zener's cathode bar is at y 70 and its anode base at 80,
// so the rail lead ends at 70 and the ground lead starts at 80.
void ZenerWindow::Canvas1_Paint(FigureSink& g)
{
    DrawHorzResistor(g, 50, 20, 3);  // series resistor
    DrawVertZener(g, 150, 70);       // cathode up, towards the output rail
    g.line({30, 20}, {50, 20});      // input lead
    g.line({120, 20}, {260, 20});    // output rail
    g.line({150, 20}, {150, 70});    // rail to the cathode
    g.line({150, 80}, {150, 120});   // anode to ground
    DrawGnd(g, 150, 120);
    g.text({5, 25}, QStringLiteral("Vin"));
    g.text({270, 25}, QStringLiteral("Vout"));
}

void ZenerWindow::PushButton1_Action()
{
    const ZenerInputs inputs{
        .minInputVolts = number("EditMin"),
        .maxInputVolts = number("EditMax"),
        .outputVolts = number("EditOutput"),
        .loadMilliamps = number("EditCurrent"),
    };
    // Only the first failing check is reported. The layout's defaults of 12, 14, 5 and 40 pass,
    // since 5 + 0.8 = 5.8 is not above 12.
    if (const std::optional<ZenerInputFault> fault = zenerInputFault(inputs)) {
        services().showMessage(faultMessage(*fault));
        return;
    }
    const ZenerRegulator results = zenerRegulator(inputs);
    // Inputs large enough to overflow a result end here with a message, and nothing is written.
    if (!isFinite(results)) {
        services().showMessage(QStringLiteral("The results are too large to show"));
        return;
    }
    // m_results is stored only after both checks pass, so it never holds a rejected or overflowed
    // result.
    m_results = results;
    SetOutputs();
}

void ZenerWindow::SetOutputs()
{
    writeNumber("EditResistorOhms", m_results.resistorOhms);
    writeNumber("EditResistorWatts", m_results.resistorWatts);
    writeNumber("EditDiodeVolts", m_results.diodeVolts);
    writeNumber("EditDiodeWatts", m_results.diodeWatts);
}
