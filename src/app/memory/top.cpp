/*
 * Builds a bar whose parts are created once, on the first refresh, and placed by `layout()` from
 * then on. Each caption carries its choices as data, and a tap on it runs `selectCondition`.
 * `layout()` works from left to right, the name and the captions starting from the edge of the
 * part before them, and at its end sets the bar's own height. A later size change runs it again,
 * while `updateInfoLabel` and `updateBabyName` write new texts into the existing labels.
 */
#include "app/memory/top.h"

#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/h_group.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/system/entry.h"

namespace yumo::memory {
namespace {

using user::UserService;

constexpr double kBarMillimetres = 8;
constexpr double kStatusBarMillimetres = 2.5;
constexpr double kStripHeight = 56;
constexpr double kInset = 20;
constexpr double kGap = 14;
constexpr double kCaptionPadding = 22;
constexpr double kNameWidth = 110;

struct Filter {
    const char* caption;
    const char* valueField;
    const char* dictionary;
};

// `dictionary` names the list that the choices are fetched from; null, as in the last row, selects
// the fixed list in `choicesOf`. The order of the rows is the order of the captions.
constexpr Filter kFilters[] = {{"陪伴人", "accompany_id", "陪伴人"},
                               {"独立性", "independId", "独立性"},
                               {"主动性", "initiativeId", "主动性"},
                               {"心情", "heart_id", "心理情绪"},
                               {"时间", "date_id", "时间"},
                               {"地点", "location_id", "地点"},
                               {"类型", "type", nullptr}};

ArrayList choicesOf(const Filter& filter) {
    ArrayList labels = filter.dictionary ? UserService::getDicLabelList(filter.dictionary)
                                         : ArrayList(Array{"日记", "任务", "身高", "体重", "病历卡"});
    // The choice for everything comes last, and an empty list stays empty instead of offering that
    // choice alone.
    if (!labels.isEmpty()) labels.push("全部");
    return labels;
}

Args whiteText() {
    return {prop::fontColor = palette::white, prop::leftMargin = 0, prop::rightMargin = 0};
}

}  // namespace

const ClassInfo& Top::staticClass() {
    static const ClassInfo info = Describe<Top, UIComponent>("kelo.yumo.memory.Top")
                                      .property("leftUI", &Top::leftUI)
                                      .field("leftImg", &Top::leftImg)
                                      .field("babyName", &Top::babyName)
                                      .field("age", &Top::age)
                                      .field("dateline", &Top::dateline)
                                      .field("barImage", &Top::barImage)
                                      .field("rightText", &Top::rightText)
                                      .field("moreImage", &Top::moreImage)
                                      .method("updateInfoLabel", &Top::updateInfoLabel)
                                      .method("backUp", &Top::backUp);
    return info;
}

Top::Top() {
    setBackground(false);
    barImage = Entry::isIOS() ? "images/memory/top_ios.png" : "images/memory/top.png";
}

// 8 times `Theme::dpi`, or 10.5 times on iOS, where the status bar's share is included.
double Top::barHeight() const {
    return Theme::dpi * (kBarMillimetres + (Entry::isIOS() ? kStatusBarMillimetres : 0));
}

double Top::contentTop() const {
    return Entry::isIOS() ? Theme::dpi * kStatusBarMillimetres : 0;
}

// Can run repeatedly, as each part is built only while its pointer is null. `layout()` uses all of
// them, so it comes last.
void Top::refresh() {
    UIComponent::refresh();
    if (!picture_) picture_ = Tool::createImage(barImage, width(), barHeight(), 0, 0, this);
    if (!portrait_) {
        portrait_ = Tool::createPortrait(leftImg, 0, 0, 0, UserService::defaultBabyImage, this);
    }
    if (!name_) name_ = Tool::createLabel(babyName, scaled(kNameWidth), 0, 0, 0, whiteText(), this);
    if (!captions_) addCaptions();
    if (!ageLabel_) ageLabel_ = Tool::createLabel(age, 0, scaled(kStripHeight), 0, 0, whiteText(), this);
    if (!dateLabel_) {
        // Flush with the strip's right edge, its text kept off the screen's edge by a margin of its own.
        dateLabel_ = Tool::createLabel(dateline, 0, scaled(kStripHeight), 0, 0, whiteText(), this);
        dateLabel_->setRightMargin(scaled(kInset));
    }
    layout();
}

void Top::addCaptions() {
    captions_ = build<HGroup>({prop::background = false, prop::gap = scaled(kGap),
                               prop::mouseDragEnabled = true, prop::horizontalScrollEnabled = true});
    for (const Filter& filter : kFilters) {
        Label& caption = Tool::createLabel(filter.caption, 0, 0, 0, 0, whiteText(), nullptr);
        caption.setValueField(filter.valueField);
        caption.setData(choicesOf(filter));
        // The width is settled here from the text; `layout()` later changes only the height.
        caption.setWidth(caption.textWidth() + scaled(kCaptionPadding));
        caption.setClick([this](UIComponent& tapped) { tapped.executeExternalEvent(selectCondition); });
        captions_->addChild(caption);
    }
    dash_ = build<UIComponent>({prop::background = false});
}

bool Top::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    // Before the first refresh there is nothing to place, and `layout()` would dereference null
    // pointers.
    if (picture_) layout();
    return true;
}

