/*
 * Serves demo files: each handler derives a file's name from the request, and fileResponse turns
 * its bytes into the answer, where empty bytes, as for a name that yields none, become "not
 * found".
 */
#include "server/files/server_files.h"

#include <QUrl>
#include <QUrlQuery>

#include "server/files/demo_files.h"

namespace standin {
namespace {

QByteArray contentTypeOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG")) return "image/png";
    if (bytes.startsWith("\xFF\xD8")) return "image/jpeg";
    // An MP4 file opens with the four-byte length of its first box, so "ftyp" comes at offset 4.
    // Fewer than eight bytes cannot match and fall through to the general type.
    return bytes.mid(4, 4) == "ftyp" ? "video/mp4" : "application/octet-stream";
}

}  // namespace

HttpResponse download(const HttpRequest& request) {
    const QUrlQuery fields(request.isPost ? QString::fromUtf8(request.body) : request.query);
    if (fields.hasQueryItem("kuid")) {
        // It wins over a `path` beside it, and one that is no number counts as 0.
        return fileResponse(demo::readFile(demo::nameOfId(fields.queryItemValue("kuid").toInt())));
    }
    if (!fields.hasQueryItem("path")) return {kBadRequest};
    const QString path = fields.queryItemValue("path", QUrl::FullyDecoded);
    // The app encodes a path before it puts it into a form, which encodes it again.
    return fileResponse(demo::readFile(request.isPost ? QUrl::fromPercentEncoding(path.toUtf8()) : path));
}

HttpResponse memberPortrait(const HttpRequest& request) {
    constexpr QLatin1String kExtension(".png");
    const QString fileName = request.path.mid(kMemberFolder.size());
    if (!fileName.endsWith(kExtension)) return {kNotFound};
    return fileResponse(demo::readFile("teacher-" + fileName.chopped(kExtension.size())));
}

HttpResponse fileResponse(const QByteArray& bytes) {
    return bytes.isEmpty() ? HttpResponse{kNotFound} : HttpResponse{kOk, contentTypeOf(bytes), bytes};
}

}  // namespace standin
