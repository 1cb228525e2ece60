#pragma once

#include <QImage>
#include <memory>

class QDialog;

namespace platform {

/// The computer's camera. It lives in a module of its own, which its first use loads: the multimedia
/// libraries would slow every start, and most sessions take no photo. The module knows nothing of the rest
/// of the platform.
class Multimedia {
public:
    virtual ~Multimedia() = default;

    virtual bool hasCamera() const = 0;
    /// Shows what the camera sees. Accepting it leaves the last frame in `picture`; a failing camera
    /// rejects it.
    virtual std::unique_ptr<QDialog> createViewfinder(std::shared_ptr<QImage> picture) = 0;

    /// The module beside the program, loaded by the first call. Null when it cannot be loaded, which the
    /// log tells once.
    static Multimedia* load();
    /// The module in that folder, or null.
    static Multimedia* loadFrom(const QString& folder);
};

}  // namespace platform

/// What the module exports: its one instance, which lasts as long as the program.
extern "C" platform::Multimedia* yumodoMultimedia();
