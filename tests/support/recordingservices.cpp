/*
 * Records every request the program makes of the desktop services and answers from fields that a
 * test sets beforehand. The constructor remembers the services in place and installs itself, and
 * the destructor puts them back, so nested instances must end in the reverse order of their
 * creation. reset puts every answer back to its default and empties the records between tests.
 */
#include "recordingservices.h"

#include "platform/documentopener.h"

#include <QPrinter>

RecordingServices::RecordingServices() : m_replaced(&services()) { installServices(this); }

RecordingServices::~RecordingServices() { installServices(m_replaced); }

void RecordingServices::reset()
{
    documentOpening = DocumentOpening::Opens;
    threeButtonAnswer = DialogButton::Action;
    saveFileName.clear();
    pageSetupAccepted = true;
    pageSetupResult = QPageLayout();
    printAccepted = true;
    printPdfPath.clear();
    messages.clear();
    openedUrls.clear();
    openedDocuments.clear();
    threeButtonMessages.clear();
    saveFileSuggestions.clear();
    pageSetupRequests = 0;
    lastPageSetupShown = QPageLayout();
    printRequests = 0;
}

void RecordingServices::showMessage(const QString& text) { messages.append(text); }

DialogButton RecordingServices::askThreeButtons(const ThreeButtonMessage& message)
{
    threeButtonMessages.append(message);
    return threeButtonAnswer;
}

QString RecordingServices::chooseSaveFile(const QString&, const QString& suggestedName)
{
    saveFileSuggestions.append(suggestedName);
    return saveFileName;
}

// Records the layout the dialog opens with before anything changes it. The layout is replaced only
// when the request is accepted and a valid result is set, so an accepted request with no result
// leaves the layout as given.
bool RecordingServices::editPageSetup(QPageLayout& layout)
{
    ++pageSetupRequests;
    lastPageSetupShown = layout;
    if (pageSetupAccepted && pageSetupResult.isValid())
        layout = pageSetupResult;
    return pageSetupAccepted;
}

// When printing is accepted and a PDF path is set, the printer is switched to PDF output at that
// path, so the test gets a real file.
bool RecordingServices::confirmPrint(QPrinter& printer)
{
    ++printRequests;
    if (printAccepted && !printPdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPdfPath);
    }
    return printAccepted;
}

bool RecordingServices::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return true;
}

// Fails calls the callback at once, and ByDesktopOpener hands the path and callback on to the
// desktop opener. Opens only records the path.
void RecordingServices::openDocument(const QString& path, std::function<void()> failed)
{
    openedDocuments.append(path);
    if (documentOpening == DocumentOpening::Fails)
        failed();
    else if (documentOpening == DocumentOpening::ByDesktopOpener)
        startDocumentOpener(path, std::move(failed));
}
