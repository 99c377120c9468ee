/*
 * Implements the system services with Qt's modal dialogs and desktop services, each dialog
 * parented to whichever window is active. services() hands out a test's replacement when one is
 * installed, and otherwise a desktop instance built on its first call. Every caller goes through
 * that one entry point, so a replacement takes effect from the next call.
 */
#include "platform/services.h"

#include "platform/documentopener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Null when no application window is active; the dialogs then open as top-level windows.
QWidget* dialogParent() { return QApplication::activeWindow(); }

class DesktopServices final : public SystemServices {
public:
    void showMessage(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, dialogParent());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    // Anything but a click on the action or alternate button comes back as Cancel, including a box
    // closed without a click.
    DialogButton askThreeButtons(const ThreeButtonMessage& m) override
    {
        QMessageBox box(dialogParent());
        box.setTextFormat(Qt::PlainText);
        box.setText(m.message);
        box.setInformativeText(m.explanation);
        QPushButton* action = box.addButton(m.actionCaption, QMessageBox::AcceptRole);
        QPushButton* cancel = m.cancelCaption.isEmpty() ? nullptr
                                                        : box.addButton(m.cancelCaption, QMessageBox::RejectRole);
        QPushButton* alternate = m.alternateCaption.isEmpty()
            ? nullptr
            : box.addButton(m.alternateCaption, QMessageBox::DestructiveRole);
        box.setDefaultButton(action);
        if (cancel)
            box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == action)
            return DialogButton::Action;
        if (alternate && box.clickedButton() == alternate)
            return DialogButton::Alternate;
        return DialogButton::Cancel;
    }

    QString chooseSaveFile(const QString& caption, const QString& suggestedName) override
    {
        return QFileDialog::getSaveFileName(dialogParent(), caption, suggestedName);
    }

    // The dialog edits a temporary printer, so a cancelled dialog leaves `layout` untouched.
    bool editPageSetup(QPageLayout& layout) override
    {
        QPrinter printer;
        printer.setPageLayout(layout);
        QPageSetupDialog dialog(&printer, dialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        layout = printer.pageLayout();
        return true;
    }

    // The dialog writes the user's choices into `printer` itself.
    bool confirmPrint(QPrinter& printer) override
    {
        QPrintDialog dialog(&printer, dialogParent());
        return dialog.exec() == QDialog::Accepted;
    }

    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    void openDocument(const QString& path, std::function<void()> failed) override
    {
        startDocumentOpener(path, std::move(failed));
    }
};

// Not owned; installServices sets and clears it, and services() prefers it over the desktop
// implementation.
SystemServices* installed = nullptr;

} // namespace

SystemServices& services()
{
    static DesktopServices desktop;
    return installed ? *installed : desktop;
}

void installServices(SystemServices* replacement) { installed = replacement; }
