#include "recordingservices.h"

RecordingServices::RecordingServices() { installServices(this); }

RecordingServices::~RecordingServices() { installServices(nullptr); }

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

bool RecordingServices::editPageSetup(QPageLayout&)
{
    ++pageSetupRequests;
    return pageSetupAccepted;
}

bool RecordingServices::confirmPrint(QPrinter&)
{
    ++printRequests;
    return printAccepted;
}

bool RecordingServices::openUrl(const QUrl& url)
{
    openedUrls.append(url);
    return openUrlResult;
}
