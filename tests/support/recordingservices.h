// A SystemServices for tests: records what the program asked for and answers as told, so no
// test ever waits in a modal loop. It installs itself for its lifetime and then puts back the
// services it replaced.
#pragma once

#include "platform/services.h"

#include <QList>
#include <QStringList>

// How a request to open a document ends: at once, as told, or as the desktop's opener ends it.
enum class DocumentOpening { Opens, Fails, ByDesktopOpener };

class RecordingServices final : public SystemServices {
public:
    RecordingServices();
    ~RecordingServices() override;
    RecordingServices(const RecordingServices&) = delete;
    RecordingServices& operator=(const RecordingServices&) = delete;

    // Answers.
    DocumentOpening documentOpening = DocumentOpening::Opens;
    DialogButton threeButtonAnswer = DialogButton::Action;
    QString saveFileName;  // empty: the save dialog is cancelled
    bool pageSetupAccepted = true;
    QPageLayout pageSetupResult;  // the layout a confirmed page setup returns, when valid
    bool printAccepted = true;
    QString printPdfPath;  // when set, a confirmed print-out goes to this PDF file

    // Records.
    QStringList messages;
    QList<QUrl> openedUrls;
    QStringList openedDocuments;  // paths
    QList<ThreeButtonMessage> threeButtonMessages;
    QStringList saveFileSuggestions;
    int pageSetupRequests = 0;
    QPageLayout lastPageSetupShown;  // the layout the last page setup dialog opened with
    int printRequests = 0;

    // Forgets what was recorded and restores the default answers.
    void reset();

    void showMessage(const QString& text) override;
    DialogButton askThreeButtons(const ThreeButtonMessage& message) override;
    QString chooseSaveFile(const QString& caption, const QString& suggestedName) override;
    bool editPageSetup(QPageLayout& layout) override;
    bool confirmPrint(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;
    void openDocument(const QString& path, std::function<void()> failed) override;

private:
    SystemServices* m_replaced;
};
