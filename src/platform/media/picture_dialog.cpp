/*
 * Shows one dialog at a time and turns its outcome into a call of `done`, with the bytes fetched
 * in the background once the user accepts.
 */
#include "platform/media/picture_dialog.h"

#include <QDialog>
#include <utility>

#include "platform/device/tasks.h"

namespace platform {

PictureDialog::PictureDialog(Tasks& tasks) : tasks_(tasks) {}

PictureDialog::~PictureDialog() = default;

void PictureDialog::show(std::unique_ptr<QDialog> dialog, std::function<Fetch()> accepted,
                         MediaCallback done) {
    if (dialog_) {
        // An empty fetch yields no bytes, so `done` gets its null by the same path as a cancelled
        // dialog.
        deliver({}, std::move(done));
        return;
    }
    dialog_ = std::move(dialog);
    const auto finish = [this, accepted = std::move(accepted), done = std::move(done)](int result) {
        deliver(result == QDialog::Accepted ? accepted() : Fetch(), done);
        // The dialog is still emitting `finished`, so it must outlive this call; releasing it now
        // already lets another be shown.
        dialog_.release()->deleteLater();
    };
    QObject::connect(dialog_.get(), &QDialog::finished, dialog_.get(), finish, Qt::SingleShotConnection);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
}

void PictureDialog::deliver(Fetch fetch, MediaCallback done) {
    tasks_.runInBackground([fetch = std::move(fetch)] { return fetch ? fetch() : QByteArray(); },
                           [done = std::move(done)](const QByteArray& bytes) {
                               done(bytes.isEmpty() ? nullptr : &create<MediaItem>(bytes));
                           });
}

}  // namespace platform
