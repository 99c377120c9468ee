// The running application's version, as the build states it.
#pragma once

#include <QString>

struct AppVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
};

AppVersion runningVersion();
// The short version text, such as "3.5.0".
QString runningVersionText();

// The address of the product web page, or an empty URL when no web host is configured.
QString productPageUrl();
