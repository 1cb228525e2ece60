#include "platform/display/graphics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/display/device_pixels.h"
#include "platform/display/node.h"

namespace platform {
namespace {

/// Thicker lines show the shape of their caps, and are drawn as paths.
constexpr double kThickestPlainLine = 3;

QColor toColor(std::uint32_t rgb, double alpha) {
    QColor color(rgb);
    color.setAlphaF(alpha > 0 ? static_cast<float>(std::min(alpha, 1.0)) : 0);
    return color;
}

QBrush toBrush(const LinearGradient& gradient) {
    QLinearGradient result(gradient.start, gradient.end);
    for (const auto& stop : gradient.stops) {
        result.setColorAt(stop.position, toColor(stop.fill.color, stop.fill.alpha));
    }
    if (gradient.reflect) result.setSpread(QGradient::ReflectSpread);
    return result;
}

QPen toPen(const Stroke& stroke) {
    return {toColor(stroke.color, stroke.alpha), stroke.width, Qt::SolidLine,
            stroke.roundCaps ? Qt::RoundCap : Qt::FlatCap, stroke.roundJoins ? Qt::RoundJoin : Qt::MiterJoin};
}

bool isFinite(const QRectF& rect) {
    return std::isfinite(rect.right()) && std::isfinite(rect.bottom());
}

QRectF grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

QPainterPath polyline(const std::vector<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QList<QPointF>(points.begin(), points.end()));
    return path;
}

QPainterPath roundRect(const QRectF& rect, const Corners& corners) {
    const auto diameter = [&](double radius) {
        return radius > 0 ? std::min({2 * radius, rect.width(), rect.height()}) : 0;
    };
    QPainterPath path({rect.left(), rect.center().y()});
    const auto turn = [&](QPointF corner, double size, QPointF inward, double startAngle) {
        if (size == 0) return path.lineTo(corner);
        path.arcTo(QRectF(corner, corner + inward * size).normalized(), startAngle, -90);
    };
    turn(rect.topLeft(), diameter(corners.topLeft), {1, 1}, 180);
    turn(rect.topRight(), diameter(corners.topRight), {-1, 1}, 90);
    turn(rect.bottomRight(), diameter(corners.bottomRight), {-1, -1}, 0);
    turn(rect.bottomLeft(), diameter(corners.bottomLeft), {1, -1}, 270);
    path.closeSubpath();
    return path;
}

/// The pixels of a rectangle, which keeps at least one in each direction.
QRect pixelsOf(const QRectF& rect, const QTransform& toDevice) {
    QRect pixels = DevicePixels::snap(toDevice.mapRect(rect));
    if (rect.width() > 0 && pixels.width() == 0) pixels.setWidth(1);
    if (rect.height() > 0 && pixels.height() == 0) pixels.setHeight(1);
    return pixels;
}

void fillFrame(QPainter& painter, const QRect& outer, int thickness, const QBrush& brush) {
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    for (const QRect& side : QRegion(outer) - (inner.isValid() ? inner : QRect()))
        painter.fillRect(side, brush);
}

}  // namespace

struct Graphics::Figure {
    /// Empty for a plain rectangle, which `rect` alone describes.
    QPainterPath path;
    QRectF rect;
    QBrush brush = Qt::NoBrush;
    QPen pen = Qt::NoPen;

    bool isFilled() const { return brush.style() != Qt::NoBrush; }
    bool isStroked() const { return pen.style() != Qt::NoPen; }
    QRectF bounds() const { return isStroked() ? grown(rect, std::max(pen.widthF(), 1.0) / 2) : rect; }

    QPainterPath outline() const {
        QPainterPath outline = path;
        if (outline.isEmpty()) outline.addRect(rect);
        return outline;
    }

    bool contains(QPointF point) const {
        if (!bounds().contains(point)) return false;
        if (isFilled() && (path.isEmpty() || path.contains(point))) return true;
        return isStroked() && QPainterPathStroker(pen).createStroke(outline()).contains(point);
    }

