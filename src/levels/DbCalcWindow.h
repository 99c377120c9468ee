// "dB Calculations": power ratio, voltage ratio and decibels, each edit converting the edited
// field into the two others.
#pragma once

#include "platform/calcwindow.h"

#include <optional>
#include <string_view>

struct DbRatio;

class DbCalcWindow : public CalcWindow {
    Q_OBJECT
public:
    DbCalcWindow();

    void Event_Open() override;
    void PushButton1_Action();
    // Run on every user edit of the field (not on text set from code), from its whole new text.
    void EditPower_TextEdited();
    void EditVoltage_TextEdited();
    void EditDb_TextEdited();

private:
    // Writes every field but the edited one; nothing for a ratio that has no level.
    void showRatio(const std::optional<DbRatio>& ratio, std::string_view editedField);
};
