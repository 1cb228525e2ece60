/*
 * Records shapes as a list of figures and replays them when the node is painted. The setters
 * change a current style, and each drawing call copies that style into its figure, so a style must
 * be set before the shape that uses it. `append` is the one way into the list: it drops figures
 * that are unstyled or not finite, and invalidates the owner for the others. Bounds and hit tests
 * are worked out from the same list.
 */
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

// The colour's own top byte is ignored in favour of `alpha`, which is capped at 1; a negative or
// NaN alpha gives full transparency.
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

// Two tests do for four numbers: right is x plus width and bottom is y plus height, so an infinity
// or NaN in either part shows in the sum.
bool isFinite(const QRectF& rect) {
    return std::isfinite(rect.right()) && std::isfinite(rect.bottom());
}

QRectF grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// How far to move a figure, in its own units, for an outline `thickness` device pixels thick to cover the
/// pixels right of and below its lines when that is odd, as it does between two pixels when even.
QPointF hintingShift(const QTransform& toDevice, int thickness) {
    // At scale 2, an odd thickness moves the figure by 0.25 units, which is half a device pixel.
    // The scales are divisors, so this is asked only for upright transforms, where both are above
    // zero.
    if (thickness % 2 == 0) return {};
    return {0.5 / toDevice.m11(), 0.5 / toDevice.m22()};
}

QPainterPath polyline(const std::vector<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QList<QPointF>(points.begin(), points.end()));
    return path;
}

// Goes clockwise from the middle of the left edge, and `arcTo` itself adds the straight line to
// each corner's arc.
QPainterPath roundRect(const QRectF& rect, const Corners& corners) {
    const auto diameter = [&](double radius) {
        // The cap keeps an arc inside the rectangle: radius 30 on a 40 by 100 rectangle gives a
        // diameter of 40, not 60. A negative radius makes a square corner.
        return radius > 0 ? std::min({2 * radius, rect.width(), rect.height()}) : 0;
    };
    QPainterPath path({rect.left(), rect.center().y()});
    const auto turn = [&](QPointF corner, double size, QPointF inward, double startAngle) {
        if (size == 0) return path.lineTo(corner);
        // `inward` points from the corner into the shape, so the arc's square may have negative
        // sides until it is normalized. Qt counts angles anticlockwise, hence -90 for a clockwise
        // turn.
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
    // A rectangle from 5.1 to 5.4 would round to no width and vanish; it gets one pixel instead.
    // One that has no width to begin with stays empty.
    QRect pixels = DevicePixels::snap(toDevice.mapRect(rect));
    if (rect.width() > 0 && pixels.width() == 0) pixels.setWidth(1);
    if (rect.height() > 0 && pixels.height() == 0) pixels.setHeight(1);
    return pixels;
}

void fillFrame(QPainter& painter, const QRect& outer, int thickness, const QBrush& brush) {
    // When the sides meet, nothing is left inside and the whole of `outer` is filled: 3 by 3
    // pixels at thickness 2 has no valid inner rectangle. The region's parts do not overlap, so a
    // translucent colour is laid down once.
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    for (const QRect& side : QRegion(outer) - (inner.isValid() ? inner : QRect()))
        painter.fillRect(side, brush);
}

}  // namespace

// One shape with the style it was drawn in. An invalid colour means no fill or no stroke, which
// differs from a valid colour with alpha 0.
struct Graphics::Figure {
    /// Empty for a plain rectangle, which `rect` alone describes.
    QPainterPath path;
    QRectF rect;
    Style style;

    bool isFilled() const { return style.fill.isValid() || style.gradient; }
    bool isStroked() const { return style.stroke.isValid(); }
    // Half the stroke lies outside the shape, and a stroke thinner than one unit counts as one: a
    // width of 4 around 0 to 10 reaches from -2 to 12.
    QRectF bounds() const { return isStroked() ? grown(rect, std::max(style.strokeWidth, 1.0) / 2) : rect; }

    QBrush brush() const { return style.gradient ? toBrush(*style.gradient) : QBrush(style.fill); }
    QPen pen() const {
        return {style.stroke, style.strokeWidth, Qt::SolidLine, style.roundCaps ? Qt::RoundCap : Qt::FlatCap,
                style.roundJoins ? Qt::RoundJoin : Qt::MiterJoin};
    }

    QPainterPath outline() const {
        QPainterPath outline = path;
        if (outline.isEmpty()) outline.addRect(rect);
        return outline;
    }

    // The bounds reject most points cheaply before the costly stroke outline is built. A fill with
    // alpha 0 still counts as hit, although `paint` skips it.
    bool contains(QPointF point) const {
        if (!bounds().contains(point)) return false;
        if (isFilled() && (path.isEmpty() || path.contains(point))) return true;
        return isStroked() && QPainterPathStroker(pen()).createStroke(outline()).contains(point);
    }

