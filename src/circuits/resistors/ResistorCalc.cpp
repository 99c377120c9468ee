/*
 * Builds a four-tab window of resistor tools from a control table computed at compile time, then
 * routes its events to the handlers. The Values tab lists one series, and valueRows caches each
 * listing by series and value style. The three search tabs share search(), which is driven by a
 * ResistorSearchPage. That page names the tab's field, toggle strip and list, the function that
 * offers candidates into the shared matches table and, for pairs, how two values combine. Each
 * Calc press empties matches first, and every listing needs the series the application object
 * loaded.
 */
#include "circuits/resistors/ResistorCalc.h"

#include "platform/listbox.h"
#include "platform/waitcursor.h"
#include "settings/appproperties.h"

#include <QAbstractButton>
#include <QComboBox>
#include <stdexcept>

namespace {

const WindowDesign kDesign{.title = "Resistor Calculations", .width = 600, .height = 400, .resizable = true};

// These are the tab indexes in the order of the panel's captions: Values, Nearest, Series,
// Parallel.
constexpr int kValuesPage = 0, kNearestPage = 1, kSeriesPage = 2, kParallelPage = 3;
// This must equal the number of add calls. The Values tab contributes 10 (the panel, 6 toggles, a
// list, a label and a pop-up), and each search tab contributes 9 (a field, a button, 6 toggles and
// a list), so 10 + 3 × 9 = 37.
constexpr int kControlCount = 37;

constexpr ControlSpec onPage(ControlSpec spec, int page) { return spec.onPage("TabPanel1", page); }

// The window's controls in creation order. Each page has a strip of six toggles, member i for
// series i, 40 wide at a pitch of 39, "E6" pressed; the three search pages are alike.
constexpr std::array<ControlSpec, kControlCount> kControls = [] {
    std::array<ControlSpec, kControlCount> table{};
    std::size_t next = 0;
    const auto add = [&](ControlSpec spec) { table[next++] = spec; };
    const auto addToggles = [&](const char* arrayName, int page) {
        constexpr const char* kCaptions[] = {"E6", "E12", "E24", "E48", "E96", "E192"};
        for (int member = 0; member < 6; ++member) {
            const ControlSpec toggle = bevelButton(arrayName, {296 + 39 * member, 60, 40, 22}, kCaptions[member])
                                           .toggle()
                                           .member(member);
            add(onPage(member == 0 ? toggle.checked() : toggle, page));
        }
    };
    const auto addSearchPage = [&](int page, const char* field, const char* calc, const char* toggles,
                                   const char* list, int columns) {
        add(onPage(textField(field, {46, 60, 100, 22}, "1000"), page));
        add(onPage(pushButton(calc, {161, 60, 65, 20}, "Calc"), page));
        addToggles(toggles, page);
        add(onPage(listBox(list, {46, 94, 485, 260}, columns), page));
    };
    add(tabPanel("TabPanel1", {30, 20, 540, 360}, "Values\nNearest\nSeries\nParallel"));
    addToggles("ValuesSeries", kValuesPage);
    add(onPage(listBox("ValuesListBox", {46, 94, 485, 260}, 1), kValuesPage));
    add(onPage(label("StaticText1", {46, 60, 64, 20}, "Format:").hidden(), kValuesPage));
    add(onPage(popupMenu("PopupMenuFormat", {132, 60, 132, 20}, "American\nEuropean").selected(0).hidden(), kValuesPage));
    addSearchPage(kNearestPage, "EditFieldValue", "PushButton1", "NearestSeries", "NearestListbox", 2);
    addSearchPage(kSeriesPage, "EditFieldSeriesValue", "PushButton2", "SeriesSeries", "SeriesListbox", 4);
    addSearchPage(kParallelPage, "EditFieldParallelValue", "PushButton3", "ParallelSeries", "ParallelListbox", 4);
    // The lambda runs in constant evaluation, so reaching the throw is a compile error; a table
    // overrun is also rejected there, because the write past the end is not a constant expression.
    if (next != table.size())
        throw "the control count is wrong";  // stops the compilation
    return table;
}();

using Offers = void (*)(BestMatchTable&, const ResistorClass&, const SeriesChoice&, double wantedOhms);

} // namespace

// What a search reads and fills, how it offers its candidates, and how a pair combines (none
// for single values).
struct ResistorSearchPage {
    const char* field;
    const char* toggles;
    const char* list;
    Offers offers;
    // This is null for the nearest search, whose rows have only the error and R columns; search()
    // tests it before adding R2 and the combined value.
    double (*combined)(double r1, double r2);
};

namespace {

// The names must match the ones each page was given by addSearchPage in kControls.
const ResistorSearchPage kNearestSearch{"EditFieldValue", "NearestSeries", "NearestListbox", offerNearestValues,
                                        nullptr};
const ResistorSearchPage kSeriesSearch{"EditFieldSeriesValue", "SeriesSeries", "SeriesListbox", offerSeriesPairs,
                                       seriesOhms};
const ResistorSearchPage kParallelSearch{"EditFieldParallelValue", "ParallelSeries", "ParallelListbox",
                                         offerParallelPairs, parallelOhms};

// Headings go to columns 0, 1, 2 and so on, in the order given.
void setHeadings(ListBox* list, std::initializer_list<const char*> headings)
{
    int column = 0;
    for (const char* heading : headings)
        list->setHeading(column++, QString::fromLatin1(heading));
}

} // namespace

