#pragma once

#include <QByteArray>
#include <QString>

#include "framework/types.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"

namespace kelo {

/// The cloud store that holds the users' pictures. An instance is one upload.
///
/// Records keep bare storage keys. Controls are given a picture key, "qiniu:" and the storage key, or a
/// thumbnail key, which adds the store's image-view query.
class Qiniu : public platform::Object {
public:
    struct FileRef {
        QByteArray data;
        QString name;
    };

    static constexpr const char* kKeyPrefix = "qiniu:";
    static constexpr int kThumbSide = 200;
    /// An upload that the store never answers fails after this, as one that cannot reach it, so that the
    /// busy overlay does not stay up for ever. Longer than a remote call's: a photo of the largest size takes
    /// its time on a slow line.
    static constexpr double kTimeoutMs = 120'000;

    /// The hosts are "host" or "host:port".
    static void configure(const QString& uploadHost, const QString& fileHost, const QString& uploadToken);
    static const QString& UP_HOST();
    /// Of the file host, ending in "/".
    static const QString& rootUrl();

    /// @name Keys. Each takes a key of any of the three kinds, and answers null for null.
    /// @{
    static Value createThumbUrl(const Value& key, int w = kThumbSide, int h = kThumbSide);
    static Value createOriginalUrl(const Value& key);
    static Value getKey(const Value& url);
    /// @}

    /// The first position in the list that names the same stored picture, or -1.
    static int indexOf(const Value& images, const Value& key);
    static platform::HttpRequest getUrlRequest(const QString& url);

    /// Stores the bytes under `fileName`, or under a key of the store's choice when that is empty.
    /// `complete` receives the storage key; it runs in a later turn, so guard it.
    static void upload(const QByteArray& bytes, const QString& fileName, Function complete);

    /// Uploads behind the busy overlay, and tells the user of a failure. Of `userParams`, only the members
    /// whose names begin with "x:" are sent.
    void putFile(const FileRef& fileRef, const QString& uptoken, const QString& key = {},
                 const QString& contentType = {}, const Record& params = {}, const Record& userParams = {});

    /// Receives the storage key.
    Function complete;
    /// Receives the failure's text.
    Function ioError;

private:
    void finish(const platform::HttpResponse& response) const;
};

}  // namespace kelo
