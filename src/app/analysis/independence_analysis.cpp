/*
 * Draws a ring gauge with a pointer and, below it, a table of shares by kind, both for a chosen
 * month. IndependenceAnalysis builds its parts on the first refresh and shows its own data; a
 * month picked in the head goes through showMonth to DiaryService, whose answer reaches
 * createChart. That method feeds the same map to the gauge and to the table rows. Angles are in
 * degrees, run clockwise and start at the bottom of the ring.
 */
#include "app/analysis/independence_analysis.h"

#include <cmath>
#include <numbers>

#include "app/analysis/analysis_rules.h"
#include "app/analysis/analysis_views.h"
#include "app/analysis/month_field.h"
#include "app/diary/diary_service.h"
#include "app/form_rows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"
#include "framework/component/icon.h"
#include "framework/tools/color_util.h"

namespace yumo::analysis {
namespace {

using user::UserService;

constexpr const char* kKinds = "独立性";
constexpr Color kPointer = 0x96AF18;
constexpr Color kKindText = 0xCCCCCC;
constexpr Color kPercentText = 0x669900;
constexpr int kHairlines = 1800;
/// Where the bands of the verdicts meet, as angles of the ring.
constexpr double kWeakMark = 180;
constexpr double kStrongMark = 306;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

// The origin is the pivot and the tip points straight down, so rotation 0 stands at the start of
// the ring. The radius arrives scaled, while the corner offsets are scaled here. The second offset
// runs from the tip back towards the pivot: the wings lie 22 back and the notch between them 17.
Arrow::Arrow(double radius) {
    const auto at = [radius](double x, double below) { return QPointF(scaled(x), radius - scaled(below)); };
    graphics().setFill({kPointer}).drawPolygon({at(0, 0), at(-10, 22), at(0, 17), at(10, 22)});
}

IndepentMiddle::IndepentMiddle()
    : innerRadius(scaled(130)), outerRadius(scaled(150)), xx(scaled(368)), yy(scaled(150)) {}

// With y growing downwards, 0 degrees is the bottom, 90 the left, 180 the top and 270 the right.
// This is the sense in which the arrow turns, so the same angle serves both.
QPointF IndepentMiddle::onRing(double degrees, double radius) const {
    return {xx - radius * std::sin(radians(degrees)), yy + radius * std::cos(radians(degrees))};
}

void IndepentMiddle::_drawSkin(const SkinColors& colors) {
    UIComponent::_drawSkin(colors);
    platform::Graphics& surface = graphics();
    const double line = scaled(1);
    for (int index = 0; index <= kHairlines; ++index) {
        const double t = static_cast<double>(index) / kHairlines;
        const double degrees = index / 5.0;
        surface.setStroke({line, ColorUtil::plus(startColor, 1 - t, endColor, t), 1, false})
            .drawLine(onRing(degrees, outerRadius), onRing(degrees, innerRadius));
    }
    // The white marks are drawn after the ring, which would otherwise cover them.
    surface.setStroke({line, palette::white, 1, false});
    for (const double mark : {kWeakMark, kStrongMark}) {
        surface.drawLine(onRing(mark, outerRadius), onRing(mark, innerRadius));
    }
}

void IndepentMiddle::refresh() {
    UIComponent::refresh();
    // count_ marks whether the children exist; refreshTotalNum uses them and so has to come after.
    if (!count_) addTexts();
    refreshTotalNum(data());
}

void IndepentMiddle::addTexts() {
    const double lineHeight = scaled(50);
    Tool::createLabel("独立性", scaled(200), lineHeight, xx - scaled(100), yy - lineHeight,
                      {prop::fontColor = kKindText, prop::horizontalAlign = HAlign::Center}, this);
    count_ = Tool::createLabel("0", scaled(200), lineHeight, xx - scaled(100), yy,
                               {prop::fontColor = palette::accent, prop::horizontalAlign = HAlign::Center,
                                prop::fontSize = Theme::fontSize_big},
                               this);
    const double side = scaled(50);
    Tool::createLabel("弱", side, side, xx - outerRadius - side, yy - side,
                      {prop::fontColor = 0x669900, prop::horizontalAlign = HAlign::Right}, this);
    Tool::createLabel("中", side, side, xx + outerRadius, yy - side, {prop::fontColor = 0xCCFF00}, this);
    Tool::createLabel("强", side, side, xx + outerRadius / 2, yy + 3 * outerRadius / 4,
                      {prop::fontColor = 0xFFCC00}, this);
    // The width of 0 and the position are provisional; refreshTotalNum fits and places the
    // verdict.
    verdict_ =
        Tool::createLabel("宝宝独立性：弱", 0, lineHeight, 0, 0, {prop::fontColor = palette::accent}, this);
    // Made with the inner radius and placed at the ring's centre, the arrow turns with its tip
    // along the inner edge.
    arrow_ = create<Arrow>(innerRadius);
    arrow_->moveTo(xx, yy);
    addChild(*arrow_);
}

void IndepentMiddle::refreshTotalNum(const Value& independMap) {
    percent_ = diary::DiaryService::getIndependPercent(independMap);
    count_->setValue(independMap["totalNum"].toInt());
    verdict_->setValue("宝宝独立性：" + diary::DiaryService::getIndependResult(independMap));
    // The width has to fit the new text first, since the next line uses it to put the verdict's
    // right end on the gauge's right edge.
    verdict_->fitWidth();
    verdict_->moveTo(width() - verdict_->width(), 0);
    drawSkin();
    // The share is a fraction of a full turn: 0.25 gives 90 degrees, the left of the ring.
    arrow_->setRotation(percent_ * 360);
}

IndependenceAnalysis::IndependenceAnalysis() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::top = scaled(40),
             prop::left = 0, prop::right = 0, prop::backgroundColor = palette::white,
             prop::backgroundAlpha = 1});
}

