/*
 * Reads the build's version settings; the product page is the web host plus a fixed path, or empty
 * without a host.
 */
#include "settings/appversion.h"

#include "settings/buildsettings.h"

AppVersion runningVersion()
{
    return {.major = OSTREL_VERSION_MAJOR, .minor = OSTREL_VERSION_MINOR, .patch = OSTREL_VERSION_PATCH};
}

QString runningVersionText() { return QStringLiteral(OSTREL_VERSION); }

QString productPageUrl()
{
    const QString host = QStringLiteral(OSTREL_WEB_HOST);
    return host.isEmpty() ? QString() : host + QStringLiteral("/software/ostrel.html");
}
