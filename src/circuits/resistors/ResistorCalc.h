// "Resistor Calculations": four tools over the preferred-value series on the tabs of one
// panel. "Values" lists one series over seven decades and relists it on every click of its
// series toggles, which act as one choice; "Nearest", "Series" and "Parallel" search the
// series whose toggles are pressed for the single values, series pairs and parallel pairs
// nearest a wanted resistance when their "Calc" button is pressed, and list the 50 best.
#pragma once

#include "circuits/resistors/resistorsearch.h"
#include "platform/calcwindow.h"

#include <map>
#include <utility>

struct ResistorSearchPage;

class ResistorCalc : public CalcWindow {
    Q_OBJECT
public:
    ResistorCalc();

    void Event_Open() override;
    void NearestListbox_Open();
    void SeriesListbox_Open();
    void ValuesListBox_Open();
    void ParallelListbox_Open();
    void PopupMenuFormat_Open();
    void ValuesSeries_Action(int index);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();

    void BuildValuesList();
    void ClearArray();
    void BuildNearestList();
    void BuildSeriesList();
    void BuildParallelList();

    // The best matches of the last search, best first.
    const BestMatchTable& bestMatches() const { return matches; }

private:
    // The series the application loaded at start-up.
    const ResistorClass& resistorData() const;
    SeriesChoice chosenSeries(const char* toggles) const;
    // The style of every value text: the row of the hidden format pop-up.
    qint64 valueStyle() const;
    // Empties the page's list; for a wanted value above 0, searches and lists the kept rows.
    void search(const ResistorSearchPage& page);

    BestMatchTable matches;
    std::map<std::pair<qint64, qint64>, QList<QStringList>> valueRows;  // by series and style
};
