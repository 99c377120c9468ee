// "Toroid Calculator": for a core type, a core size and a wanted inductance, one row per core
// material that the core files list for that size (AL, turns to wind, inductance those whole
// turns reach, frequency range), and the core's outer diameter. Rebuilt on every change.
#pragma once

#include "circuits/inductors/toroid.h"
#include "platform/calcwindow.h"

#include <QStringList>

class ToroidCalcWindow : public CalcWindow {
    Q_OBJECT
public:
    ToroidCalcWindow();

    void PopupMenuCore_Change();
    void PopupMenuType_Change(int row);
    void TextFieldInductance_TextChange();
    void Event_Open() override;
    void UpdateIronPowder();
    void DoCalc(const QString& material, double al, double diameterMm, const QString& frequencyRange);
    void UpdateFerrite();

    // The material entries; the text before the first blank is the key that core lines name.
    QStringList ferriteMaterials;
    QStringList ironPowderMaterials;

private:
    void refreshTable();
    void rebuildTable(const std::vector<CoreLine>& coreLines, const QStringList& materials);
};