void Top::layout() {
    const double inset = scaled(kInset);
    const double rowTop = contentTop();
    const double row = barHeight() - rowTop;
    picture_->sizeChange(width(), barHeight());
    // With a row of 100 the portrait is 80 square and sits 10 below the row's top.
    const double side = row * 0.8;
    portrait_->sizeChange(side, side);
    portrait_->moveTo(inset, rowTop + (row - side) / 2);
    name_->sizeChange(name_->width(), row);
    name_->moveTo(portrait_->rightEdge() + scaled(kGap), rowTop);
    const double captionsX = name_->rightEdge() + scaled(kGap);
    dash_->moveTo(captionsX, rowTop + row * 0.25);
    dash_->setSize(1, row * 0.5);
    // Cleared first, because each layout draws the line anew.
    dash_->graphics().clear().setStroke({1, palette::white, 0.8});
    // Dashes of 3 with gaps of 3, the last one cut at the end: a height of 20 gives 0 to 3, 6 to
    // 9, 12 to 15 and 18 to 20.
    for (double y = 0; y < dash_->height(); y += 6)
        dash_->graphics().drawLine({0, y}, {0, std::min(y + 3, dash_->height())});
    captions_->moveTo(captionsX + scaled(kGap), rowTop);
    for (Label* caption : captions()) caption->sizeChange(caption->width(), row);
    // The row gets what is left up to the right edge and scrolls if its captions need more.
    captions_->sizeChange(width() - captions_->x(), row);
    captions_->layout();
    ageLabel_->fitWidth();
    ageLabel_->moveTo(inset, barHeight());
    dateLabel_->fitWidth();
    dateLabel_->moveTo(width() - dateLabel_->width(), barHeight());
    // The base version is called because this class's own `sizeChange` would come back into
    // `layout()`.
    UIComponent::sizeChange(width(), barHeight() + scaled(kStripHeight));
    drawSkin();
}

/// The strip under the bar, in the bar's colour so that its white texts read.
void Top::_drawSkin(const SkinColors& /*colors*/) {
    graphics()
        .clear()
        .setFill({palette::accent, 0.85})
        .drawRect({0, barHeight(), width(), scaled(kStripHeight)});
}

void Top::updateBabyName(const QString& name) {
    babyName = name;
    // Before the label exists the stored name is enough, as `refresh()` builds the label from it.
    if (name_) name_->setValue(name);
}

// Needs the two labels that `refresh()` builds.
void Top::updateInfoLabel(const QString& ageStr, const QString& datelineStr) {
    age = ageStr;
    dateline = datelineStr;
    ageLabel_->setValue(ageStr);
    ageLabel_->fitWidth();
    dateLabel_->setValue(datelineStr);
    dateLabel_->fitWidth();
    // A new text changes the label's width, so its left edge moves to keep the right one flush: a
    // bar of 400 and a label of 90 give 310.
    dateLabel_->setX(width() - dateLabel_->width());
}

void Top::backUp() {
    if (const Ref<Application> stack = application()) stack->back();
}

std::vector<Label*> Top::captions() const {
    return captions_ ? captions_->childrenOf<Label>() : std::vector<Label*>();
}

}  // namespace yumo::memory
