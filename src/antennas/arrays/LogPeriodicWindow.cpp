/*
 * Implements the log-periodic designer window, built from one control table spread over two tab
 * pages. Calculate gathers seven numbers and the unit choice into a LogPeriodicInputs, and
 * logPeriodicAccepts and designLogPeriodic decide whether a design exists. The window then writes
 * either the summary labels, element list and feeder values from logPeriodicTexts, or dashes. The
 * unit popup only relabels the two diameter units and does not recompute, so the new units take
 * effect at the next Calculate. The Gain Graph page holds a fixed picture, set at construction and
 * repainted when that page is selected.
 */
#include "antennas/arrays/LogPeriodicWindow.h"

#include "antennas/arrays/logperiodic.h"
#include "platform/drawncontrols.h"
#include "platform/listbox.h"
#include "platform/resources.h"

#include <QComboBox>

namespace {

const WindowDesign kDesign{.title = "Log Periodic Antenna", .width = 640, .height = 434};

constexpr int kDesignPage = 0, kGainGraphPage = 1;
constexpr int kMetricRow = 0, kEnglishRow = 1;

// Puts a control on the Design page. Every entry below goes through this except the tab panel
// itself and the picture well, which sits on the graph page.
constexpr ControlSpec onDesign(ControlSpec spec) { return spec.onPage("TabPanel1", kDesignPage); }

const ControlSpec kControls[] = {
    tabPanel("TabPanel1", {0, 0, 640, 434}, "Design\nGain Graph"),
    onDesign(label("StaticText1", {5, 60, 100, 20}, "Low Frequency:")),
    onDesign(label("StaticText2", {5, 90, 100, 20}, "High Frequency:")),
    onDesign(textField("LowFreqField", {110, 60, 80, 22}, "30")),
    onDesign(textField("HighFreqField", {110, 90, 80, 22}, "50")),
    onDesign(label("StaticText3", {5, 120, 73, 20}, "Sigma:")),
    onDesign(label("StaticText4", {5, 150, 73, 20}, "Tau:")),
    onDesign(textField("SigmaField", {110, 119, 80, 22}, "0.15")),
    onDesign(textField("TauField", {110, 149, 80, 22}, "0.82")),
    imageWell("ImageWell1", {220, 33, 410, 337}).onPage("TabPanel1", kGainGraphPage),
    onDesign(label("StaticText5", {230, 60, 78, 20}, "Bandwidth:")),
    onDesign(label("BandwidthText", {320, 60, 80, 20}, "-")),
    onDesign(label("StaticText7", {195, 61, 32, 19}, "MHz")),
    onDesign(label("StaticText8", {195, 91, 32, 19}, "MHz")),
    onDesign(label("StaticText6", {230, 90, 87, 20}, "Elements:")),
    onDesign(label("NumElementsText", {320, 90, 100, 20}, "-")),
    onDesign(pushButton("CalcButton", {525, 150, 100, 20}, "Calculate")),
    onDesign(label("StaticText10", {230, 120, 87, 20}, "Boom Length:")),
    onDesign(label("BoomLengthText", {320, 120, 170, 20}, "-")),
    onDesign(listBox("ListBox1", {0, 211, 634, 205}, 3, "Length\nDiameter\nSpacing")),
    onDesign(label("StaticText11", {395, 60, 52, 20}, "Zo:")),
    onDesign(label("StaticText12", {5, 180, 100, 20}, "Resistance:")),
    onDesign(textField("InputResistanceField", {110, 180, 80, 22}, "300")),
    onDesign(label("ZoText", {500, 60, 73, 20}, "-")),
    onDesign(label("StaticText13", {230, 180, 86, 20}, "Shortest Dia:")),
    onDesign(textField("ShortDiaField", {320, 180, 80, 22}, "10")),
    onDesign(popupMenu("MetricPopup", {525, 182, 95, 20}, "Metric\nEnglish").selected(kMetricRow)),
    onDesign(label("StaticText9", {230, 150, 73, 20}, "Feeder Dia:")),
    onDesign(textField("FeederDiaField", {320, 150, 80, 22}, "0.125")),
    onDesign(label("StaticText14", {395, 90, 100, 20}, "Feeder Spacing:")),
    onDesign(label("FeederSpacingText", {500, 90, 110, 20}, "-")),
    onDesign(label("FeederUnitText", {410, 150, 41, 19}, "inch")),
    onDesign(label("ShortestUnitText", {410, 180, 41, 19}, "inch")),
    onDesign(label("StaticText16", {579, 60, 31, 19}, "ohm")),
};

// Keyboard focus order on the "Design" tab.
const char* const kFocusOrder[] = {"LowFreqField", "HighFreqField", "SigmaField", "TauField", "InputResistanceField",
                                   "FeederDiaField", "CalcButton", "ListBox1", "ShortDiaField", "MetricPopup"};

// In the order a refused design writes them.
const char* const kResultLabels[] = {"BandwidthText", "FeederSpacingText", "NumElementsText", "BoomLengthText",
                                     "ZoText"};

} // namespace

