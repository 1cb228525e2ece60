/*
 * Shows one message box at a time and keeps later requests in a queue. `box_` is the switch
 * between the two: while it is set, `show` queues, otherwise it opens at once. `press` closes the
 * box, runs the callback and then opens the next request in line.
 */
#include "framework/system/alert.h"

#include <QDebug>
#include <QScopeGuard>

#include "framework/system/alert_box.h"

namespace kelo {
namespace {

Weak<Alert> layer;

}  // namespace

Alert::Alert() : Overlay({0xFFFFFF, 0.1}) {
    if (!layer) layer = this;
    castShadow();
}

Alert& Alert::global() {
    return *layer;
}

void Alert::show(const QString& text, const Function& click, const QStringList& buttonLabels) {
    const Request request{text, click, buttonLabels.isEmpty() ? QStringList{"确定"} : buttonLabels};
    if (!layer) {
        // Without a layer the text goes to the log only, and `click` is not run.
        qDebug().noquote() << text;
    } else if (layer->box_) {
        layer->alerts_.push_back(request);
    } else {
        layer->open(request);
    }
}

void Alert::refresh() {
    Overlay::refresh();
    layout();
}

void Alert::layout() {
    if (box_) box_->moveTo((width() - box_->width()) / 2, (height() - box_->height()) / 2);
}

void Alert::open(const Request& request) {
    buttonClick_ = request.click;
    box_ = attach(
        create<AlertBox>(request.text, request.buttonLabels, [this](const QString& label) { press(label); }));
    layout();
    setVisible(true);
}

void Alert::press(const QString& label) {
    setVisible(false);
    clearChildren();
    // Cleared before the callback runs, so that a `show` inside it opens at once instead of
    // queueing.
    box_ = nullptr;

    // A box that the callback opens goes ahead of those that wait.
    const auto showNext = qScopeGuard([this] {
        if (box_ || alerts_.empty()) return;
        // `open` takes the request by reference, so it is popped only afterwards.
        open(alerts_.front());
        alerts_.pop_front();
    });
    // Emptied before the call, so that a box opened by the callback keeps its own `buttonClick_`.
    std::exchange(buttonClick_, nullptr).call({label});
}

}  // namespace kelo
