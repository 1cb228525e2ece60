/*
 * Builds addresses and form posts for the application server's file services without sending them.
 * The endpoint address opens the query with a uid, to which the address-based requests append
 * their parameters, while the others put them in a form. The login id is read from KeloSystem each
 * time a request is built.
 */
#include "framework/tools/url_request_util.h"

#include <QRandomGenerator>

#include "framework/system/kelo_system.h"
#include "platform/device/host.h"

namespace kelo {
namespace {

using platform::HttpRequest;

/// For a value in a query, where & = + and # would end it or change it.
QString queryEncoded(const QString& text) {
    return platform::percentEncode(text, ";,/?:@$!*'()");
}

/// For a path in a form: the server decodes it a second time.
QString uriEncoded(const QString& text) {
    return platform::percentEncode(text, ";,/?:@$!*'()&=+#");
}

/// The random `uid` keeps caches on the way from answering.
QString endpoint(const QString& name, bool useCache = false) {
    const double uid = useCache ? 1 : QRandomGenerator::global()->generateDouble();
    // The question mark is already used here, so whatever callers append has to begin with "&".
    return KeloSystem::rootUrl() + name + "?uid=" + platform::numberToText(uid);
}

QString loginId() {
    return KeloSystem::loginuid().textForm();
}

// With the names "kuid" and "path", the number 42 gives "&kuid=42" and the path "a&b" gives
// "&path=a%26b".
QString idOrPath(const Value& source, const QString& idName, const QString& pathName) {
    return "&" + (source.isWholeNumber() ? idName : pathName) + "=" + queryEncoded(source.textForm());
}

QString buttonState(bool shown) {
    return shown ? "button" : "hidden";
}

}  // namespace

HttpRequest UrlRequestUtil::getFileDownLoad(const Value& source) {
    const QString field = source.isWholeNumber() ? "kuid" : "path";
    return HttpRequest::postForm(endpoint("download"),
                                 {{field, uriEncoded(source.textForm())}, {"loginuid", loginId()}});
}

QString UrlRequestUtil::getFileDownLoadUrl(const Value& source, bool useCache) {
    // The login id stays in the address even with `useCache`, so the repeatable address still
    // differs from one user to another.
    return endpoint("download", useCache) + "&loginuid=" + loginId() + idOrPath(source, "kuid", "path");
}

HttpRequest UrlRequestUtil::getPagedDocumentDownLoad(const Value& source, bool useCache) {
    return HttpRequest::get(getFileDownLoadUrl(source, useCache) + "&paged=true");
}

HttpRequest UrlRequestUtil::getFileUpLoad(const Value& folder, const QString& fileName,
                                          const QString& fileType) {
    QString url = endpoint("upload") + "&loginuid=" + loginId() + "&fileType=" + queryEncoded(fileType);
    // An empty name is left out altogether rather than sent as an empty parameter.
    if (!fileName.isEmpty()) url += "&fileName=" + queryEncoded(fileName);
    return HttpRequest::get(url + idOrPath(folder, "folderKuid", "folderPath"));
}

HttpRequest UrlRequestUtil::getFileDsoFramer(const Value& source, bool editable, bool print, bool remains) {
    // Goes by what the device can run, not by how this program was built.
    const bool is64Bit = platform::Host::current().device().supports64BitProcesses;
    // `save` and `print` travel as "button" or "hidden", but `remains` as "true" or "false".
    const platform::FormFields fields{
        {"kuid", source.textForm()},
        {"save", buttonState(editable)},
        {"print", buttonState(print)},
        {"remains", remains ? "true" : "false"},
        {"dsoframer", is64Bit ? "dsoframer_x64.zip" : "dsoframer.zip"},
        {"loginuid", loginId()},
    };
    return HttpRequest::postForm(endpoint("dsoframer"), fields);
}

HttpRequest UrlRequestUtil::getQQExmail(const QString& mailId) {
    return HttpRequest::postForm(endpoint("QQExmail"), {{"mailId", mailId}, {"loginuid", loginId()}});
}

}  // namespace kelo
