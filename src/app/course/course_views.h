#pragma once

#include <QString>

#include "app/app_types.h"
#include "framework/component/handler.h"
#include "framework/component/label.h"

namespace kelo {
class Label;
class UIComponent;
}  // namespace kelo

// Pieces that several course screens draw alike.
namespace yumo::course {

class Stars;

/// The colour of rated stars, and of their outline.
inline constexpr Color kStarColor = 0xF8CA3E;
inline constexpr Color kUnchosenStarColor = 0xD4D3D3;

/// A rating of 0 to 5 in outlined stars of `height`; no rating shows as 0.
Stars& ratingStars(const Value& rating, double height, double x, double y, UIComponent& parent);

/// Markup of a caption and its value in their two colours, `gap` no-break spaces apart.
QString captioned(const QString& caption, const Value& value, int gap);

/// White text on the accent colour, as wide as its text.
Label& addPill(const Value& text, double x, double y, UIComponent& parent, const Handler& click = {});

/// A profile's introduction: cut to 40 units at first, with the toggle "【展开更多】" at the lower right of
/// `box` when it was cut, which `expend` works. `box` then takes the height that they need.
class Introduction {
public:
    /// Adds nothing for an empty `brief`.
    void add(UIComponent& box, const Value& brief, double x, double y, double width);
    /// Shows the whole text or the cut one, by what the toggle says.
    void expend(Label& toggle);

    Label* text() const { return text_.get(); }
    Label* toggle() const { return toggle_.get(); }

private:
    void fitBox();

    Weak<UIComponent> box_;
    Weak<Label> text_;
    Weak<Label> toggle_;
    QString brief_;
};

/// The frame of a summary row that opens a page: the picture at the left, the arrow at the right and a line
/// along the bottom. Answers where the texts start.
double addSummaryFrame(UIComponent& row, const Value& picture, const QString& defaultImage,
                       bool clip = false);
/// Its room for the texts.
double summaryTextWidth(const UIComponent& row, double textX);

/// A round badge holding a rating above its stars, and optionally a line below them.
UIComponent& addRatingCircle(const Value& rating, const QString& foot, double x, double y,
                             UIComponent& parent);

/// A histogram bar: a grey track, filled in the accent colour over `share` of its length (0 to 1).
UIComponent& addShareBar(double share, double x, double y, UIComponent& parent);

/// Pushes a plain page with that title and middle part onto the stack that holds `opener`.
void pushPlainPage(UIComponent& opener, const QString& title, UIComponent& middle);

}  // namespace yumo::course