    void paint(QPainter& painter) const {
        const bool showsFill = isFilled() && (style.gradient || style.fill.alpha() > 0);
        const bool showsStroke = isStroked() && style.stroke.alpha() > 0;
        if (!showsFill && !showsStroke) return;

        const bool oneColour = showsFill && showsStroke && !style.gradient && style.fill == style.stroke;
        const bool upright = DevicePixels::isUpright(painter.worldTransform());
        const QTransform toDevice = painter.deviceTransform();
        // Even a stroke of width 0 gets one device pixel.
        const int thickness = std::max(1, qRound(style.strokeWidth * toDevice.m11()));
        const QPointF shift =
            showsStroke && style.pixelHinting && upright ? hintingShift(toDevice, thickness) : QPointF();
        const QTransform world = painter.worldTransform();
        // Plain upright rectangles in solid colours are filled in whole pixels, without smoothing.
        // Paths, gradients and turned or mirrored figures take the slower way below.
        if (path.isEmpty() && !style.gradient && upright) {
            // Restores the painter's transform on each return from this block. Rectangles in it
            // must therefore be mapped by `toDevice` first.
            const DevicePixels device(painter);
            const QRectF outer = bounds().translated(shift);
            // An outline in the fill's own colour widens the fill, and does not darken its edge twice.
            if (oneColour) return painter.fillRect(pixelsOf(outer, device.toDevice()), style.fill);
            if (showsFill) painter.fillRect(pixelsOf(rect.translated(shift), device.toDevice()), style.fill);
            if (showsStroke)
                fillFrame(painter, pixelsOf(outer, device.toDevice()), thickness, QBrush(style.stroke));
            return;
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(shift);
        // Fill and stroke overlap by half the stroke's width. Painted one after the other at alpha
        // 0.5, they would reach 0.75 there, so their union is filled once. An opaque colour does
        // not need this.
        if (oneColour && style.fill.alpha() < 255) {
            painter.fillPath(outline().united(QPainterPathStroker(pen()).createStroke(outline())), brush());
        } else {
            if (showsFill) painter.fillPath(outline(), brush());
            if (showsStroke) painter.strokePath(outline(), pen());
        }
        // Undoes the shift, so that it does not carry over to the next figure.
        painter.setWorldTransform(world);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
};

// Made by the first fill or stroke that is set, so a node that draws nothing does without it.
struct Graphics::Drawing {
    std::vector<Figure> figures;
    Style style;
    QRectF opaqueBounds;
};

Graphics::Graphics(Node& owner) : owner_(owner) {}

// Defined here, where `Figure` and `Drawing` are complete types.
Graphics::~Graphics() = default;

// Forgets the styles as well as the figures, so a fill or stroke must be set again before the next
// shape.
Graphics& Graphics::clear() {
    if (!drawing_) return *this;
    if (!drawing_->figures.empty()) owner_.invalidate();
    drawing_->figures.clear();
    drawing_->opaqueBounds = {};
    return clearFill().clearStroke();
}

Graphics& Graphics::setFill(const Fill& fill) {
    // A gradient left behind would win over the new colour in `brush`.
    clearFill();
    drawing().style.fill = toColor(fill.color, fill.alpha);
    return *this;
}

Graphics& Graphics::setGradientFill(const LinearGradient& gradient) {
    clearFill();
    // Shared, so that the figures drawn with it copy a pointer and not the list of stops.
    drawing().style.gradient = std::make_shared<const LinearGradient>(gradient);
    return *this;
}

Graphics& Graphics::clearFill() {
    if (!drawing_) return *this;
    drawing_->style.fill = QColor();
    drawing_->style.gradient.reset();
    return *this;
}

Graphics& Graphics::setStroke(const Stroke& stroke) {
    Style& style = drawing().style;
    style.stroke = toColor(stroke.color, stroke.alpha);
    style.strokeWidth = stroke.width;
    style.roundCaps = stroke.roundCaps;
    style.roundJoins = stroke.roundJoins;
    style.pixelHinting = stroke.pixelHinting;
    return *this;
}

Graphics& Graphics::clearStroke() {
    // The colour alone decides whether there is a stroke, and `setStroke` sets the other fields
    // anew.
    if (drawing_) drawing_->style.stroke = QColor();
    return *this;
}

// Turns a thin level or upright line into a filled rectangle, which takes the fast way in
// `Figure::paint`. From (0, 5) to (10, 5) at width 1 it spans 4.5 to 5.5 in height, which at scale
// 1 rounds to pixel row 5. Other lines become paths.
Graphics& Graphics::drawLine(QPointF from, QPointF to) {
    const bool horizontal = from.y() == to.y();
    const Style& style = this->style();
    if (!style.stroke.isValid() || style.strokeWidth > kThickestPlainLine ||
        (!horizontal && from.x() != to.x())) {
        return drawPolyline({from, to});
    }
    const double half = std::max(style.strokeWidth, 1.0) / 2;
    const QPointF across = horizontal ? QPointF(0, half) : QPointF(half, 0);
    const QRectF line = QRectF(from, to).normalized();
    return append(
        {.rect = {line.topLeft() - across, line.bottomRight() + across}, .style = {.fill = style.stroke}});
}

Graphics& Graphics::drawPolyline(const std::vector<QPointF>& points) {
    const QPainterPath path = polyline(points);
    // A single point makes an empty path too, and draws nothing.
    if (!style().stroke.isValid() || path.isEmpty()) return *this;
    Style outlined = style();
    // Without this, the fill in force would cover the area that the open line bends around.
    outlined.fill = QColor();
    outlined.gradient.reset();
    return append({.path = path, .rect = path.boundingRect(), .style = outlined});
}

Graphics& Graphics::drawRect(const QRectF& rect) {
    noteOpaque(rect);
    return append(styled({.rect = rect.normalized()}));
}

Graphics& Graphics::drawRoundRect(const QRectF& rect, const Corners& corners) {
    // Without rounding, a plain rectangle keeps the fast way of painting and its full opaque area.
    if (corners == Corners() || !isFinite(rect) || rect.isEmpty()) return drawRect(rect);
    const double top = std::max({0.0, corners.topLeft, corners.topRight});
    const double bottom = std::max({0.0, corners.bottomLeft, corners.bottomRight});
    // Leaves out the bands that hold the corners, and one unit more for the smoothed edges: 100 by
    // 50 with radius 10 is opaque from (1, 11) to (99, 39).
    noteOpaque(rect.adjusted(1, top + 1, -1, -bottom - 1));
    return drawPath(roundRect(rect, corners));
}

Graphics& Graphics::drawEllipse(const QRectF& rect) {
    QPainterPath path;
    // A rectangle that is not finite leaves the path empty, and `drawPath` ignores that.
    if (isFinite(rect)) path.addEllipse(rect);
    return drawPath(path);
}

Graphics& Graphics::drawCircle(QPointF centre, double radius) {
    return drawEllipse(grown({centre, centre}, radius));
}

Graphics& Graphics::drawPolygon(const std::vector<QPointF>& points) {
    QPainterPath path = polyline(points);
    // Gives the stroke its last side, back to the first point.
    path.closeSubpath();
    return drawPath(path);
}

Graphics& Graphics::drawPath(const QPainterPath& path) {
    return path.isEmpty() ? *this : append(styled({.path = path, .rect = path.boundingRect()}));
}

bool Graphics::isEmpty() const {
    return !drawing_ || drawing_->figures.empty();
}

QRectF Graphics::bounds() const {
    QRectF bounds;
    if (!drawing_) return bounds;
    // The null rectangle at the start adds nothing, so the union does not stretch to the origin.
    for (const Figure& figure : drawing_->figures) bounds |= figure.bounds();
    return bounds;
}

QRectF Graphics::opaqueBounds() const {
    return drawing_ ? drawing_->opaqueBounds : QRectF();
}

bool Graphics::contains(QPointF point) const {
    return drawing_ && std::ranges::any_of(drawing_->figures,
                                           [&](const Figure& figure) { return figure.contains(point); });
}

void Graphics::paint(QPainter& painter) const {
    if (!drawing_) return;
    // In drawing order, so later figures cover earlier ones.
    for (const Figure& figure : drawing_->figures) figure.paint(painter);
}

const Graphics::Style& Graphics::style() const {
    // Stands in before a style is set, so that reading the style creates no drawing.
    static const Style none;
    return drawing_ ? drawing_->style : none;
}

Graphics::Drawing& Graphics::drawing() {
    if (!drawing_) drawing_ = std::make_unique<Drawing>();
    return *drawing_;
}

Graphics::Figure Graphics::styled(Figure figure) const {
    figure.style = style();
    return figure;
}

Graphics& Graphics::append(Figure figure) {
    // One infinite figure would spoil the bounds of the whole drawing.
    if (!isFinite(figure.bounds()) || (!figure.isFilled() && !figure.isStroked())) return *this;
    // A figure that is filled or stroked comes after a fill or a stroke was set, which made the drawing.
    drawing().figures.push_back(std::move(figure));
    owner_.invalidate();
    return *this;
}

// Keeps the first opaque rectangle that is not empty, and does not join later ones, since a union
// could take in gaps between them. A gradient never counts, as setting it clears the plain fill.
void Graphics::noteOpaque(const QRectF& rect) {
    if (!drawing_) return;
    const QColor& fill = drawing_->style.fill;
    if (fill.isValid() && fill.alphaF() >= 1 && isFinite(rect) && drawing_->opaqueBounds.isEmpty())
        drawing_->opaqueBounds = rect;
}

}  // namespace platform
