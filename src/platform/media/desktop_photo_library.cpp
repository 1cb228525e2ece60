#include "platform/media/desktop_photo_library.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <memory>
#include <utility>

namespace platform {
namespace {

/// No photo is this long; of a film chosen by mistake only the beginning is read, and fails to decode.
constexpr qint64 kLongestFile = qint64{128} * 1024 * 1024;

QString picturesFolder() {
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return pictures.exists() ? pictures.path() : QDir::homePath();
}

QByteArray readPictureFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(qMin(file.size(), kLongestFile)) : QByteArray();
}

}  // namespace

void DesktopPhotoLibrary::browse(QSize /*largest*/, MediaCallback done) {
    auto chooser = std::make_unique<QFileDialog>(nullptr, "选择照片", picturesFolder(),
                                                 "图片 (*.jpg *.jpeg *.png *.gif *.bmp)");
    chooser->setFileMode(QFileDialog::ExistingFile);
    const auto accepted = [dialog = chooser.get()]() -> PictureDialog::Fetch {
        return [path = dialog->selectedFiles().value(0)] { return readPictureFile(path); };
    };
    dialog_.show(std::move(chooser), accepted, std::move(done));
}

}  // namespace platform
