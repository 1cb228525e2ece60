#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <functional>

#include "framework/component/picture_effects.h"
#include "platform/net/http_request.h"
#include "platform/net/http_response.h"
#include "platform/value/object.h"

namespace kelo {

/// Where a remote picture is to be had.
struct PictureRequest {
    platform::HttpRequest download;
    /// The cache files that are tried first, in order.
    QStringList cachedFiles = {};
    /// The download's own cache file. It is rewritten when it was tried and proved damaged.
    QString cachePath = {};
};

/// How a load ended.
struct LoadedPicture {
    /// Null after a failure.
    QImage original;
    /// The picture with the load's effects applied.
    QImage finished;
    QByteArray bytes;
    QString failure;
    /// False for a download that was cut short: it shows as far as it goes, but is not to be cached.
    bool isWhole = true;
};

/// One load of one picture. Reading, decoding and the effects run off the event loop.
class PictureLoader : public platform::Object {
public:
    using Callback = std::function<void(const LoadedPicture&)>;

    /// `onDone` runs once, always in a later turn, unless the loader is cancelled or freed before.
    PictureLoader(const PictureEffects& effects, Callback onDone);

    void loadBytes(const QByteArray& bytes);
    /// A packaged file is decoded once in the app's run; all who show it share its pixels.
    void loadPackaged(const QString& path);
    /// A download that breaks off is started again, a few times at most.
    void loadRemote(const PictureRequest& request);
    void cancel();

    /// A packaged picture without waiting; for small ones.
    static QImage packagedNow(const QString& path);

    const PictureEffects& effects() const { return effects_; }
    bool isDestroyed() const override { return cancelled_; }

private:
    void runInBackground(std::function<LoadedPicture()> work, Callback then);
    void download();
    void downloaded(const platform::HttpResponse& response);

    PictureEffects effects_;
    Callback onDone_;
    PictureRequest request_;
    int exchange_ = 0;
    int retries_ = 0;
    bool cancelled_ = false;
};

}  // namespace kelo
