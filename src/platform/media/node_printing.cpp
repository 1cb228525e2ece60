/*
 * Adds one page to a print job and draws part of a node on it, as shapes or as a bitmap.
 */
#include "platform/media/node_printing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/display/node.h"
#include "platform/display/renderer.h"
#include "platform/media/printer.h"

namespace platform {

void printNode(PrintJob& job, const Node& node, const QRectF& area, PrintOptions options) {
    job.addPage([&](QPainter& painter) {
        painter.scale(node.scaleX(), node.scaleY());
        // Applies before the scaling above: with a corner at (10, 20) and a scale of 2, the point
        // (15, 20) lands at (10, 0).
        painter.translate(-area.topLeft());
        if (options.printAsBitmap) {
            // The larger scale decides: a node scaled 2 by 3 gets 12 pixels a unit.
            const double scale = std::max(node.scaleX(), node.scaleY()) * PrintJob::kDotsPerPoint;
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(area, Renderer::snapshot(node, area, scale));
        } else {
            Renderer::paint(painter, node, area);
        }
    });
}

}  // namespace platform
