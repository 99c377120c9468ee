// "Transmission Line Loss Calculator": matched loss of a length of cable and the extra loss
// that an SWR adds, recomputed on every edit.
#pragma once

#include "platform/calcwindow.h"

class CoaxLossWindow : public CalcWindow {
    Q_OBJECT
public:
    CoaxLossWindow();

    void Event_Open() override;
    void CablePopup_Open();
    void CablePopup_Change(int row);
    void EditFreq_TextChange();
    void BandPopup_Change(int row);
    void LengthEdit_TextChange();
    void LengthPopup_Change(int row);
    void SWREdit_TextChange();
    void TheCloseButton_Action();

    void BandSetFreq(int bandRow);
    void UpdateAttenuation();

private:
    // Reads the length field in the unit of the given LengthPopup row.
    void readLength(int unitRow);

    qint64 cable = 0;    // row of the cable table
    double length = 100;  // feet
};
