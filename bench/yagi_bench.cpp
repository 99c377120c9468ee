// Timed cases of the Yagi designers: the longest long Yagi design with its result list, and the
// print-out of that design to a PDF file.
#include "antennas/yagi/LongYagiWindow.h"
#include "benchcase.h"
#include "platform/services.h"
#include "platform/windowregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// The open long Yagi window, set up once for the longest boom it accepts: 39 wavelengths (less a
// hair) at the frequency whose wavelength is 1000 mm, which takes all 100 directors.
LongYagiWindow* longestDesignWindow()
{
    const QString className = QString::fromLatin1(LongYagiWindow::staticMetaObject.className());
    if (CalcWindow* open = WindowRegistry::instance().findOpen(className))
        return static_cast<LongYagiWindow*>(open);
    auto* w = static_cast<LongYagiWindow*>(windowInstance(className));
    w->field(QStringLiteral("EditFreq"))->setText(QStringLiteral("299.793"));
    w->popup(QStringLiteral("PopupInputType"))->setCurrentIndex(1);
    w->field(QStringLiteral("EditInput"))->setText(QStringLiteral("38999.99"));
    w->field(QStringLiteral("EditDrivenDia"))->setText(QStringLiteral("5"));
    w->field(QStringLiteral("EditParasiticDia"))->setText(QStringLiteral("5"));
    w->DoCalc();
    return w;
}

// Confirms every print-out into one PDF file and answers nothing else.
class PrintToPdf final : public SystemServices {
public:
    void showMessage(const QString&) override {}
    DialogButton askThreeButtons(const ThreeButtonMessage&) override { return DialogButton::Cancel; }
    QString chooseSaveFile(const QString&, const QString&) override { return {}; }
    bool editPageSetup(QPageLayout&) override { return false; }
    bool confirmPrint(QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder.filePath(QStringLiteral("long yagi.pdf")));
        return true;
    }
    bool openUrl(const QUrl&) override { return false; }
    void openDocument(const QString&, std::function<void()>) override {}

private:
    QTemporaryDir m_folder;
};

[[maybe_unused]] const bool longestDesign = addBenchCase({"long Yagi, longest boom, with list", 2, [] {
    longestDesignWindow()->DoCalc();
}});

[[maybe_unused]] const bool printOut = addBenchCase({"long Yagi print-out of 112 rows to PDF", 500, [] {
    LongYagiWindow* w = longestDesignWindow();
    static PrintToPdf printToPdf;
    SystemServices& before = services();
    installServices(&printToPdf);
    w->_FilePrint_Action();
    installServices(&before);
}});

} // namespace
