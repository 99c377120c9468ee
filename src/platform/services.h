// The system services that windows use: modal messages, the three-button dialog, file and
// print dialogs, and handing URLs or documents to the desktop. Everything goes through one
// interface so that tests can install a recorder and never wait in a modal loop.
#pragma once

#include <QPageLayout>
#include <QString>
#include <QUrl>

#include <functional>

class QPrinter;
class QWidget;

// A message with up to three buttons; an empty caption hides that button.
struct ThreeButtonMessage {
    QString message;       // the bold first line
    QString explanation;   // the smaller text below it, shown as plain text
    QString actionCaption; // the default button
    QString cancelCaption;
    QString alternateCaption;
};

enum class DialogButton { Action, Cancel, Alternate };

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Modal message box with one text and an OK button.
    virtual void showMessage(const QString& text) = 0;
    virtual DialogButton askThreeButtons(const ThreeButtonMessage& message) = 0;
    // Save-file dialog; returns the chosen path, or an empty string when cancelled.
    virtual QString chooseSaveFile(const QString& caption, const QString& suggestedName) = 0;
    // Page setup dialog on a copy of `layout`; true and `layout` updated when confirmed.
    virtual bool editPageSetup(QPageLayout& layout) = 0;
    // Print dialog for `printer`; true when the user confirms printing.
    virtual bool confirmPrint(QPrinter& printer) = 0;
    // Hands a web page's URL to the desktop; false when that fails.
    virtual bool openUrl(const QUrl& url) = 0;
    // Hands a local document to the desktop's viewer and returns at once; `failed` is called
    // once, possibly later, when the desktop reports that it could not be opened.
    virtual void openDocument(const QString& path, std::function<void()> failed) = 0;
};

// The services in force: the desktop implementation unless a test installed another.
SystemServices& services();
// Installs `replacement` (not owned); nullptr restores the desktop implementation.
void installServices(SystemServices* replacement);
