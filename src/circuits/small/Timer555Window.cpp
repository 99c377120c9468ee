/*
 * Computes the periods and frequency of a 555 astable oscillator from R1, R2 and C. The inputs use
 * the fixed units in the labels: kilohms and microfarads. Calculate reads the three fields, checks
 * them, may show accuracy warnings, calls astable555 and writes the results. If the result is not
 * finite, nothing is written.
 */
#include "circuits/small/Timer555Window.h"

#include "circuits/small/timer555.h"
#include "platform/services.h"

namespace {

const WindowDesign kDesign{.title = "555 Timer Oscillator Calculator", .width = 374, .height = 246};

const ControlSpec kControls[] = {
    label("StaticText1", {20, 14, 100, 20}, "Resistor R1:"),
    label("StaticText2", {20, 46, 100, 20}, "Resistor R2:"),
    label("StaticText3", {20, 78, 100, 20}, "Capacitor:"),
    pushButton("PushButton1", {20, 110, 91, 20}, "Calculate"),
    label("StaticText4", {20, 142, 100, 20}, "Frequency:"),
    label("StaticText5", {20, 174, 106, 20}, "Positive Period:"),
    label("StaticText6", {20, 206, 106, 20}, "Negative Period:"),
    textField("EditFieldR1", {168, 13, 80, 22}, "220"),
    textField("EditFieldR2", {168, 45, 80, 22}, "22"),
    textField("EditFieldC", {168, 76, 80, 22}, "0.047"),
    textField("EditFieldFreq", {168, 141, 80, 22}),
    textField("EditFieldPos", {168, 173, 80, 22}),
    textField("EditFieldNeg", {168, 205, 80, 22}),
    label("StaticText7", {260, 14, 75, 20}, "k Ohm"),
    label("StaticText8", {260, 46, 75, 20}, "k Ohm"),
    label("StaticText9", {260, 76, 75, 20}, "uF"),
    label("StaticText10", {260, 142, 75, 20}, "kHz"),
    label("StaticText11", {260, 174, 94, 20}, "milliseconds"),
    label("StaticText12", {260, 206, 94, 20}, "milliseconds"),
};

} // namespace

Timer555Window::Timer555Window() : CalcWindow("Timer555Window", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
}

// Every message of a press is shown before any result is written. The accuracy warnings let
// the calculation go on; a value that would give negative or infinite times stops it.
void Timer555Window::PushButton1_Action()
{
    const double r1 = number("EditFieldR1");
    const double r2 = number("EditFieldR2");
    const double c = number("EditFieldC");
    // R1 may be zero; only a negative value stops the press, whereas R2 and C must be above zero.
    if (r1 < 0) {
        services().showMessage(QStringLiteral("R1 should not be negative"));
        return;
    }
    // This is a warning only: with R1 = 0.5, the message is shown and the calculation continues.
    if (r1 < kTimer555AccurateR1Kohm)
        services().showMessage(QStringLiteral("R1 should be larger than 1K for accurate results"));
    if (r2 <= 0) {
        services().showMessage(QStringLiteral("R2 should be positive"));
        return;
    }
    if (c <= 0) {
        services().showMessage(QStringLiteral("C should be positive"));
        return;
    }
    if (c < kTimer555AccurateCMicrofarad)
        services().showMessage(QStringLiteral("C should be larger than 0.0005 uF for accurate results"));

    // The inputs go in the labels' units, kilohms and microfarads, and the results come back in
    // milliseconds and kilohertz to match the output labels.
    const Astable555 timing = astable555(r1, r2, c);
    // Stopping here leaves the previous results in the fields.
    if (!isFinite(timing)) {
        services().showMessage(QStringLiteral("The results are too large to show"));
        return;
    }
    writeNumber("EditFieldPos", timing.highMs);
    writeNumber("EditFieldNeg", timing.lowMs);
    writeNumber("EditFieldFreq", timing.frequencyKhz);
}
