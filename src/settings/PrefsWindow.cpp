#include "settings/PrefsWindow.h"

#include "settings/appproperties.h"

#include <QAbstractButton>

namespace {

const WindowDesign kDesign{.title = "Preferences", .width = 436, .height = 122};

const ControlSpec kControls[] = {
    {ControlKind::PushButton, "PushButton1", 255, 82, 80, 20, "OK", DefaultButton},
    {ControlKind::PushButton, "PushButton2", 105, 82, 80, 20, "Cancel", CancelButton},
    {ControlKind::CheckBox, "CheckBoxUpdateCheck", 25, 19, 345, 20, "Check For Updates"},
};

} // namespace

PrefsWindow::PrefsWindow() : CalcWindow("PrefsWindow", kDesign)
{
    createControls(kControls);
    onAction(QStringLiteral("PushButton1"), [this] { PushButton1_Action(); });
    onAction(QStringLiteral("PushButton2"), [this] { PushButton2_Action(); });
}

void PrefsWindow::Event_Open()
{
    // The box shows the inverse of the stored setting: checked means updates are looked for.
    button(QStringLiteral("CheckBoxUpdateCheck"))->setChecked(!App()->noUpdateCheck);
}

// OK: takes effect from the next start-up, once the preferences are written at quit.
void PrefsWindow::PushButton1_Action()
{
    App()->noUpdateCheck = !button(QStringLiteral("CheckBoxUpdateCheck"))->isChecked();
    close();
}

// Cancel.
void PrefsWindow::PushButton2_Action() { close(); }
