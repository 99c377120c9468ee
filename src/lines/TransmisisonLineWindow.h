// "Transmission Line Calculator": matched and SWR loss, power budget, electrical length and
// the impedance at both ends of a cable, recomputed on every edit.
#pragma once

#include "platform/calcwindow.h"

class TransmisisonLineWindow : public CalcWindow {
    Q_OBJECT
public:
    TransmisisonLineWindow();

    void Event_Open() override;
    void CablePopup_Open();
    void CablePopup_Change(int row);
    void ImpedanceText_TextChange();
    void EditVF_TextChange();
    void EditFreq_TextChange();
    void LengthEdit_TextChange();
    void EditResistance_TextChange();
    void EditImpedance_TextChange();
    void SWREdit_TextChange();
    void EditWatts_TextChange();
    void BandPopup_Change(int row);
    void LengthPopup_Change();
    void RadioButtonLoad_Action();
    void RadioButtonInput_Action();
    void PushButton1_Action();

    void BandSetFreq(int bandRow);
    // The full recompute: losses, electrical length, then the impedance table and load SWR.
    void UpdateAttenuation();
    void ComputeImpedanceTransformer(double radians);
    // The SWR loss, total loss and power lines for the matched loss of the whole line.
    void CalcSWRLoss(double matchedLossDb);

private:
    qint64 cable = 0;        // row of the cable table
    double length = 0;       // feet
    double cableloss = 0;    // matched loss of the whole line, dB, from the last recompute
    double matchedLoss = 0;  // the same, as the impedance transform reads it
};
