#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>

namespace platform {

/// While it exists, a painter works in whole pixels of its device, whatever the node's scale and the
/// screen's density. That is where fills and image copies are fast and sharp.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter);
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;
    ~DevicePixels();

    /// From the coordinates that the painter worked in before.
    const QTransform& toDevice() const { return toDevice_; }

    /// Whether a transform only moves and enlarges or shrinks, so that rectangles stay rectangles.
    static bool isUpright(const QTransform& transform);
    /// Rounds each edge, so that neighbours neither overlap nor leave a gap.
    static QRect snap(const QRectF& rect);

private:
    QPainter& painter_;
    QTransform world_;
    QTransform toDevice_;
};

}  // namespace platform
