/*
 * Builds the colour-code window and keeps two band arrays that the update methods recompute and
 * the four canvases only read. Changing the value or tolerance pop-up of the upper half refills
 * Band4Colors from the E24 table. Editing the typed value or changing the precision tolerance
 * refills Band5Colors and the scaled-value line. Each update ends by asking both canvases of its
 * half to repaint. Opening the window fills the value pop-up and selects the starting rows; both
 * arrays start with no bands, so no body is drawn until an update finds a value.
 */
#include "circuits/resistors/ResistorColor.h"

#include "arithmetic/numtext.h"
#include "circuits/resistors/colourbands.h"
#include "circuits/resistors/colourcode.h"
#include "platform/drawncontrols.h"

#include <QComboBox>

namespace {

const WindowDesign kDesign{.title = "Resistor Calculator", .width = 480, .height = 350};

// PopupMenu1 starts empty; InitPopup fills it with E24 rows when the window opens.
const ControlSpec kControls[] = {
    popupMenu("PopupMenu1", {20, 39, 97, 20}),
    canvas("Canvas1", {206, 40, 200, 40}),
    label("StaticText1", {129, 40, 46, 20}, "ohms"),
    label("StaticText2", {20, 110, 428, 20}, "Untitled"),
    popupMenu("PopupMenu2", {20, 72, 97, 20}, "2%\n5%\n10%").selected(0),
    label("StaticText3", {129, 72, 65, 20}, "tolerance"),
    label("StaticText4", {20, 8, 147, 20}, "4 Band Code"),
    label("StaticText5", {20, 175, 100, 20}, "5 Band Code"),
    separator("Separator1", {20, 159, 440, 4}),
    popupMenu("PopupMenu3", {20, 241, 97, 20}, "0.05%\n0.1%\n0.25%\n0.5%\n1%\n2%\n5%\n10%").selected(0),
    label("StaticText6", {139, 241, 65, 20}, "tolerance"),
    canvas("Canvas2", {206, 205, 200, 40}),
    textField("EditField1", {20, 207, 80, 22}, "1000"),
    canvas("Canvas3", {206, 80, 200, 80}),
    canvas("Canvas4", {206, 245, 200, 80}),
};

// Rows selected at opening: 1K, "10%" and "2%".
constexpr int kOneKilohmRow = 72;
constexpr int kTenPercentRow = 2;
constexpr int kTwoPercentRow = 5;

// Band and names-column positions from the body's left edge. The last names column of the
// 5-band drawing starts one pixel left of its band.
constexpr int kFourBandOffsets[] = {15, 30, 45, 75};
constexpr int kFiveBandOffsets[] = {15, 30, 45, 60, 85};
constexpr int kFiveBandNameColumns[] = {15, 30, 45, 60, 84};

// Typed values below this draw nothing and leave the scaled-value line as it was.
constexpr double kSmallestTypedOhms = 0.01;

} // namespace

ResistorColor::ResistorColor() : CalcWindow("ResistorColor", kDesign)
{
    // Filled before any control exists, so a paint that comes before the first update finds
    // kNoBand and draws nothing.
    Band4Colors.fill(colourcode::kNoBand);
    Band5Colors.fill(colourcode::kNoBand);
    createControls(kControls);
    onChange("PopupMenu1", [this](int) { PopupMenu1_Change(); });
    onPaint("Canvas1", [this](FigureSink& sink) { Canvas1_Paint(sink); });
    onChange("PopupMenu2", [this](int) { PopupMenu2_Change(); });
    onChange("PopupMenu3", [this](int) { PopupMenu3_Change(); });
    onPaint("Canvas2", [this](FigureSink& sink) { Canvas2_Paint(sink); });
    onTextChange("EditField1", [this] { EditField1_TextChange(); });
    onPaint("Canvas3", [this](FigureSink& sink) { Canvas3_Paint(sink); });
    onPaint("Canvas4", [this](FigureSink& sink) { Canvas4_Paint(sink); });
}

void ResistorColor::Event_Open() { InitPopup(); }

void ResistorColor::InitPopup()
{
    // Every E24 value but the last, 10 Mohm: 1 to 9.1M.
    static const QStringList rows = [] {
        QStringList texts;
        for (int i = 0; i < colourcode::kE24ValueCount - 1; ++i)
            texts << colourcode::e24RowText(colourcode::e24Values()[i]);
        return texts;
    }();
    fillPopup(popup("PopupMenu1"), rows);
    popup("PopupMenu1")->setCurrentIndex(kOneKilohmRow);
    popup("PopupMenu2")->setCurrentIndex(kTenPercentRow);
    popup("PopupMenu3")->setCurrentIndex(kTwoPercentRow);
}

void ResistorColor::PopupMenu1_Change() { UpdateFourBands(); }
void ResistorColor::PopupMenu2_Change() { UpdateFourBands(); }
void ResistorColor::PopupMenu3_Change() { UpdateFiveBands(); }
void ResistorColor::EditField1_TextChange() { UpdateFiveBands(); }

void ResistorColor::UpdateFourBands()
{
    // Cleared first, so a row outside the table or a value that scaleToDigits rejects leaves no
    // bands rather than the previous ones.
    Band4Colors.fill(colourcode::kNoBand);
    const int row = popup("PopupMenu1")->currentIndex();
    // currentIndex is -1 when no row is selected; the upper bound is the full table length.
    if (row >= 0 && row < colourcode::kE24ValueCount)
        if (const auto value = colourcode::scaleToDigits(colourcode::e24Values()[row], 2))
            colourcode::fillBandCodes(Band4Colors, *value,
                                      colourcode::fourBandTolerance(popup("PopupMenu2")->currentIndex()));
    canvas("Canvas1")->update();
    canvas("Canvas3")->update();
}

void ResistorColor::UpdateFiveBands()
{
    Band5Colors.fill(colourcode::kNoBand);
    const double ohms = number("EditField1");
    // The scaled value is used only when both conditions hold; otherwise no bands are filled and
    // StaticText2 keeps its last text.
    if (const auto value = colourcode::scaleToDigits(ohms, 3); value && ohms >= kSmallestTypedOhms) {
        // The scaled digits and the exponent, separated by a space.
        write("StaticText2",
              numtext::numberToText(value->scaled) + u' ' + numtext::integerToText(value->exponent));
        colourcode::fillBandCodes(Band5Colors, *value,
                                  colourcode::fiveBandTolerance(popup("PopupMenu3")->currentIndex()));
    }
    // Both canvases repaint in every case, so a cleared array is drawn as well as a filled one.
    canvas("Canvas2")->update();
    canvas("Canvas4")->update();
}

// Canvases 1 and 2 draw the bodies, and 3 and 4 draw the names beneath them; each pair reads the
// same band array with its own offsets.
void ResistorColor::Canvas1_Paint(FigureSink& sink) const { drawResistor(sink, Band4Colors, kFourBandOffsets); }
void ResistorColor::Canvas2_Paint(FigureSink& sink) const { drawResistor(sink, Band5Colors, kFiveBandOffsets); }
void ResistorColor::Canvas3_Paint(FigureSink& sink) const { drawBandNames(sink, Band4Colors, kFourBandOffsets); }
void ResistorColor::Canvas4_Paint(FigureSink& sink) const { drawBandNames(sink, Band5Colors, kFiveBandNameColumns); }
