#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "framework/component/picture_effects.h"
#include "platform/display/node.h"
#include "platform/display/shared_picture.h"
#include "platform/media/picture_codec.h"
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
    /// What shows the picture. A picture that came cut short is not fetched again for the page that holds
    /// it while that page is open, nor one that did not come at all within a minute.
    platform::Weak<platform::Node> asker = {};
};

/// How a load ended.
struct LoadedPicture {
    /// Null after a failure, and when the pixels are `shared`.
    QImage original;
    /// The picture with the load's effects applied.
    QImage finished;
    /// Empty when the pixels were already decoded for someone else.
    QByteArray bytes;
    QString failure;
    /// The size of the whole picture; the pixels may be fewer, when they were decoded at the size they show.
    QSize naturalSize;
    /// The finished pixels, when every loader of the same file with the same fit and effects shows them.
    std::shared_ptr<platform::SharedPicture> shared;

    bool failed() const { return original.isNull() && !shared; }
    /// False for a download that was cut short: it shows as far as it goes, but is not to be cached.
    bool isWhole = true;
};

/// One load of one picture. Reading, decoding and the effects run off the event loop.
///
/// A file that the app keeps, downloaded or packaged, is decoded once for all who show it at one size: while
/// one loader's picture is still shown, another gets the same pixels, and those pixels go back to the pixel
/// budget when it needs room, to be decoded again from the file when they are drawn next; or downloaded
/// again, when the file is gone or was never written.
class PictureLoader : public platform::Object {
public:
    using Callback = std::function<void(const LoadedPicture&)>;

    /// `onDone` runs once, always in a later turn, unless the loader is cancelled or freed before. `fit`
    /// tells the size to decode at; without it the picture is decoded whole.
    PictureLoader(const PictureEffects& effects, Callback onDone, platform::PictureFit fit = {});

    /// Names what `fit` answers for each natural size, so that loaders that decode the same file alike share
    /// their pixels. Empty for a fit that is never shared.
    void setFitName(const QString& name) { fitName_ = name; }

    void loadBytes(const QByteArray& bytes);
    void loadPackaged(const QString& path);
    /// A download that breaks off is started again, a few times at most, and then shows as far as the most
    /// that one try brought; for as long as the app runs, that is kept for when the same picture is asked for
    /// again.
    void loadRemote(const PictureRequest& request);
    void cancel();

    /// A packaged picture without waiting, whole; for small ones.
    static QImage packagedNow(const QString& path);

    const PictureEffects& effects() const { return effects_; }
    bool isDestroyed() const override { return cancelled_; }

private:
    /// Where the pixels can be read again, and under which name they are shared.
    struct Source {
        bool packaged = false;
        QStringList paths;
    };

    void runInBackground(std::function<LoadedPicture()> work, Callback then);
    bool joinShared();
    void finish(const LoadedPicture& loaded);
    void share(LoadedPicture& picture) const;
    /// When this load led others: those, who no longer wait for it.
    std::vector<platform::Weak<PictureLoader>> handOver();
    void restart();
    QString shareKey() const;
    void fetch();
    void fetchUnlessMissed();
    void download();
    void downloaded(const platform::HttpResponse& response);
    void show(const QByteArray& body, bool isWhole);
    void noteOutcome(const LoadedPicture& picture) const;
    QString missKey() const;

    PictureEffects effects_;
    Callback onDone_;
    platform::PictureFit fit_;
    QString fitName_;
    Source source_;
    PictureRequest request_;
    int exchange_ = 0;
    int retries_ = 0;
    /// The longest body of the tries that broke off, in this load or an earlier one of the same picture.
    QByteArray partial_;
    bool cancelled_ = false;
    /// Whether others with the same key wait for this load.
    bool leads_ = false;
};

}  // namespace kelo
