// "Long Yagi Design": a long-boom Yagi from a wanted gain or boom length, the frequency, the
// kind of boom and three diameters, listed element by element when Calculate is pressed; the
// list prints (File > "Print...") and the design exports as a MININEC wire file (File > "Save
// MININEC File..."), both only while this window is in front.
#pragma once

#include "antennas/yagi/longyagi.h"
#include "platform/calcwindow.h"

class LongYagiWindow : public CalcWindow {
    Q_OBJECT
public:
    LongYagiWindow();

    void EditFreq_TextChange();
    void PopupInputType_Change(int row);
    void PopupUnits_Change(int row);
    void PushButtonCalc_Action();
    void Listbox1_Open();
    void Event_Open() override;
    bool _FilePrint_Action();
    bool _FileSaveMININECFile_Action();

    void SetMeasureUnits();
    double ConvertToWavelengths(double x);
    void DoCalc();
    void UpdateListBox();

    // The last complete design; all zero before the first.
    const LongYagiDesign& design() const { return m_design; }

    double F = 0;     // frequency, MHz, as last read from EditFreq
    double MM = 0;    // free-space wavelength at F, millimetres
    double INCH = 0;  // free-space wavelength at F, inches

private:
    void readFrequency();
    LengthUnit unit() const;

    LongYagiDesign m_design;
};
