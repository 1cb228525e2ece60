/*
 * Runs a separate program both to ask whether there is a camera and to take a photo. The question
 * blocks until it is answered, while a capture returns at once and its result comes through the
 * process's signals. Success, cancelling and failure all end in one function that posts the
 * callback to a later turn. The process pointer doubles as the mark that a viewfinder is open.
 */
#include "platform/media/desktop_camera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <memory>
#include <utility>

#include "platform/device/tasks.h"
#include "platform/media/camera_wire.h"

namespace platform {
namespace {

/// Far above what asking takes, which is a small part of a second.
constexpr int kAskTimeoutMs = 10'000;

}  // namespace

DesktopCamera::DesktopCamera(Tasks& tasks)
    : DesktopCamera(tasks, QCoreApplication::applicationDirPath() + "/" YUMODO_CAMERA_PROGRAM) {}

DesktopCamera::DesktopCamera(Tasks& tasks, QString program) : tasks_(tasks), program_(std::move(program)) {}

DesktopCamera::~DesktopCamera() {
    if (!viewfinder_) return;
    // Disconnected before the kill, so that its finished signal cannot call into an object being
    // destroyed. The pending callback is not called.
    viewfinder_->disconnect();
    viewfinder_->kill();
    viewfinder_->waitForFinished();
}

bool DesktopCamera::isAvailable() const {
    if (found_) return true;
    QProcess asking;
    asking.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    asking.start(program_, {camerawire::askArgument});
    // This is also false when the program could not be started, not just after the timeout.
    if (!asking.waitForFinished(kAskTimeoutMs)) {
        qWarning() << "The camera program did not answer:" << asking.errorString();
        asking.kill();
        asking.waitForFinished();
        return false;
    }
    // Only a yes is remembered; after a no, the next call asks again.
    found_ = asking.readAllStandardOutput().trimmed() == camerawire::cameraAnswer;
    return found_;
}

void DesktopCamera::capture(MediaCallback done) {
    if (viewfinder_) return deliver({}, std::move(done));
    viewfinder_ = std::make_unique<QProcess>();
    QProcess* viewfinder = viewfinder_.get();
    viewfinder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Both signal handlers below hold a copy of this. Disconnecting first makes sure that only one
    // of them delivers a result.
    const auto finish = [this, done](QByteArray photo) {
        viewfinder_->disconnect();
        // The process is freed in a later turn, out of its own signal.
        tasks_.post([ended = std::shared_ptr<QProcess>(std::move(viewfinder_))] {});
        deliver(std::move(photo), done);
    };
    QObject::connect(viewfinder, &QProcess::finished,
                     [viewfinder, finish](int code, QProcess::ExitStatus status) {
                         const bool taken = status == QProcess::NormalExit && code == 0;
                         finish(taken ? viewfinder->readAllStandardOutput() : QByteArray());
                     });
    QObject::connect(viewfinder, &QProcess::errorOccurred,
                     [viewfinder, finish](QProcess::ProcessError error) {
                         // A program that never started sends no finished signal, so that case is
                         // ended here. Other errors, such as a crash, are followed by finished,
                         // and handling them here too would end the capture twice.
                         if (error != QProcess::FailedToStart) return;
                         qWarning() << "Could not start the camera program:" << viewfinder->errorString();
                         finish({});
                     });
    QStringList arguments{camerawire::takeArgument};
    // The viewfinder stays above the app's window, as a dialog of the app would.
    if (const QWindow* window = QGuiApplication::focusWindow()) arguments << QString::number(window->winId());
    viewfinder->start(program_, arguments);
}

void DesktopCamera::deliver(QByteArray photo, MediaCallback done) {
    tasks_.post([photo = std::move(photo), done = std::move(done)] {
        // An empty photo stands for cancelled, failed or refused; the callback gets null for all
        // three.
        done(photo.isEmpty() ? nullptr : &create<MediaItem>(photo));
    });
}

}  // namespace platform
