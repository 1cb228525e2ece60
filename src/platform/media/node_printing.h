#pragma once

#include <QRectF>

namespace platform {

class Node;
class PrintJob;

struct PrintOptions {
    /// Otherwise shapes reach the printer as shapes.
    bool printAsBitmap = false;
};

/// Adds a page that shows `area`, given in the node's own coordinates, at the node's scale and one point a
/// unit, from the page's top-left corner.
void printNode(PrintJob& job, const Node& node, const QRectF& area, PrintOptions options);

}  // namespace platform