    void paint(QPainter& painter) const {
        const bool showsFill = isFilled() && (brush.gradient() || brush.color().alpha() > 0);
        const bool showsStroke = isStroked() && pen.color().alpha() > 0;
        if (!showsFill && !showsStroke) return;

        if (path.isEmpty() && !brush.gradient() && DevicePixels::isUpright(painter.worldTransform())) {
            const DevicePixels device(painter);
            if (showsFill) painter.fillRect(pixelsOf(rect, device.toDevice()), brush.color());
            if (showsStroke) {
                const int thickness = std::max(1, qRound(pen.widthF() * device.toDevice().m11()));
                fillFrame(painter, pixelsOf(bounds(), device.toDevice()), thickness, pen.brush());
            }
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        if (showsFill) painter.fillPath(outline(), brush);
        if (showsStroke) painter.strokePath(outline(), pen);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
};

Graphics::Graphics(Node& owner) : owner_(owner) {}

Graphics::~Graphics() = default;

Graphics& Graphics::clear() {
    if (!figures_.empty()) owner_.invalidate();
    figures_.clear();
    bounds_ = opaqueBounds_ = {};
    return clearFill().clearStroke();
}

Graphics& Graphics::setFill(const Fill& fill) {
    clearFill();
    fill_ = fill;
    return *this;
}

Graphics& Graphics::setGradientFill(const LinearGradient& gradient) {
    clearFill();
    gradient_ = std::make_unique<LinearGradient>(gradient);
    return *this;
}

Graphics& Graphics::clearFill() {
    fill_.reset();
    gradient_.reset();
    return *this;
}

Graphics& Graphics::setStroke(const Stroke& stroke) {
    stroke_ = stroke;
    return *this;
}

Graphics& Graphics::clearStroke() {
    stroke_.reset();
    return *this;
}

Graphics& Graphics::drawLine(QPointF from, QPointF to) {
    const bool horizontal = from.y() == to.y();
    if (!stroke_ || stroke_->width > kThickestPlainLine || (!horizontal && from.x() != to.x())) {
        return drawPolyline({from, to});
    }
    const double half = std::max(stroke_->width, 1.0) / 2;
    const QPointF across = horizontal ? QPointF(0, half) : QPointF(half, 0);
    const QRectF line = QRectF(from, to).normalized();
    return append({.rect = {line.topLeft() - across, line.bottomRight() + across},
                   .brush = toColor(stroke_->color, stroke_->alpha)});
}

Graphics& Graphics::drawPolyline(const std::vector<QPointF>& points) {
    const QPainterPath path = polyline(points);
    if (!stroke_ || path.isEmpty()) return *this;
    return append({.path = path, .rect = path.boundingRect(), .pen = toPen(*stroke_)});
}

Graphics& Graphics::drawRect(const QRectF& rect) {
    noteOpaque(rect);
    return append(styled({.rect = rect.normalized()}));
}

Graphics& Graphics::drawRoundRect(const QRectF& rect, const Corners& corners) {
    if (corners == Corners() || !isFinite(rect) || rect.isEmpty()) return drawRect(rect);
    const double top = std::max({0.0, corners.topLeft, corners.topRight});
    const double bottom = std::max({0.0, corners.bottomLeft, corners.bottomRight});
    noteOpaque(rect.adjusted(1, top + 1, -1, -bottom - 1));
    return drawPath(roundRect(rect, corners));
}

Graphics& Graphics::drawEllipse(const QRectF& rect) {
    QPainterPath path;
    if (isFinite(rect)) path.addEllipse(rect);
    return drawPath(path);
}

Graphics& Graphics::drawCircle(QPointF centre, double radius) {
    return drawEllipse(grown({centre, centre}, radius));
}

Graphics& Graphics::drawPolygon(const std::vector<QPointF>& points) {
    QPainterPath path = polyline(points);
    path.closeSubpath();
    return drawPath(path);
}

Graphics& Graphics::drawPath(const QPainterPath& path) {
    return path.isEmpty() ? *this : append(styled({.path = path, .rect = path.boundingRect()}));
}

bool Graphics::isEmpty() const {
    return figures_.empty();
}

bool Graphics::contains(QPointF point) const {
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.contains(point); });
}

void Graphics::paint(QPainter& painter) const {
    for (const Figure& figure : figures_) figure.paint(painter);
}

Graphics::Figure Graphics::styled(Figure figure) const {
    if (fill_) figure.brush = toColor(fill_->color, fill_->alpha);
    if (gradient_) figure.brush = toBrush(*gradient_);
    if (stroke_) figure.pen = toPen(*stroke_);
    return figure;
}

Graphics& Graphics::append(Figure figure) {
    if (!isFinite(figure.bounds()) || (!figure.isFilled() && !figure.isStroked())) return *this;
    bounds_ |= figure.bounds();
    figures_.push_back(std::move(figure));
    owner_.invalidate();
    return *this;
}

void Graphics::noteOpaque(const QRectF& rect) {
    if (fill_ && fill_->alpha >= 1 && isFinite(rect) && opaqueBounds_.isEmpty()) opaqueBounds_ = rect;
}

}  // namespace platform
