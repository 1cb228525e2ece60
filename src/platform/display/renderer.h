#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QTransform>
#include <vector>

class QPainter;

namespace platform {

class Layer;
class Node;

/// Paints a tree of nodes. It visits only what lies inside the clip and paints only what nothing opaque
/// covers, so a frame costs what is visible, however long the lists and however deep the stack of
/// backgrounds.
class Renderer {
public:
    /// Paints `area` of the node, in the node's own coordinates, which the painter must be set up for.
    static void paint(QPainter& painter, const Node& node, const QRectF& area);
    /// The same into a new image, transparent where nothing is drawn.
    static QImage snapshot(const Node& node, const QRectF& area, double scale = 1);

private:
    /// Where and how a node appears on the device.
    struct Placement {
        QTransform toDevice;
        QRect clip;
        double alpha = 1;
    };

    struct Item {
        const Node* node = nullptr;
        Placement placement;
        /// The shadow of the node's children rather than its own drawing.
        bool isShadow = false;
        QRegion exposed;
    };

    void collect(const Node& node, const Placement& placement);
    void collectChildren(const Layer& layer, const Placement& placement);
    void removeCoveredParts();
    void paintItems(QPainter& painter) const;
    static void paintShadow(QPainter& painter, const Layer& layer, const Placement& placement);

    std::vector<Item> items_;
};

}  // namespace platform
