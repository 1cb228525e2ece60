/*
 * Prints nodes page by page in the order `start`, `addPage`, `send`, changing each node's scale
 * for the print and restoring it in `send`.
 */
#include "framework/tools/print.h"

#include <algorithm>
#include <utility>

#include "platform/device/host.h"

namespace kelo {

bool Print::start() {
    job_ = platform::Host::current().printer().startJob();
    return job_ != nullptr;
}

void Print::addPage(platform::Node& sprite, std::optional<QRectF> printArea,
                    std::optional<platform::PrintOptions> options, int /*frameNum*/) {
    if (!job_) throw Error("the print job is not started");
    const QRectF area = printArea.value_or(QRectF(0, 0, sprite.width(), sprite.height()));
    if (!area.isValid()) throw Error("the print area is empty");

    rememberScale(sprite);
    // The smaller ratio lets the whole area fit: 300 by 200 on a page of 600 by 800 gives 2, not
    // 4.
    const double scale = std::min(pageWidth() / area.width(), pageHeight() / area.height());
    sprite.setScale(scale, scale);
    platform::printNode(*job_, sprite, area, options.value_or(platform::PrintOptions{.printAsBitmap = true}));
}

void Print::send() {
    // Moving the job out leaves `job_` null, so further pages need a new `start`.
    if (const auto job = std::move(job_)) job->send();
    for (const FormerScale& former : std::exchange(formerScales_, {})) {
        if (former.node) former.node->setScale(former.x, former.y);
    }
}

void Print::rememberScale(platform::Node& node) {
    const auto isOfNode = [&](const FormerScale& former) { return former.node.get() == &node; };
    // Only the first scale is kept, since a second page would otherwise record the print scale.
    if (std::ranges::none_of(formerScales_, isOfNode))
        formerScales_.push_back({node, node.scaleX(), node.scaleY()});
}

}  // namespace kelo