LogPeriodicWindow::LogPeriodicWindow() : CalcWindow("LogPeriodicWindow", kDesign)
{
    createControls(kControls);
    imageWell("ImageWell1")->setPicture(LogPic());
    // Links each neighbouring pair of names, starting at 1 so that i - 1 is valid. The ten names
    // give nine links, from LowFreqField through to MetricPopup.
    for (std::size_t i = 1; i < std::size(kFocusOrder); ++i)
        setTabOrder(control(kFocusOrder[i - 1]), control(kFocusOrder[i]));
    onOpen("TabPanel1", [this] { TabPanel1_Open(); });
    onChange("TabPanel1", [this](int page) { TabPanel1_Change(page); });
    onAction("CalcButton", [this] { CalcButton_Action(); });
    onChange("MetricPopup", [this](int row) { MetricPopup_Change(row); });
}

// The popup is built on the Metric row while both unit labels read inch; switching to English when
// the panel opens brings the popup and the labels into agreement.
void LogPeriodicWindow::TabPanel1_Open() { popup("MetricPopup")->setCurrentIndex(kEnglishRow); }

void LogPeriodicWindow::TabPanel1_Change(int page)
{
    // Only the graph page needs the repaint; selecting Design again does nothing here.
    if (page == kGainGraphPage)
        imageWell("ImageWell1")->update();
}

void LogPeriodicWindow::MetricPopup_Change(int row)
{
    // Any row other than kMetricRow is treated as English.
    const QString unit = row == kMetricRow ? QStringLiteral("mm") : QStringLiteral("inch");
    write("ShortestUnitText", unit);
    write("FeederUnitText", unit);
}

void LogPeriodicWindow::CalcButton_Action()
{
    const LogPeriodicInputs inputs{
        .lowMhz = number("LowFreqField"),
        .highMhz = number("HighFreqField"),
        .sigma = number("SigmaField"),
        .tau = number("TauField"),
        .feedOhms = number("InputResistanceField"),
        .shortestDiameter = number("ShortDiaField"),
        .feederDiameter = number("FeederDiaField"),
        .units = popup("MetricPopup")->currentIndex() == kMetricRow ? LogPeriodicUnits::Metric
                                                                    : LogPeriodicUnits::English,
    };
    // A refused input, or an element count outside the table, leaves the list as it was.
    const std::optional<LogPeriodicDesign> design =
        logPeriodicAccepts(inputs) ? designLogPeriodic(inputs) : std::nullopt;
    // On a refusal the five summary labels become dashes, and the method returns before touching
    // the list or the feeder values.
    if (!design) {
        for (const char* name : kResultLabels)
            write(name, QStringLiteral("-"));
        return;
    }
    const LogPeriodicTexts texts = logPeriodicTexts(*design, inputs.units);
    // Bandwidth and feeder impedance go through writeNumber with a dash as its fallback text. The
    // element count, boom and feeder spacing are written as the strings logPeriodicTexts produced.
    writeNumber("BandwidthText", texts.bandwidth, QStringLiteral("-"));
    write("NumElementsText", texts.elementCount);
    write("BoomLengthText", texts.boom);
    ListBox* list = listBox("ListBox1");
    // The old rows are deleted before the new ones are added in a single addRows call, so rows
    // from a longer earlier design cannot remain. Each row is length, diameter and spacing,
    // matching the three column headings given to ListBox1.
    list->deleteAllRows();
    QList<QStringList> rows;
    rows.reserve(qsizetype(texts.rows.size()));
    for (const LogPeriodicRowTexts& row : texts.rows)
        rows.append({row.length, row.diameter, row.spacing});
    list->addRows(rows);
    writeNumber("ZoText", texts.feederOhms, QStringLiteral("-"));
    write("FeederSpacingText", texts.feederSpacing);
}
