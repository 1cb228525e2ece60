#include "framework/component/picture_loader.h"

#include <QDebug>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "framework/app_state.h"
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

LoadedPicture failed(const QString& why) {
    LoadedPicture picture;
    picture.failure = why;
    return picture;
}

LoadedPicture decode(const QByteArray& bytes) {
    const QImage pixels = platform::decodePicture(bytes);
    return {pixels, pixels, bytes, pixels.isNull() ? "Not a picture" : ""};
}

LoadedPicture firstReadable(const AppFiles& files, const QStringList& paths) {
    for (const QString& path : paths) {
        LoadedPicture picture = decode(files.read(path).value_or(QByteArray()));
        if (!picture.original.isNull()) return picture;
    }
    return {};
}

/// Decoded by whichever thread asks first.
class PackagedPicture {
public:
    explicit PackagedPicture(QString path) : path_(std::move(path)), files_(Host::current().files()) {}

    bool isDecoded() const { return decoded_; }

    const LoadedPicture& picture() {
        std::call_once(once_, [this] {
            const auto bytes = files_.readAsset(path_);
            picture_ = bytes ? decode(*bytes) : failed("No packaged file " + path_);
            decoded_ = true;
        });
        return picture_;
    }

private:
    QString path_;
    const AppFiles& files_;
    std::once_flag once_;
    std::atomic<bool> decoded_ = false;
    LoadedPicture picture_;
};

std::shared_ptr<PackagedPicture> packaged(const QString& path) {
    struct State {
        std::map<QString, std::shared_ptr<PackagedPicture>> byPath;
    };
    std::shared_ptr<PackagedPicture>& entry = appState<State>().byPath[path];
    if (!entry) entry = std::make_shared<PackagedPicture>(path);
    return entry;
}

}  // namespace

PictureLoader::PictureLoader(const PictureEffects& effects, Callback onDone)
    : effects_(effects), onDone_(std::move(onDone)) {}

void PictureLoader::loadBytes(const QByteArray& bytes) {
    runInBackground([bytes] { return decode(bytes); }, onDone_);
}

void PictureLoader::loadPackaged(const QString& path) {
    const std::shared_ptr<PackagedPicture> file = packaged(path);
    if (file->isDecoded() && effects_.isEmpty()) {
        Host::current().tasks().post(guard(this, [this, file] { onDone_(file->picture()); }));
    } else {
        runInBackground([file] { return file->picture(); }, onDone_);
    }
}

void PictureLoader::loadRemote(const PictureRequest& request) {
    request_ = request;
    if (request.cachedFiles.isEmpty()) return download();
    const AppFiles& files = Host::current().files();
    runInBackground([&files, paths = request.cachedFiles] { return firstReadable(files, paths); },
                    [this](const LoadedPicture& picture) {
                        if (picture.original.isNull()) return download();
                        onDone_(picture);
                    });
}

void PictureLoader::cancel() {
    cancelled_ = true;
    if (exchange_ != 0) Host::current().http().cancel(std::exchange(exchange_, 0));
}

QImage PictureLoader::packagedNow(const QString& path) {
    return packaged(path)->picture().original;
}

void PictureLoader::runInBackground(std::function<LoadedPicture()> work, Callback then) {
    Host::current().tasks().runInBackground(
        [work = std::move(work), effects = effects_] {
            LoadedPicture picture = work();
            picture.finished = effects.appliedTo(picture.original);
            return picture;
        },
        guard(this, std::move(then)));
}

void PictureLoader::download() {
    platform::HttpRequest request = request_.download;
    request.redirects = platform::HttpRequest::Redirects::OneToSameHost;
    exchange_ = Host::current().http().send(
        request, guard(this, [this](const platform::HttpResponse& response) { downloaded(response); }));
}

void PictureLoader::downloaded(const platform::HttpResponse& response) {
    exchange_ = 0;
    if (response.isIncomplete() && !response.body.isEmpty()) {
        qDebug().noquote() << "图片加载不完整：" << response.body.size() << response.bytesExpected;
        if (retries_++ < kMaxRetries) return download();
    }
    if (!response.ok) return onDone_(failed(response.failure));
    // What was cut short still shows as far as it goes, but is fetched again next time.
    runInBackground(
        [bytes = response.body] {
            LoadedPicture picture = decode(bytes);
            picture.isWhole = platform::isWholePicture(bytes);
            return picture;
        },
        [this](const LoadedPicture& picture) {
            if (picture.isWhole && !picture.original.isNull() &&
                request_.cachedFiles.contains(request_.cachePath)) {
                Host::current().files().writeLater(request_.cachePath, picture.bytes);
            }
            onDone_(picture);
        });
}

}  // namespace kelo
