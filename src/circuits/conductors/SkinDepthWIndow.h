// "Skin Depth Calculator": how deep RF current penetrates a conductor, in micrometres and
// microinches, from a frequency, a resistivity and a relative permeability. A click on a row
// of the metals list copies that metal's values into the fields and computes; otherwise the
// window computes on "Calculate" only.
#pragma once

#include "platform/calcwindow.h"

class SkinDepthWIndow : public CalcWindow {
    Q_OBJECT
public:
    SkinDepthWIndow();

    void Event_Open() override;
    void PushButton1_Action();
    bool Listbox1_SortColumn(int column);
    // The list goes on with the click afterwards, so the clicked row becomes the selected one.
    void Listbox1_CellClick(int row, int column);
};
