/*
 * Takes the host from the program's address and the query parameters from the page's.
 */
#include "framework/system/web_hosting.h"

namespace kelo {

WebHosting WebHosting::fromUrls(const QString& programUrl, QString pageUrl) {
    WebHosting hosting;
    const QStringList pieces = programUrl.split('/');
    const bool hasScheme = pieces.size() > 2 && pieces[1].isEmpty();
    hosting.inetAddress = pieces[hasScheme ? 2 : 0];

    hosting.myurl = pageUrl.replace("&amp;", "&");
    for (const QString& pair : hosting.myurl.section('?', 1).split('&')) {
        // A pair without exactly one "=" is skipped.
        if (pair.count('=') == 1) hosting.urlParameters.set(pair.section('=', 0, 0), pair.section('=', 1));
    }
    return hosting;
}

}  // namespace kelo
