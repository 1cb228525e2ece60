#include "platform/media/desktop_camera.h"

#include <QCamera>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>
#include <utility>

#include "platform/media/picture_codec.h"

namespace platform {
namespace {

constexpr QSize kPreviewSize(640, 480);
constexpr int kPhotoQuality = 95;

/// Shows what the camera sees; accepting it keeps the last frame. A failing camera rejects it.
class Viewfinder : public QDialog {
public:
    Viewfinder() {
        setWindowTitle("拍照");
        addControls();
        connect(&sink_, &QVideoSink::videoFrameChanged, this, &Viewfinder::showFrame);
        connect(&camera_, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
        connect(this, &QDialog::finished, &camera_, &QCamera::stop);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

    const QImage& picture() const { return picture_; }

private:
    void addControls() {
        preview_->setFixedSize(kPreviewSize);
        preview_->setAlignment(Qt::AlignCenter);

        auto* buttons = new QDialogButtonBox(this);
        shutter_ = buttons->addButton("拍照", QDialogButtonBox::AcceptRole);
        shutter_->setEnabled(false);
        buttons->addButton("取消", QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* column = new QVBoxLayout(this);
        column->addWidget(preview_);
        column->addWidget(buttons);
    }

    void showFrame(const QVideoFrame& frame) {
        if (!frame.isValid()) return;
        picture_ = frame.toImage();
        preview_->setPixmap(QPixmap::fromImage(picture_.scaled(kPreviewSize, Qt::KeepAspectRatio)));
        shutter_->setEnabled(!picture_.isNull());
    }

    QLabel* preview_ = new QLabel(this);
    QPushButton* shutter_ = nullptr;
    QImage picture_;
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
};

}  // namespace

bool DesktopCamera::isAvailable() const {
    return !QMediaDevices::videoInputs().isEmpty();
}

void DesktopCamera::capture(MediaCallback done) {
    auto viewfinder = std::make_unique<Viewfinder>();
    const auto accepted = [dialog = viewfinder.get()]() -> PictureDialog::Fetch {
        return [picture = dialog->picture()] { return encodeJpeg(picture, kPhotoQuality); };
    };
    dialog_.show(std::move(viewfinder), accepted, std::move(done));
}

}  // namespace platform
