/*
 * Asks the version server whether a newer release exists and offers it to the user.
 * CheckForLatestVersion builds the query from the product number, the running or skipped version
 * and the OS version, and sends it. It hands a successful reply to Event_PageReceived, which
 * parses the reply's first word and asks a three-button question. The object deletes itself once
 * the check ends, or at once when no server is configured, so each check needs a new heap object.
 */
#include "settings/versioncheck.h"

#include "arithmetic/numtext.h"
#include "platform/services.h"
#include "settings/appproperties.h"
#include "settings/buildsettings.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUrl>
#include <QVersionNumber>
#include <algorithm>

namespace {

// The platform letter the version server knows Linux by.
const QString kPlatformLetter = QStringLiteral("L");

QString downloadPageUrl()
{
    const QString host = QStringLiteral(OSTREL_WEB_HOST);
    return host.isEmpty() ? QString() : host + QStringLiteral("/download/ostrel.html");
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

} // namespace

// Missing segments read as 0: "22.04" gives 22 and 4, and an unparsable text gives 0 and 0.
OsVersion osVersionFromText(const QString& productVersion)
{
    const QVersionNumber number = QVersionNumber::fromString(productVersion);
    return {.major = number.segmentAt(0), .minor = number.segmentAt(1)};
}

QString updateQueryValue(qint64 productNumber, AppVersion running, qint64 skippedVersion, OsVersion os)
{
    // The digits are joined without dots, so 3.5.0 gives "350"; only the first three characters go
    // into the query.
    QString version = QString::number(running.major) + QString::number(running.minor) + QString::number(running.patch);
    // A skipped version that compares above the running digits takes their place in the query.
    if (double(skippedVersion) > numtext::textToNumber(version))
        version = QString::number(skippedVersion);
    const QString programNumber = QStringLiteral("%1").arg(productNumber, 4, 10, QLatin1Char('0'));
    const QString osVersion = twoDigits(os.major) + twoDigits(os.minor);
    // Product 12, version 3.5.0, no larger skipped version and OS 22.04 give "0012350L2204".
    return programNumber.left(4) + version.left(3) + kPlatformLetter.left(1) + osVersion.left(4);
}

std::optional<NewerVersion> newerVersionInReply(const QByteArray& body)
{
    const QString content = QString::fromUtf8(body);
    // Only the text before the first whitespace counts: "3.5.1 rest" yields the name "3.5.1" and
    // the digits 351. An empty body or any other word gives nullopt, as does a digit string too
    // long for 64 bits.
    const auto wordEnd = std::find_if(content.cbegin(), content.cend(), [](QChar c) { return c.isSpace(); });
    const QString word = content.left(wordEnd - content.cbegin());
    static const QRegularExpression versionPattern(QStringLiteral("^[0-9]+(\\.[0-9]+){0,3}$"));
    if (!versionPattern.match(word).hasMatch())
        return std::nullopt;
    bool fits = false;
    const qint64 digits = QString(word).remove(u'.').toLongLong(&fits);
    if (!fits)
        return std::nullopt;
    return NewerVersion{.name = word, .digits = digits};
}

UpdateCheckConfig& updateCheckConfig()
{
    static UpdateCheckConfig config{.versionServer = QStringLiteral(OSTREL_VERSION_SERVER),
                                    .downloadPage = downloadPageUrl(),
                                    .timeoutMs = 30000};
    return config;
}

VersionCheck::VersionCheck(const QString& versionServer, int timeoutMs)
    : m_versionServer(versionServer), m_timeoutMs(timeoutMs)
{
}

void VersionCheck::CheckForLatestVersion(qint64 productNumber, const QString& downloadUrl)
{
    m_downloadUrl = downloadUrl;
    // Without a server the object still deletes itself, so its lifetime ends the same way on both
    // paths.
    if (m_versionServer.isEmpty()) {
        deleteLater();
        return;
    }
    // Needs the application object; App() must not be null here.
    const QString query = updateQueryValue(productNumber, runningVersion(), App()->lastUpdateCheckVersion,
                                           osVersionFromText(QSysInfo::productVersion()));
    QNetworkRequest request(QUrl(m_versionServer + QStringLiteral("/version/versionb.html?p=") + query));
    // A stalled transfer is aborted after the timeout and ends as an error reply.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Error pages, failed connections and time-outs say nothing about versions.
        if (reply->error() == QNetworkReply::NoError
            && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
            Event_PageReceived(reply->readAll());
        deleteLater();
    });
}

void VersionCheck::Event_PageReceived(const QByteArray& content)
{
    const std::optional<NewerVersion> newer = newerVersionInReply(content);
    if (!newer)
        return;
    const ThreeButtonMessage question{
        .message = QStringLiteral("A new version of this program, ") + newer->name
                 + QStringLiteral(", is now available. ")
                 + QStringLiteral("Would you like your web browser to open the download page so you can get a copy?"),
        .explanation = {},
        .actionCaption = QStringLiteral("Yes"),
        .cancelCaption = QStringLiteral("Not Now"),
        .alternateCaption = QStringLiteral("Skip This Version"),
    };
    // Not Now and a box closed without a click both end here as Cancel; Skip This Version stores
    // the offered digits, which later queries use.
    switch (services().askThreeButtons(question)) {
    case DialogButton::Action:
        if (!m_downloadUrl.isEmpty())
            services().openUrl(QUrl(m_downloadUrl));
        break;
    case DialogButton::Alternate:
        App()->lastUpdateCheckVersion = newer->digits;
        break;
    case DialogButton::Cancel:
        break;
    }
}
