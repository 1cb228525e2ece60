// The module of the computer's camera, which the platform loads by its first use.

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
#include <utility>

#include "platform/media/multimedia.h"

namespace platform {
namespace {

constexpr QSize kPreviewSize(640, 480);

/// Shows what the camera sees; accepting it keeps the last frame. A failing camera rejects it.
class Viewfinder : public QDialog {
public:
    // `picture` must not be null, since each valid frame is written through it.
    explicit Viewfinder(std::shared_ptr<QImage> picture) : picture_(std::move(picture)) {
        setWindowTitle("拍照");
        addControls();
        connect(&sink_, &QVideoSink::videoFrameChanged, this, &Viewfinder::showFrame);
        // Queued, so that an error raised by `start` below rejects the dialog only once an event
        // loop runs; a rejection during construction would be lost when the dialog is then shown.
        connect(&camera_, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
        // `finished` follows both accepting and rejecting, so the camera stops either way, even
        // while the dialog object lives on.
        connect(this, &QDialog::finished, &camera_, &QCamera::stop);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

private:
    void addControls() {
        preview_->setFixedSize(kPreviewSize);
        preview_->setAlignment(Qt::AlignCenter);

        auto* buttons = new QDialogButtonBox(this);
        shutter_ = buttons->addButton("拍照", QDialogButtonBox::AcceptRole);
        // Stays off until `showFrame` has a picture to keep.
        shutter_->setEnabled(false);
        buttons->addButton("取消", QDialogButtonBox::RejectRole);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* column = new QVBoxLayout(this);
        column->addWidget(preview_);
        column->addWidget(buttons);
    }

    void showFrame(const QVideoFrame& frame) {
        // An invalid frame leaves the last picture as it was.
        if (!frame.isValid()) return;
        *picture_ = frame.toImage();
        // Only the preview is scaled: a frame of 1920x1080 shows as 640x360, while the shared
        // picture keeps its full size.
        preview_->setPixmap(QPixmap::fromImage(picture_->scaled(kPreviewSize, Qt::KeepAspectRatio)));
        shutter_->setEnabled(!picture_->isNull());
    }

    QLabel* preview_ = new QLabel(this);
    QPushButton* shutter_ = nullptr;
    std::shared_ptr<QImage> picture_;
    QCamera camera_;
    QVideoSink sink_;
    // Declared after the camera and the sink, so it is destroyed before them.
    QMediaCaptureSession session_;
};

class QtMultimedia : public Multimedia {
public:
    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    std::unique_ptr<QDialog> createViewfinder(std::shared_ptr<QImage> picture) override {
        return std::make_unique<Viewfinder>(std::move(picture));
    }
};

}  // namespace
}  // namespace platform

// Built by the first call and owned here; callers must not delete it.
platform::Multimedia* yumodoMultimedia() {
    static platform::QtMultimedia multimedia;
    return &multimedia;
}
