#include "platform/media/desktop_camera.h"

#include <QDialog>
#include <memory>
#include <utility>

#include "platform/device/tasks.h"
#include "platform/media/multimedia.h"
#include "platform/media/picture_codec.h"

namespace platform {
namespace {

constexpr int kPhotoQuality = 95;

}  // namespace

bool DesktopCamera::isAvailable() const {
    const Multimedia* multimedia = Multimedia::load();
    return multimedia && multimedia->hasCamera();
}

void DesktopCamera::capture(MediaCallback done) {
    Multimedia* multimedia = Multimedia::load();
    if (!multimedia) return tasks_.post([done = std::move(done)] { done(nullptr); });
    auto picture = std::make_shared<QImage>();
    const auto accepted = [picture]() -> PictureDialog::Fetch {
        return [picture = *picture] { return encodeJpeg(picture, kPhotoQuality); };
    };
    dialog_.show(multimedia->createViewfinder(picture), accepted, std::move(done));
}

}  // namespace platform
