/*
 * Lays out one execution record as a card and offers helpers for trait pictures and for shortening
 * text. refresh() discards the old children and builds the parts anew from `diary` and `index`, so
 * both must be set before it and a change shows only after another call. Positions run from left
 * to right, each part starting where the measured width of the one before it ends. Taps are passed
 * on through two callbacks, which may be left empty.
 */
#include "app/task/record/behavior_item.h"

#include <array>

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"

namespace yumo::task::record {
namespace {

using user::UserService;

constexpr Color kLine = 0xE6E6E6;
constexpr Color kSentence = 0xA0A0A0;
constexpr Color kScore = 0x84C368;
constexpr double kArrow1242 = 150;
constexpr double kSentenceTop = 128;
constexpr double kPicture = 75;
constexpr double kDashedLineX = 150;

// Each fourth text stands before its trait's picture, so the card reads 宝贝和 (partner) 在一起，能够
// (active) 的 (independence) ，表现很 (mood). Changing the order breaks the sentence. The array lives
// as long as the program, which traits() and the click handlers rely on.
constexpr std::array kTraits{
    Trait{"accompany_id", "陪伴人", "partner", "宝贝和", "陪伴行为指数", "看看谁把宝贝教得好"},
    Trait{"initiative_id", "主动性", "active", "在一起，能够", "主动行为指数", "看看宝贝主动性如何"},
    Trait{"independ_id", "独立性", "independence", "的", "独立行为指数", "看看宝贝独立性如何"},
    Trait{"heart_id", "心理情绪", "mood", "，表现很", "心理情绪指数", "看看宝贝心情如何"},
};

double arrowSide() {
    return kArrow1242 * Theme::ratio1242;
}

/// A label of more than two characters breaks after the second.
QString brokenLabel(const QString& label) {
    // Three characters become a line of two and a line of one.
    return label.size() > 2 ? label.left(2) + "\n" + label.mid(2) : label;
}

}  // namespace

std::span<const Trait> traits() {
    return kTraits;
}

QString traitPicture(const Trait& trait, int id) {
    return QString("images/task/%1/%2.png").arg(trait.folder).arg(id);
}

// The whole text is tried first, then ever shorter ones with the "…" counted in. If each character
// is 10 wide and the limit is 40, "abcdef" ends as "abc…". When nothing fits, "…" alone is
// returned, even if it is wider than the limit.
QString elide(const QString& text, const std::function<double(const QString&)>& widthOf, double width) {
    if (widthOf(text) <= width) return text;
    QString kept = text;
    const auto dropLast = [&kept] {
        if (kept.isEmpty()) return;
        // Characters beyond the basic plane, such as emoji, take two QChars; removing one would
        // leave half a character.
        const bool pair =
            kept.size() >= 2 && kept.back().isLowSurrogate() && kept[kept.size() - 2].isHighSurrogate();
        kept.chop(pair ? 2 : 1);
    };
    dropLast();
    while (!kept.isEmpty() && widthOf(kept + "…") > width) dropLast();
    return kept + "…";
}

BehaviorItem::BehaviorItem() {
    setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    // The sentence needs 128 + 75 + 60 = 263 units, which fits in the 280; half an arrow's height
    // is added below.
    setHeight(scaled(280) + arrowSide() / 2);
}

void BehaviorItem::refresh() {
    clearChildren();
    UIComponent::refresh();
    // The separator at the lower edge. addHeading() later draws its dashes on the same surface, so
    // it must not be cleared in between.
    graphics().setFill({kLine}).clearStroke().drawRect({0, height() - scaled(1), width(), scaled(1)});
    addSentence();
    addArrows();
    addHeading();
}

void BehaviorItem::addHeading() {
    const auto accent = [](int fontSize) {
        return Args{prop::fontColor = Theme::systemColor, prop::fontSize = fontSize, prop::leftMargin = 0,
                    prop::rightMargin = 0, prop::horizontalAlign = HAlign::Center};
    };
    // `index` counts from 0, the heading from 1.
    Tool::createLabel("第" + Tool::getCircleNumOrDigits(index + 1) + "次", scaled(120), scaled(50),
                      scaled(20), scaled(30), accent(Theme::fontSize), this);
    Tool::createLabel("宝贝表现", scaled(120), scaled(40), scaled(20), scaled(80),
                      accent(Theme::fontSize_small), this);
    platform::Graphics& surface = graphics();
    surface.setStroke({scaled(1), Theme::systemColor, 1, false});
    // Dashes of 5 units with gaps of 3 start at 40, 48 and so on up to 104, where the last one
    // ends at 109. The minimum keeps a dash from passing 110 if the numbers change.
    for (double y = scaled(40); y < scaled(110); y += scaled(8)) {
        surface.drawLine({scaled(kDashedLineX), y},
                         {scaled(kDashedLineX), std::min(y + scaled(5), scaled(110))});
    }
    addResult(scaled(kDashedLineX + 20));
}

void BehaviorItem::addResult(double left) {
    const double lineWidth = width() - left - scaled(20);
    Label& result = Tool::createLabel({}, lineWidth, scaled(50), left, scaled(30),
                                      {prop::leftMargin = 0, prop::rightMargin = 0}, this);
    // Measures with the result label itself, so its own font counts. Each call overwrites the
    // label's text, which is why the final text is set after elide() has returned.
    const auto widthOf = [&result](const QString& text) {
        result.setValue(text);
        return result.textWidth();
    };
    result.setValue(elide(diary["resultName"].toString(), widthOf, lineWidth));
    const QString date = Tool::getDateString(Tool::dateOf(diary["dateline"]), "yyyy年MM月dd日 HH:mm");
    Tool::createLabel(date, lineWidth, scaled(40), left, scaled(80),
                      {prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small,
                       prop::leftMargin = 0},
                      this);
    const QString score = diary["score"].toString();
    // Without a score neither the remark nor the disc is made.
    if (score.isEmpty()) return;
    Label& comment =
        Tool::createLabel(UserService::getDicValue("分值评语", score), 0, scaled(40), 0, scaled(80),
                          {prop::fontColor = kScore, prop::fontSize = Theme::fontSize_small,
                           prop::leftMargin = 0, prop::rightMargin = 0},
                          this);
    // Created with width 0 and then fitted, since its right edge is fixed and its x follows from
    // the width. The disc is placed from that x, so it has to come afterwards.
    comment.fitWidth();
    comment.setX(left + lineWidth - comment.width());
    const double radius = scaled(18);
    Label& disc = Tool::createLabel(
        score, 2 * radius, 2 * radius, comment.x() - scaled(8) - 2 * radius, scaled(80) + scaled(20) - radius,
        {prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_small,
         prop::horizontalAlign = HAlign::Center, prop::leftMargin = 0, prop::rightMargin = 0,
         prop::background = true, prop::backgroundColor = kScore, prop::backgroundAlpha = 1,
         prop::cornerRadius = radius},
        this);
    disc.setMouseEnabled(false);
}

void BehaviorItem::addSentence() {
    double x = scaled(20);
    const double top = scaled(kSentenceTop);
    const double side = scaled(kPicture);
    for (const Trait& trait : kTraits) {
        Label& before =
            Tool::createLabel(trait.before, 0, side, x, top,
                              {prop::fontColor = kSentence, prop::fontSize = Theme::fontSize_small,
                               prop::leftMargin = 0, prop::rightMargin = 0},
                              this);
        before.fitWidth();
        const int id = diary[trait.key].toInt();
        const QString label = UserService::getDicValue(trait.dictionary, id);
        auto& item = build<UIComponent>({prop::x = before.rightEdge(), prop::y = top, prop::width = side,
                                         prop::height = side + scaled(60), prop::background = true,
                                         prop::backgroundAlpha = 0});
        Label& caption = Tool::createLabel(
            brokenLabel(label), 0, scaled(60), 0, side,
            {prop::fontColor = Theme::systemColor, prop::fontSize = Theme::fontSize_small,
             prop::multiline = true, prop::horizontalAlign = HAlign::Center,
             prop::verticalAlign = VAlign::Top, prop::leftMargin = 0, prop::rightMargin = 0},
            &item);
        caption.fitWidth();
        // The wider of picture and caption sets the width, and the other is centred in it. A
        // caption of 50 units gives an item of 75 with the caption at 12.5; one of 90 gives an
        // item of 90 with the picture at 7.5.
        item.setWidth(std::max(side, caption.width()));
        caption.setX((item.width() - caption.width()) / 2);
        Tool::createImage2(traitPicture(trait, id), side, side, (item.width() - side) / 2, 0, {}, &item);
        // The reference to the trait stays valid after the loop because it refers to an element of
        // kTraits. iconClick is looked up at the tap, so it can be set after refresh().
        item.setClick([this, &trait] {
            if (iconClick) iconClick(trait);
        });
        // The next text starts where this item ends, so a wide caption pushes the rest of the
        // sentence to the right.
        x = item.rightEdge();
    }
}

void BehaviorItem::addArrows() {
    const double side = arrowSide();
    const auto arrow = [&](const char* picture, const char* which, double x) {
        // A see-through square in a lower corner takes the tap and the hover colour, with the
        // picture as its child.
        auto& zone = build<UIComponent>(
            {prop::x = x, prop::y = height() - side, prop::width = side, prop::height = side,
             prop::background = true, prop::backgroundAlpha = 0, prop::mouseOverrideEffect = true,
             prop::mouseOverColor = 0x808080, prop::mouseOverAlpha = 0.5, prop::valueField = which});
        Tool::createImage2(picture, side, side, 0, 0, {}, &zone);
        // The handler keeps its own QString, "pre" or "next", and passes it to moreClick.
        zone.setClick([this, direction = QString(which)] {
            if (moreClick) moreClick(direction);
        });
    };
    arrow("images/more2.png", "pre", 0);
    arrow("images/more.png", "next", width() - side);
}

}  // namespace yumo::task::record
