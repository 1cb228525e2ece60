#pragma once

#include <QString>
#include <memory>

#include "platform/media/camera.h"

class QProcess;

namespace platform {

class Tasks;

/// The computer's default camera, behind a viewfinder with a shutter button. Both the question whether
/// there is one and the viewfinder run in a program of their own beside this one: what the multimedia
/// libraries load, their threads and their buffers are all given back when it ends.
class DesktopCamera : public Camera {
public:
    explicit DesktopCamera(Tasks& tasks);
    /// With another program, which speaks as the camera program does.
    DesktopCamera(Tasks& tasks, QString program);
    ~DesktopCamera() override;

    /// Asks the program, and once it has found a camera, answers so for the rest of the run.
    bool isAvailable() const override;
    /// While the viewfinder is open, another capture counts as cancelled.
    void capture(MediaCallback done) override;

private:
    void deliver(QByteArray photo, MediaCallback done);

    Tasks& tasks_;
    QString program_;
    mutable bool found_ = false;
    std::unique_ptr<QProcess> viewfinder_;
};

}  // namespace platform
