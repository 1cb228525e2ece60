#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPainterPath;

namespace platform {

class Node;

/// The radii of a rectangle's corners.
struct Corners {
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;

    static constexpr Corners all(double radius) { return {radius, radius, radius, radius}; }
    bool operator==(const Corners&) const = default;
};

/// Colours are 0xRRGGBB, alphas run from 0 to 1.
struct Fill {
    std::uint32_t color = 0;
    double alpha = 1;
};

struct Stroke {
    /// Lines are never thinner than one pixel of the screen, so 0 is a hairline.
    double width = 1;
    std::uint32_t color = 0;
    double alpha = 1;
    bool roundCaps = true;
    bool roundJoins = true;
    /// A curved or rounded figure is moved by less than a pixel so that its outline falls on whole pixels, as
    /// a plain rectangle's does.
    bool pixelHinting = false;
};

struct LinearGradient {
    struct Stop {
        /// From 0 at `start` to 1 at `end`.
        double position = 0;
        Fill fill;
    };

    QPointF start;
    QPointF end;
    std::vector<Stop> stops;
    /// Beyond its ends the gradient repeats mirrored; otherwise the end colours go on.
    bool reflect = false;
};

/// A node's vector drawing. Each figure is filled and outlined in the fill and stroke set before it:
///
///     graphics().clear().setFill({0xFFFFFF}).setStroke({2, accent}).drawCircle({20, 20}, 19);
///
/// Rectangles and horizontal or vertical lines are aligned to whole pixels, so they stay crisp.
class Graphics {
public:
    explicit Graphics(Node& owner);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// Removes every figure, the fill and the stroke.
    Graphics& clear();
    Graphics& setFill(const Fill& fill);
    Graphics& setGradientFill(const LinearGradient& gradient);
    Graphics& clearFill();
    Graphics& setStroke(const Stroke& stroke);
    Graphics& clearStroke();

    /// Lines are stroked only.
    Graphics& drawLine(QPointF from, QPointF to);
    Graphics& drawPolyline(const std::vector<QPointF>& points);
    Graphics& drawRect(const QRectF& rect);
    Graphics& drawRoundRect(const QRectF& rect, const Corners& corners);
    Graphics& drawEllipse(const QRectF& rect);
    Graphics& drawCircle(QPointF centre, double radius);
    /// Closed, and filled by the even-odd rule.
    Graphics& drawPolygon(const std::vector<QPointF>& points);
    /// For arcs and curves.
    Graphics& drawPath(const QPainterPath& path);

    bool isEmpty() const;
    QRectF bounds() const;
    QRectF opaqueBounds() const;
    /// Whether a fill or a stroke lies at the point, whatever its alpha.
    bool contains(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    /// How a figure is filled and outlined, as plain values; the brush and the pen are made when painting.
    struct Style {
        /// Invalid while nothing or a gradient fills.
        QColor fill;
        /// Invalid while nothing outlines.
        QColor stroke;
        double strokeWidth = 1;
        bool roundCaps = true;
        bool roundJoins = true;
        bool pixelHinting = false;
        /// Apart, as few figures are filled with one.
        std::shared_ptr<const LinearGradient> gradient;
    };
    struct Figure;
    /// The figures, and what the next one is drawn in.
    struct Drawing;

    /// What the next figure is drawn in.
    const Style& style() const;
    /// Made by the first call that sets a fill or a stroke, as many nodes never draw.
    Drawing& drawing();
    Figure styled(Figure figure) const;
    Graphics& append(Figure figure);
    void noteOpaque(const QRectF& rect);

    Node& owner_;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace platform
