#pragma once

#include <QString>

#include "framework/types.h"

namespace kelo {

/// What a build that runs inside a web page learns from it. An installed app has no use for this.
struct WebHosting {
    /// From the address of the loaded program and that of the page around it, which may be empty.
    static WebHosting fromUrls(const QString& programUrl, QString pageUrl);

    QString inetAddress;
    Record urlParameters;
    /// The page's own address, with "&amp;" read as "&".
    QString myurl;
};

}  // namespace kelo
