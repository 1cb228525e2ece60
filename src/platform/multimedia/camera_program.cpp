// The camera program, which the app starts beside itself to learn whether there is a camera and to take a
// photo. The multimedia libraries, their threads and the graphics stack that turning frames into pictures
// may load all end with it.

#include <unistd.h>

#include <QApplication>
#include <QCamera>
#include <QDebug>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWindow>
#include <cstring>
#include <memory>

#include "platform/media/camera_wire.h"
#include "platform/media/picture_codec.h"

namespace platform {
namespace {

constexpr QSize kPreviewSize(640, 480);

/// Shows what the camera sees; accepting it keeps the last frame. A failing camera rejects it, and so does
/// the end of the program's input, which tells that the app is gone.
class Viewfinder : public QDialog {
public:
    Viewfinder() {
        setWindowTitle("拍照");
        addControls();
        connect(&sink_, &QVideoSink::videoFrameChanged, this, &Viewfinder::showFrame);
        connect(&camera_, &QCamera::errorOccurred, this, &QDialog::reject, Qt::QueuedConnection);
        connect(this, &QDialog::finished, &camera_, &QCamera::stop);
        connect(&appInput_, &QSocketNotifier::activated, this, &Viewfinder::readAppInput);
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

    /// The app says nothing; its input only ends.
    void readAppInput() {
        char chunk[64];
        if (::read(STDIN_FILENO, chunk, sizeof chunk) > 0) return;
        appInput_.setEnabled(false);
        reject();
    }

    QLabel* preview_ = new QLabel(this);
    QPushButton* shutter_ = nullptr;
    QImage picture_;
    QSocketNotifier appInput_{STDIN_FILENO, QSocketNotifier::Read};
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
};

bool write(const QByteArray& bytes) {
    QFile out;
    return out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           out.write(bytes) == bytes.size();
}

int answerWhetherThereIsACamera(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const bool there = !QMediaDevices::videoInputs().isEmpty();
    return write(QByteArray(there ? camerawire::cameraAnswer : camerawire::noCameraAnswer) + '\n') ? 0 : 1;
}

/// The app's window, as far as the window system lets another program name it.
std::unique_ptr<QWindow> appWindow(const char* id) {
    bool valid = false;
    const WId window = QByteArray(id).toULongLong(&valid);
    return std::unique_ptr<QWindow>(valid ? QWindow::fromWinId(window) : nullptr);
}

int takePhoto(int argc, char** argv) {
    const QApplication application(argc, argv);
    if (QMediaDevices::videoInputs().isEmpty()) {
        qWarning() << "There is no camera";
        return 1;
    }
    const std::unique_ptr<QWindow> above = argc > 2 ? appWindow(argv[2]) : nullptr;
    Viewfinder viewfinder;
    if (above) {
        viewfinder.winId();  // makes the window that the parent is given to
        viewfinder.windowHandle()->setTransientParent(above.get());
    }
    if (viewfinder.exec() != QDialog::Accepted) return 1;
    const QByteArray photo = encodeJpeg(viewfinder.picture(), camerawire::photoQuality);
    return !photo.isEmpty() && write(photo) ? 0 : 1;
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
    using namespace platform;
    if (argc == 2 && std::strcmp(argv[1], camerawire::askArgument) == 0) {
        return answerWhetherThereIsACamera(argc, argv);
    }
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], camerawire::takeArgument) == 0) {
        return takePhoto(argc, argv);
    }
    qWarning("Usage: yumodo-camera ask | yumodo-camera take [WINDOW]");
    return 2;
}