ResistorCalc::ResistorCalc() : CalcWindow("ResistorCalc", kDesign)
{
    createControls(kControls);
    onOpen("NearestListbox", [this] { NearestListbox_Open(); });
    onOpen("SeriesListbox", [this] { SeriesListbox_Open(); });
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onArrayAction("ValuesSeries", [this](int index) { ValuesSeries_Action(index); });
    onOpen("ValuesListBox", [this] { ValuesListBox_Open(); });
    onAction("PushButton2", [this] { PushButton2_Action(); });
    onOpen("PopupMenuFormat", [this] { PopupMenuFormat_Open(); });
    onOpen("ParallelListbox", [this] { ParallelListbox_Open(); });
    onAction("PushButton3", [this] { PushButton3_Action(); });
}

// The first listing uses the table's initial state: E6 pressed and format row 0.
void ResistorCalc::Event_Open() { BuildValuesList(); }

void ResistorCalc::NearestListbox_Open() { setHeadings(listBox("NearestListbox"), {"% Error", "R"}); }
void ResistorCalc::SeriesListbox_Open() { setHeadings(listBox("SeriesListbox"), {"% Error", "R1", "R2", "Rseries"}); }
void ResistorCalc::ValuesListBox_Open() { setHeadings(listBox("ValuesListBox"), {"Value"}); }
// The parallel list's last column holds the parallel value under the same heading.
void ResistorCalc::ParallelListbox_Open() { setHeadings(listBox("ParallelListbox"), {"% Error", "R1", "R2", "Rseries"}); }
// Resets the hidden format pop-up to row 0, which valueStyle() then reports for every listing and
// search.
void ResistorCalc::PopupMenuFormat_Open() { popup("PopupMenuFormat")->setCurrentIndex(0); }

void ResistorCalc::ValuesSeries_Action(int index)
{
    // The toggle has flipped already: one that came on becomes the only one on; the one that
    // went off leaves none on.
    if (isChecked("ValuesSeries", index)) {
        // Clearing every toggle and then checking the clicked one leaves exactly one on. With E6
        // on, a click on E24 leaves only E24 on.
        for (qint64 s = 0; s < ResistorClass::kSeriesCount; ++s)
            button("ValuesSeries", int(s))->setChecked(false);
        button("ValuesSeries", index)->setChecked(true);
    }
    // The list is rebuilt on every click, including one that leaves no toggle on, which empties
    // it.
    BuildValuesList();
}

void ResistorCalc::PushButton1_Action()
{
    // Empties the table that all three search tabs share, so no match from an earlier search, on
    // any tab, is listed again.
    ClearArray();
    BuildNearestList();
}

void ResistorCalc::PushButton2_Action()
{
    ClearArray();
    BuildSeriesList();
}

void ResistorCalc::PushButton3_Action()
{
    ClearArray();
    BuildParallelList();
}

void ResistorCalc::BuildValuesList()
{
    WaitCursor busy;
    ListBox* list = listBox("ValuesListBox");
    list->deleteAllRows();
    // The highest pressed toggle, should several be pressed.
    qint64 chosen = -1;
    for (qint64 s = 0; s < ResistorClass::kSeriesCount; ++s)
        if (isChecked("ValuesSeries", int(s)))
            chosen = s;
    if (chosen < 0)
        return;
    // The series never change while the program runs: each listing is written once.
    QList<QStringList>& rows = valueRows[{chosen, valueStyle()}];
    if (rows.isEmpty())
        for (const QString& value : seriesListing(resistorData(), chosen, valueStyle()))
            rows.append(QStringList{value});
    list->addRows(rows);
}

void ResistorCalc::ClearArray() { matches.clear(); }

void ResistorCalc::BuildNearestList() { search(kNearestSearch); }
void ResistorCalc::BuildSeriesList() { search(kSeriesSearch); }
void ResistorCalc::BuildParallelList() { search(kParallelSearch); }

const ResistorClass& ResistorCalc::resistorData() const
{
    const MyAppProperties* app = App();
    // The application object and its loaded series are both required. If either is missing,
    // std::logic_error propagates to the caller of the listing or search.
    if (!app || !app->resistorData)
        throw std::logic_error("ResistorCalc: no resistor series; the application's Open event loads them");
    return *app->resistorData;
}

SeriesChoice ResistorCalc::chosenSeries(const char* toggles) const
{
    SeriesChoice chosen{};
    // There is one flag per series in toggle order, so any combination of pressed toggles is
    // searched; with none pressed, every flag is false.
    for (qint64 s = 0; s < ResistorClass::kSeriesCount; ++s)
        chosen[s] = isChecked(toggles, int(s));
    return chosen;
}

// The combo box's current index; QComboBox reports -1 when it has no current item.
qint64 ResistorCalc::valueStyle() const { return popup("PopupMenuFormat")->currentIndex(); }

void ResistorCalc::search(const ResistorSearchPage& page)
{
    listBox(page.list)->deleteAllRows();
    // A value that isWantedValue rejects leaves this tab's list empty, and matches stays as the
    // Calc handler cleared it.
    const double wanted = ResistorClass::ResistorValueFromText(text(page.field));
    if (!isWantedValue(wanted))
        return;
    WaitCursor busy;
    // offers fills the shared table, whose rows() come back best first.
    page.offers(matches, resistorData(), chosenSeries(page.toggles), wanted);
    const qint64 style = valueStyle();
    QList<QStringList> rows;
    for (const Match& match : matches.rows()) {
        // Cells follow the headings: error, then R. A pair row adds R2 and then combined(R1, R2),
        // all as text in one style.
        QStringList cells{errorText(match.signedError), ResistorClass::ResistorValueToText(match.first, style)};
        if (page.combined)
            cells << ResistorClass::ResistorValueToText(match.second, style)
                  << ResistorClass::ResistorValueToText(page.combined(match.first, match.second), style);
        rows.append(cells);
    }
    listBox(page.list)->addRows(rows);
}
