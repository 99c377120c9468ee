#include "settings/PrefsWindow.h"

#include "settings/appproperties.h"

#include <QAbstractButton>

namespace {

const WindowDesign kDesign{.title = "Preferences", .width = 436, .height = 122};

const ControlSpec kControls[] = {
    pushButton("PushButton1", {255, 82, 80, 20}, "OK").defaultButton(),
    pushButton("PushButton2", {105, 82, 80, 20}, "Cancel").cancelButton(),
    checkBox("CheckBoxUpdateCheck", {25, 19, 345, 20}, "Check For Updates"),
};

} // namespace

PrefsWindow::PrefsWindow() : CalcWindow("PrefsWindow", kDesign)
{
    createControls(kControls);
    onAction("PushButton1", [this] { PushButton1_Action(); });
    onAction("PushButton2", [this] { PushButton2_Action(); });
}

void PrefsWindow::Event_Open()
{
    // The box shows the inverse of the stored setting: checked means updates are looked for.
    button("CheckBoxUpdateCheck")->setChecked(!App()->noUpdateCheck);
}

// OK: takes effect from the next start-up, once the preferences are written at quit.
void PrefsWindow::PushButton1_Action()
{
    App()->noUpdateCheck = !isChecked("CheckBoxUpdateCheck");
    close();
}

// Cancel.
void PrefsWindow::PushButton2_Action() { close(); }