// Valid only after the first refresh, which sets up month_.
const QString& IndependenceAnalysis::currentSelectDate() const {
    return month_->shownMonth();
}

void IndependenceAnalysis::refresh() {
    VGroup::refresh();
    // A set month_ means that the view is built; a later refresh keeps the chosen month and its
    // figures.
    if (month_) return;
    addChild(addMonthHead(width(), {prop::background = false}, month_,
                          [this](const QString& month) { showMonth(month); }));

    auto& gauge = create<IndepentMiddle>();
    gauge.setArgs({prop::width = width(), prop::height = scaled(340), prop::background = false});
    indepentMiddle_ = attach(gauge);
    addChild(Tool::createGapUI(0xF6F6F6, width(), scaled(20)));

    Form& table = addFigureTable(*this);
    table_ = table;
    for (const Value& kind : UserService::getDicList(kKinds)) {
        createFormItem(kind["value"].toString(), kind["label"].toString(), "0%");
    }
    table.toRealHealHeight();
    // This comes last because it writes into the gauge and into the rows made above.
    createChart(data());
}

// The valueField serves twice: it names the icon's image, and createChart reads it back from the
// label as the key into the map. Needs table_ to be set.
FormItem& IndependenceAnalysis::createFormItem(const QString& valueField, const QString& name,
                                               const QString& percent, bool bottomLine) {
    Icon& kind = Tool::createIcon(
        {prop::direction = IconDirection::Right,
         prop::icon = "images/task/independence/" + valueField + ".png", prop::iconPadding = scaled(15),
         prop::leftMargin = scaled(15), prop::horizontalAlign = HAlign::Left, prop::fontColor = kKindText},
        name, 0, 0, false);
    Label& shown = Tool::createLabel(percent, scaled(200), scaled(100), 0, 0,
                                     {prop::fontColor = kPercentText, prop::horizontalAlign = HAlign::Center,
                                      prop::valueField = valueField},
                                     nullptr);
    return forms::addRow(
        *table_, kind,
        {prop::height = scaled(100), prop::left = scaled(40), prop::right = scaled(40),
         prop::bottomLine = bottomLine, prop::background = false, prop::rightComponent = shown});
}

// The figures of the former month stay until the answer arrives.
void IndependenceAnalysis::showMonth(const QString& month) {
    diary::DiaryService::getIndependAnalysisData(
        monthEndDate(month), guard(this, [this](const Value& record) { createChart(record); }));
}

void IndependenceAnalysis::createChart(const Value& record) {
    const Value map = record["independMap"];
    // The gauge's own refresh reads its data again, so the map is stored there as well as shown;
    // otherwise a later refresh would bring back older figures.
    indepentMiddle_->setData(map);
    indepentMiddle_->refreshTotalNum(map);
    const int total = map["totalNum"].toInt();
    // Every record starts from nothing, so that no share of an earlier month stays under a new one.
    for (FormItem* row : table_->childrenOf<FormItem>()) {
        auto* shown = row->rightComponentUI();
        // Rows without a component on the right have no share to fill.
        if (!shown) continue;
        const QString id = shown->valueField();
        shown->setValue(percentText(map[id].toInt(), total));
    }
}

}  // namespace yumo::analysis
