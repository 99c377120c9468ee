// The update check: one request to the version server at start-up, and for a newer version a
// dialog that offers the download page.
#pragma once

#include "settings/appversion.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <optional>

// The product number the version server knows this program by.
constexpr qint64 kProductNumber = 1120;

struct OsVersion {
    int major = 0;
    int minor = 0;
};

// The leading major and minor numbers of an OS product version text ("22.04"); 0 where missing.
OsVersion osVersionFromText(const QString& productVersion);

// The query value: product number (4 characters), reported version digits (3), platform letter
// (1), OS major and minor version (4). A skipped version higher than the running one is reported
// in its place.
QString updateQueryValue(qint64 productNumber, AppVersion running, qint64 skippedVersion, OsVersion os);

struct NewerVersion {
    QString name;   // as the server wrote it, "3.5.1"
    qint64 digits;  // without the dots, 351
};

// The newer version a reply names: its first word when that looks like a version (one to four
// dot-separated numbers). "LATEST" in any letter case, and anything else, give nullopt.
std::optional<NewerVersion> newerVersionInReply(const QByteArray& body);

// Where the update check goes: the build's settings unless a test points them elsewhere.
struct UpdateCheckConfig {
    QString versionServer;  // base URL; empty: no request is made
    QString downloadPage;   // opened by "Yes"; empty: nothing is opened
    int timeoutMs;          // a reply slower than this is given up
};
UpdateCheckConfig& updateCheckConfig();

class VersionCheck : public QNetworkAccessManager {
    Q_OBJECT
public:
    VersionCheck(const QString& versionServer, int timeoutMs);

    // Starts the one request and returns at once. The object deletes itself when the request
    // ends, whatever its outcome, or at once when no version server is set.
    void CheckForLatestVersion(qint64 productNumber, const QString& downloadUrl);

private:
    void Event_PageReceived(const QByteArray& content);

    QString m_versionServer;
    int m_timeoutMs;
    QString m_downloadUrl;
};
