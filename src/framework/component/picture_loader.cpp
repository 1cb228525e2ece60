#include "framework/component/picture_loader.h"

#include <QDebug>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>

#include "framework/app_state.h"
#include "framework/component/picture_cache.h"
#include "framework/system/application.h"
#include "platform/device/clock.h"
#include "platform/device/host.h"
#include "platform/device/tasks.h"
#include "platform/media/picture_codec.h"
#include "platform/net/http_client.h"
#include "platform/storage/app_files.h"

namespace kelo {
namespace {

using platform::AppFiles;
using platform::Host;

constexpr int kMaxRetries = 3;
/// After shared pixels could not be made again, as when their file is gone and the network too.
constexpr double kRemakeAgainAfterMs = 10'000;
/// After a picture did not come at all, for the page that asked.
constexpr double kFetchAgainAfterMs = 60'000;
/// What the pictures that came cut short keep in all; those noted longest ago go first.
constexpr qsizetype kMostMissedBytes = qsizetype(16) << 20;

LoadedPicture failed(const QString& why) {
    LoadedPicture picture;
    picture.failure = why;
    return picture;
}

LoadedPicture decode(const QByteArray& bytes, const platform::PictureFit& fit) {
    platform::DecodedPicture decoded = platform::decodePicture(bytes, fit);
    LoadedPicture picture;
    picture.original = decoded.pixels;
    picture.finished = decoded.pixels;
    picture.bytes = bytes;
    picture.naturalSize = decoded.naturalSize;
    if (decoded.pixels.isNull()) picture.failure = "Not a picture";
    return picture;
}

std::vector<PictureCache::Reader> readersOf(const QStringList& paths) {
    std::vector<PictureCache::Reader> readers;
    for (const QString& path : paths) readers.push_back(PictureCache::reader(path));
    return readers;
}

LoadedPicture firstReadable(const std::vector<PictureCache::Reader>& readers,
                            const platform::PictureFit& fit) {
    for (const PictureCache::Reader& read : readers) {
        LoadedPicture picture = decode(read().value_or(QByteArray()), fit);
        if (!picture.original.isNull()) return picture;
    }
    return {};
}

LoadedPicture readPackaged(const AppFiles& files, const QString& path, const platform::PictureFit& fit) {
    const auto bytes = files.readAsset(path);
    return bytes ? decode(*bytes, fit) : failed("No packaged file " + path);
}

bool isOpaque(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(row, row + picture.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

/// In a format that a painter draws as it is, where that loses nothing: a picture without transparent
/// pixels, as most photos, need not be copied to be drawn fast.
QImage quickToDraw(QImage picture) {
    const QImage::Format format = picture.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) return picture;
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    if (format != QImage::Format_ARGB32) picture.convertTo(QImage::Format_ARGB32);
    if (isOpaque(picture)) picture.convertTo(QImage::Format_RGB32);
    return picture;
}

QImage finished(const PictureEffects& effects, const LoadedPicture& picture) {
    return quickToDraw(
        effects.forPixels(picture.naturalSize, picture.original.size()).appliedTo(picture.original));
}

/// How shared pixels are being made again.
struct Remaking {
    Ref<PictureLoader> loader;
    /// When they last could not be made, in the clock's milliseconds.
    double failedAt = -std::numeric_limits<double>::infinity();
};

/// The pictures that are shown, by file, fit and effects.
struct Shared {
    std::map<QString, std::weak_ptr<platform::SharedPicture>> byKey;
    std::size_t sweptAt = 0;
    /// The loaders that wait for the one load of the same that runs, by key.
    std::map<QString, std::vector<platform::Weak<PictureLoader>>> waiting;

    void add(const QString& key, const std::shared_ptr<platform::SharedPicture>& picture) {
        byKey[key] = picture;
        if (byKey.size() < 2 * sweptAt + 64) return;
        std::erase_if(byKey, [](const auto& entry) { return entry.second.expired(); });
        sweptAt = byKey.size();
    }
};

/// The remote pictures that came cut short or not at all, by cache file or address, since the app started.
/// Such a picture is fetched again only for a page opened since, so that neither a carousel's turns nor a
/// box that grows as its picture shows download it again and again.
struct Misses {
    struct Miss {
        /// The most that any try brought; empty when none brought a picture.
        QByteArray bytes;
        QString failure;
        /// The pages that tried, while they are open.
        std::vector<platform::Weak<UIComponent>> pages;
        /// When the last try ended.
        double at = 0;

        bool holdsFor(const UIComponent* asking, double now) const {
            return asking && (!bytes.isEmpty() || now - at < kFetchAgainAfterMs) &&
                   std::ranges::any_of(
                       pages, [asking](const auto& page) { return page.isAlive() && page.get() == asking; });
        }
    };
    std::map<QString, Miss> byKey;
    qsizetype bytes = 0;

    void note(const QString& key, Miss miss) {
        if (const auto found = byKey.find(key); found != byKey.end()) {
            const Miss& earlier = found->second;
            if (earlier.bytes.size() > miss.bytes.size()) miss.bytes = earlier.bytes;
            for (const auto& page : earlier.pages) {
                if (page.isAlive() && page.get() != miss.pages.front().get()) miss.pages.push_back(page);
            }
            forget(found);
        }
        bytes += miss.bytes.size();
        byKey.insert_or_assign(key, std::move(miss));
        while (bytes > kMostMissedBytes) {
            forget(std::ranges::min_element(byKey, {}, [](const auto& entry) { return entry.second.at; }));
        }
    }
    void forget(const QString& key) {
        if (const auto found = byKey.find(key); found != byKey.end()) forget(found);
    }
    void forget(std::map<QString, Miss>::iterator found) {
        bytes -= found->second.bytes.size();
        byKey.erase(found);
    }
};

UIComponent* pageOf(const platform::Weak<platform::Node>& asker) {
    return asker.isAlive() ? Application::pageOf(*asker) : nullptr;
}

}  // namespace

PictureLoader::PictureLoader(const PictureEffects& effects, Callback onDone, platform::PictureFit fit)
    : effects_(effects), onDone_(std::move(onDone)), fit_(std::move(fit)) {}

void PictureLoader::loadBytes(const QByteArray& bytes) {
    source_ = {};
    runInBackground([bytes, fit = fit_] { return decode(bytes, fit); }, onDone_);
}

void PictureLoader::loadPackaged(const QString& path) {
    source_ = {.packaged = true, .paths = {path}};
    if (joinShared()) return;
    const AppFiles& files = Host::current().files();
    runInBackground([&files, path, fit = fit_] { return readPackaged(files, path, fit); },
                    [this](const LoadedPicture& picture) { finish(picture); });
}

void PictureLoader::loadRemote(const PictureRequest& request) {
    request_ = request;
    source_ = {.paths = request.cachedFiles};
    if (!request.cachePath.isEmpty() && !source_.paths.contains(request.cachePath))
        source_.paths.append(request.cachePath);
    if (joinShared()) return;
    if (request.cachedFiles.isEmpty()) return fetch();
    runInBackground(
        [readers = readersOf(request.cachedFiles), fit = fit_] { return firstReadable(readers, fit); },
        [this](const LoadedPicture& picture) {
            if (picture.original.isNull()) return fetch();
            finish(picture);
        });
}

void PictureLoader::cancel() {
    cancelled_ = true;
    if (exchange_ != 0) Host::current().http().cancel(std::exchange(exchange_, 0));
    // Those that waited for this load start their own; the first of them leads the others. One that was
    // called off as well, in this same turn, would lead them to a load whose end nobody hears.
    for (const platform::Weak<PictureLoader>& waiter : handOver()) {
        if (waiter.isAlive()) waiter->restart();
    }
}

void PictureLoader::restart() {
    // Copies, as a load sets both anew.
    if (source_.packaged) {
        loadPackaged(QString(source_.paths.first()));
    } else {
        loadRemote(PictureRequest(request_));
    }
}

std::vector<platform::Weak<PictureLoader>> PictureLoader::handOver() {
    if (!std::exchange(leads_, false)) return {};
    auto& waiting = appState<Shared>().waiting;
    const auto found = waiting.find(shareKey());
    if (found == waiting.end()) return {};
    std::vector<platform::Weak<PictureLoader>> waiters = std::move(found->second);
    waiting.erase(found);
    return waiters;
}

QImage PictureLoader::packagedNow(const QString& path) {
    return readPackaged(Host::current().files(), path, {}).original;
}

void PictureLoader::runInBackground(std::function<LoadedPicture()> work, Callback then) {
    Host::current().tasks().runInBackground(
        [work = std::move(work), effects = effects_] {
            LoadedPicture picture = work();
            picture.finished = finished(effects, picture);
            return picture;
        },
        guard(this, std::move(then)));
}

QString PictureLoader::shareKey() const {
    if (fitName_.isEmpty() || source_.paths.isEmpty()) return {};
    const QString effects =
        QString("%1/%2").arg(effects_.tint ? QString::number(*effects_.tint) : "-").arg(effects_.cutRadius);
    return (source_.packaged ? "packaged:" : "file:") + source_.paths.first() + '|' + fitName_ + '|' +
           effects;
}

/// A picture that is shown already arrives in a later turn too, as any other.
bool PictureLoader::joinShared() {
    const QString key = shareKey();
    if (key.isEmpty()) return false;
    Shared& shared = appState<Shared>();
    if (const auto found = shared.byKey.find(key); found != shared.byKey.end()) {
        LoadedPicture picture;
        picture.shared = found->second.lock();
        if (picture.shared) {
            picture.naturalSize = picture.shared->naturalSize().toSize();
            Host::current().tasks().post(guard(this, [this, picture] { onDone_(picture); }));
            return true;
        }
    }
    if (const auto running = shared.waiting.find(key); running != shared.waiting.end()) {
        running->second.emplace_back(this);
        return true;
    }
    shared.waiting[key];
    leads_ = true;
    return false;
}

void PictureLoader::finish(const LoadedPicture& loaded) {
    LoadedPicture picture = loaded;
    // Shared pixels are made again from the cached file, which a picture cut short does not have.
    if (!picture.original.isNull() && picture.isWhole && leads_) share(picture);
    const std::vector<platform::Weak<PictureLoader>> waiters = handOver();
    onDone_(picture);
    // The bytes are the leader's to cache.
    picture.bytes.clear();
    for (const platform::Weak<PictureLoader>& waiter : waiters) {
        if (waiter.isAlive()) waiter->onDone_(picture);
    }
}

void PictureLoader::share(LoadedPicture& picture) const {
    // Made again by a load of the same, which downloads the picture anew when its file is gone or damaged, or
    // was never written for want of room.
    PictureRequest request = request_;
    request.cachedFiles = source_.paths;
    // Pixels that were shown are made again whichever page asked first; the remake keeps its own pace.
    request.asker = nullptr;
    const auto remake = [source = source_, request, fit = fit_, effects = effects_,
                         remaking =
                             std::make_shared<Remaking>()](const platform::SharedPicture::Remade& done) {
        Host& host = Host::current();
        // Every frame that draws the picture asks for it, which must not become a download a frame.
        if (host.clock().now() - remaking->failedAt < kRemakeAgainAfterMs) {
            host.tasks().post([done] { done({}, {}); });
            return;
        }
        // Pixels of another size, as of a picture that the server has changed, are taken as a first load
        // would take them.
        const auto arrived = [done, remaking = std::weak_ptr(remaking)](const LoadedPicture& again) {
            if (const auto alive = remaking.lock()) {
                if (again.finished.isNull()) alive->failedAt = Host::current().clock().now();
                alive->loader = nullptr;
            }
            done(again.finished, QSizeF(again.naturalSize));
        };
        PictureLoader& loader = create<PictureLoader>(effects, arrived, fit);
        remaking->loader = loader;
        if (source.packaged) {
            loader.loadPackaged(source.paths.first());
        } else {
            loader.loadRemote(request);
        }
    };
    picture.shared =
        std::make_shared<platform::SharedPicture>(picture.finished, remake, QSizeF(picture.naturalSize));
    appState<Shared>().add(shareKey(), picture.shared);
}

QString PictureLoader::missKey() const {
    return request_.cachePath.isEmpty() ? request_.download.url : request_.cachePath;
}

void PictureLoader::fetch() {
    if (!appState<Misses>().byKey.contains(missKey())) return download();
    // Decided in a later turn, by when the asker lies in its page: a carousel gives a slot its picture before
    // it adds the slot.
    Host::current().tasks().post(guard(this, [this] { fetchUnlessMissed(); }));
}

void PictureLoader::fetchUnlessMissed() {
    const auto& missed = appState<Misses>().byKey;
    const auto found = missed.find(missKey());
    if (found == missed.end()) return download();
    const Misses::Miss& miss = found->second;
    if (!miss.holdsFor(pageOf(request_.asker), Host::current().clock().now())) {
        partial_ = miss.bytes;
        return download();
    }
    if (!miss.bytes.isEmpty()) return show(miss.bytes, false);
    finish(failed(miss.failure));
}

void PictureLoader::download() {
    platform::HttpRequest request = request_.download;
    request.redirects = platform::HttpRequest::Redirects::OneToSameHost;
    request.onlyReads = true;
    exchange_ = Host::current().http().send(
        request, guard(this, [this](const platform::HttpResponse& response) { downloaded(response); }));
}

void PictureLoader::downloaded(const platform::HttpResponse& response) {
    exchange_ = 0;
    const bool brokeOff = response.isIncomplete() && !response.body.isEmpty();
    if (brokeOff) {
        qDebug().noquote() << "图片加载不完整：" << response.body.size() << response.bytesExpected;
        // The most of the picture that came, kept for when no try brings it whole.
        if (response.hasSuccessStatus() && response.body.size() > partial_.size()) partial_ = response.body;
        if (retries_++ < kMaxRetries) return download();
    }
    if (response.ok) return show(response.body, platform::isWholePicture(response.body));
    if (!partial_.isEmpty()) return show(partial_, false);
    const LoadedPicture failure = failed(response.failure);
    noteOutcome(failure);
    finish(failure);
}

/// What was cut short, in the body or in the file that the server had, still shows as far as it goes, but is
/// fetched again next time.
void PictureLoader::show(const QByteArray& body, bool isWhole) {
    runInBackground(
        [body, fit = fit_, isWhole] {
            LoadedPicture picture = decode(body, fit);
            picture.isWhole = isWhole;
            return picture;
        },
        [this](const LoadedPicture& picture) {
            if (picture.isWhole && !picture.original.isNull() &&
                request_.cachedFiles.contains(request_.cachePath)) {
                PictureCache::replace(request_.cachePath, picture.bytes);
            }
            noteOutcome(picture);
            finish(picture);
        });
}

/// A whole picture is cached by the image; what came short of one is kept here.
void PictureLoader::noteOutcome(const LoadedPicture& picture) const {
    Misses& misses = appState<Misses>();
    const QString key = missKey();
    if (picture.isWhole && !picture.original.isNull()) return misses.forget(key);
    misses.note(key, {.bytes = picture.original.isNull() ? QByteArray() : picture.bytes,
                      .failure = picture.failure,
                      .pages = {pageOf(request_.asker)},
                      .at = Host::current().clock().now()});
}

}  // namespace kelo
