/*
 * Draws one medicine as a row: its first photo, if it has one, at the left, and beside it three
 * lines for name, notes and expiry date. Each refresh discards the children and builds them anew
 * from the data, so a changed medicine needs just another refresh. The height follows from the
 * content and is reported at the end.
 */
#include "app/health/illcase/pill_item.h"

#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"

namespace yumo::health {
namespace {

constexpr double kInset = 10;
constexpr double kPictureSide = 130;
constexpr double kLineHeight = 48;
constexpr double kTextGap = 20;
constexpr Color kNotesCaption = 0x5CB85C;

}  // namespace

PillItem::PillItem()
    : top_(scaled(kInset)), bottom_(scaled(kInset)), left_(scaled(kInset)), right_(scaled(kInset)) {
    setBackgroundColor(palette::white);
    setBackgroundAlpha(1);
}

void PillItem::refresh() {
    // Without this each refresh would lay another set of labels over the old ones.
    clearChildren();
    const Value photos = Tool::getFiles(data()["files"]);
    double textX = left_;
    if (photos.size() > 0) {
        const double side = scaled(kPictureSide);
        Tool::createImage2(photos[0], side, side, left_, top_,
                           {prop::fillMode = FillMode::Clip, prop::background = true,
                            prop::backgroundColor = palette::emptyFrame},
                           this);
        // Before scaling, the text moves from 10 to 10 + 130 + 20 = 160; without a photo it stays
        // at the left inset.
        textX += side + scaled(kTextGap);
    }
    const double textWidth = width() - textX - right_;
    const double line = scaled(kLineHeight);
    // These labels read their text as HTML, so the name too passes through markup although it has
    // no style.
    const Args text{prop::isHtmlText = true, prop::leftMargin = 0, prop::rightMargin = 0};
    Tool::createLabel(markup::plain(data()["name"]), textWidth, line, textX, top_, text, this);
    Tool::createLabel(
        markup::styled("备注：", {.color = kNotesCaption, .size = Theme::fontSize_small}) +
            markup::styled(data()["notes"], {.color = palette::secondaryText, .size = Theme::fontSize_small}),
        textWidth, line, textX, top_ + line, text, this);
    Tool::createLabel(markup::styled("保质期：" + data()["qualityTime"].toString(),
                                     {.color = palette::secondaryText, .size = Theme::fontSize_small}),
                      textWidth, line, textX, top_ + 2 * line, text, this);
    // The taller side decides. Before scaling, the text ends at 10 + 3 * 48 = 154 and a photo at
    // 10 + 130 = 140, so the row is 154 + 10 = 164 high with or without a photo.
    const double height =
        std::max(top_ + 3 * line, photos.size() > 0 ? top_ + scaled(kPictureSide) : 0.0) + bottom_;
    // Placed one unit above the bottom edge, so that the line lies within the row's height.
    addChild(Tool::createGapUI(palette::outline, width(), 1, 1, 0, height - 1));
    UIComponent::refresh();
    sizeChange(width(), height);
}

}  // namespace yumo::health
