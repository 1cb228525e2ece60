#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "platform/media/media_item.h"

class QDialog;

namespace platform {

class Tasks;

/// Shows a modal dialog that ends with a picture, without stopping the event loop behind it.
class PictureDialog {
public:
    /// Produces the picture's bytes in the background; none stand for a failure.
    using Fetch = std::function<QByteArray()>;

    explicit PictureDialog(Tasks& tasks);
    ~PictureDialog();

    /// `accepted` runs when the user accepts the dialog. While one is open, another counts as cancelled.
    void show(std::unique_ptr<QDialog> dialog, std::function<Fetch()> accepted, MediaCallback done);

private:
    void deliver(Fetch fetch, MediaCallback done);

    Tasks& tasks_;
    std::unique_ptr<QDialog> dialog_;
};

}  // namespace platform
