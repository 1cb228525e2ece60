/*
 * Builds a scrolling column of an overview block, a block of score circles and two rows that open
 * detail pages, then fills them from one analysis record. The first refresh creates the blocks
 * with start values; that refresh and later ones, like a pull down, ask UserService for the
 * record, and its callback passes it to showRecord. Labels are found by their valueField, which
 * equals the record's key or, for the counts, the score letter, so both sides must use the same
 * names. The rows keep the record as their data for the pages they open.
 */
#include "app/analysis/growth_line.h"

#include "app/analysis/accompany_growth_line.h"
#include "app/analysis/analysis_rules.h"
#include "app/analysis/independence_analysis.h"
#include "app/diary/diary_service.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/menu_rows.h"
#include "app/user/user_service.h"
#include "framework/component/date_choser.h"
#include "framework/component/form.h"
#include "framework/system/application.h"
#include "framework/system/pop_up.h"
#include "framework/tools/object_util.h"
#include "platform/device/host.h"

namespace yumo::analysis {

using user::UserService;

/// One score letter: a ring round a disc, with the letter and its count inside.
class ScoreCircle : public UIComponent {
public:
    // Both radii are in unscaled units, so the component is 124 wide and high.
    static constexpr double kOuter = 62;
    static constexpr double kInner = 52;

    ScoreCircle() {
        setBackground(false);
        setSize(scaled(2 * kOuter), scaled(2 * kOuter));
    }

    // The skin is redrawn at once, so a caller needs no refresh after a change of colour.
    void setColor(Color color) {
        color_ = color;
        drawSkin();
    }

protected:
    // The stroke is centred on its path, so the ring's radius is cut by half the line width: 62 -
    // 2 = 60 covers 58 to 62 and stays inside the component. The disc ends at 52, which leaves a
    // gap of 6 to the ring.
    void _drawSkin(const SkinColors& /*colors*/) override {
        const QPointF centre(width() / 2, height() / 2);
        graphics()
            .clear()
            .clearFill()
            .setStroke({scaled(4), color_})
            .drawCircle(centre, scaled(kOuter) - scaled(2))
            .clearStroke()
            .setFill({color_})
            .drawCircle(centre, scaled(kInner));
    }

private:
    // A default member initializer sees the whole class, so it may name the constant declared
    // below.
    Color color_ = kLightBlue;

public:
    static constexpr Color kLightBlue = 0x6DCFF2;
};

namespace {

constexpr Color kGap = 0xF6F6F6;
constexpr Color kGreenGrey = 0x7E9D71;
constexpr Color kReached = 0xA2D18B;
// Lengths from here on are unscaled, for a view 720 wide, and pass through scaled() where they are
// used. Three columns of 240 fill the width, and circle centres 174 apart leave 174 - 124 = 50
// between two circles.
constexpr double kGapHeight = 20;
constexpr double kColumn = 240;
constexpr double kCircleStep = 174;
constexpr double kInset = 30;

// These are lookup names for UserService's dictionaries, not captions, so rewording one breaks its
// lookups.
const char* const kScoreLetters = "分值编号";
const char* const kScoreComments = "分值评语";
const char* const kCaregivers = "陪伴人";

// Position and size are taken unscaled, unlike those of the dividers that callers add beside the
// texts. The style is laid over the centred default, so a caller can still ask for left alignment.
Label& addText(UIComponent& parent, const Value& text, double x, double y, double w, double h,
               const Args& style) {
    const Args args{prop::horizontalAlign = HAlign::Center};
    ObjectUtil::putAll(args, style);
    return Tool::createLabel(text, scaled(w), scaled(h), scaled(x), scaled(y), args, &parent);
}

QString bestScoreLine(const QString& best) {
    return best + " 宝贝" + UserService::getDicValue(kScoreComments, best);
}

/// Each value label of a block takes the width of its text; a centred one keeps its middle as far as the
/// block's edges allow.
void fitValues(const UIComponent& block) {
    // Labels without a valueField are fixed captions and keep their width. The middle has to be
    // taken before fitWidth() changes the width. A value at 0 with width 240 has its middle at
    // 120; fitted to 100 it moves to 70, while one fitted to 300 would start at -30 and is held at
    // 0.
    for (Label* value : block.childrenOf<Label>()) {
        if (value->valueField().isEmpty()) continue;
        const double middle = value->x() + value->width() / 2;
        value->fitWidth();
        if (value->horizontalAlign() != HAlign::Center) continue;
        // A text wider than the block would make this negative, and std::clamp needs an upper
        // bound no lower than its lower one.
        const double rightmost = std::max(0.0, block.width() - value->width());
        value->setX(std::clamp(middle - value->width() / 2, 0.0, rightmost));
    }
}

// Only the last entry of the list names the caregiver. No list or an empty one gives "无", and a
// key without a dictionary entry gives "其他".
QString caregiverOf(const Value& counts) {
    const ArrayList list(counts);
    if (counts.isNull() || list.length() == 0) return "无";
    const QString name = UserService::getDicValue(kCaregivers, list.getItemAt(list.length() - 1));
    return name.isEmpty() ? "其他" : name;
}

}  // namespace

GrowthLine::GrowthLine() {
    // The grey background shows through the gaps and so parts the white blocks.
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::backgroundColor = kGap,
             prop::backgroundAlpha = 1, prop::gap = scaled(kGapHeight), prop::left = 0, prop::right = 0,
             prop::top = 0});
    setScrollRefresh([this](GrowthLine&, bool pulledDown) {
        if (pulledDown) myrefresh();
    });
}

// An open pop-up is closed before the wheels are shown, and the current time is the latest date
// they offer.
void GrowthLine::selectDate(UIComponent& /*field*/, const Handler& change, const Handler& close) {
    PopUp::close();
    auto& wheels = create<DateChoser>();
    wheels.setLevel(2);
    wheels.setMaximumDate(platform::now());
    wheels.setWidth(scaled(720));
    wheels.setHeight(7 * Theme::componentHeight);
    wheels.setChange(change);
    wheels.setDisappear(close);
    wheels.showAtBottom();
}

void GrowthLine::refresh() {
    VGroup::refresh();
    // overview_ doubles as the mark that the blocks exist. They are built after the base refresh,
    // as they take their width from this group, and before myrefresh(), whose callback writes into
    // them.
    if (!overview_) {
        addOverview();
        addScores();
        addRows();
    }
    myrefresh();
}

// The values come from the current baby where it has them and from fixed texts otherwise, so the
// block is filled before the analysis record arrives.
void GrowthLine::addOverview() {
    const Value baby = UserService::currentBaby();
    auto& block = create<UIComponent>();
    block.setArgs({prop::width = width(), prop::height = scaled(330), prop::backgroundColor = palette::white,
                   prop::complex = true});
    block.refresh();
    const Args caption{prop::fontColor = palette::secondaryText};
    const Args big{prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::accent};
    const std::tuple<const char*, const char*, Value> firsts[] = {
        {"总成长值", "growthValue", baby["growthValue"].toInt()},
        {"当前等级", "level", "LV" + QString::number(baby["level"].toInt())},
        {"经验值", "score", baby["score"].toInt()}};
    double x = 0;
    for (const auto& [name, field, value] : firsts) {
        addText(block, name, x, 25, kColumn, 40, caption);
        // The field is a plain character pointer; turning it into a QString compares the text and
        // not the addresses.
        const bool isGrowth = QString(field) == "growthValue";
        addText(block, value, x, 65, kColumn, 60,
                {prop::fontSize = Theme::fontSize_big, prop::valueField = field,
                 prop::fontColor = isGrowth ? kGreenGrey : palette::accent});
        x += kColumn;
    }
    const Args rate{prop::fontColor = palette::secondaryText, prop::fontSize = Theme::fontSize_small};
    addText(block, "我的    +0%", 0, 140, 360, 40, rate).setValueField("myGrowthValuePercent");
    addText(block, "同龄    +0%", 360, 140, 360, 40, rate).setValueField("peerGrowthValuePercent");
    block.addChild(Tool::createGapUI(palette::outline, scaled(1), scaled(30), 1, scaled(360), scaled(145)));
    block.addChild(Tool::createGapUI(palette::outline, width() - scaled(2 * kInset), scaled(1), 1,
                                     scaled(kInset), scaled(200)));
    const std::tuple<const char*, const char*, Value> seconds[] = {
        {"本周成长值", "currentWeekGrowthValue", 0},
        {"本月成长值", "currentMonthGrowthValue", baby["currentMonthGrowthValue"].toInt()}};
    // The second line has two columns of 360 in place of three of 240.
    x = 0;
    for (const auto& [name, field, value] : seconds) {
        addText(block, name, x, 215, 360, 40, caption);
        addText(block, value, x, 255, 360, 60, big).setValueField(field);
        x += 360;
    }
    overview_ = block;
    addChild(block);
}

void GrowthLine::addScores() {
    auto& block = create<UIComponent>();
    block.setArgs({prop::width = width(), prop::height = scaled(330), prop::backgroundColor = palette::white,
                   prop::complex = true});
    block.refresh();
    addText(block, "宝贝表现", kInset, 20, 160, 60,
            {prop::fontSize = Theme::fontSize_big, prop::horizontalAlign = HAlign::Left,
             prop::fontColor = palette::secondaryText});
    block.addChild(
        Tool::createGapUI(palette::outline, scaled(1), scaled(40), 1, scaled(kInset + 160), scaled(30)));
    addText(block, bestScoreLine("D"), kInset + 180, 20, 480, 60,
            {prop::fontSize = Theme::fontSize_big, prop::horizontalAlign = HAlign::Left,
             prop::fontColor = kGreenGrey, prop::valueField = "bestScore"});

    const ArrayList letters = UserService::getDicList(kScoreLetters);
    // Centres the line of circles on 360, half the width, for any number of letters. Four letters
    // give 360 - 3 * 174 / 2 = 99, so the centres lie at 99, 273, 447 and 621.
    const double firstCentre = 360 - (letters.length() - 1) * kCircleStep / 2;
    const double centreY = 100 + ScoreCircle::kOuter;
    for (int index = 0; index < letters.length(); ++index) {
        const QString letter = letters.getItemAt(index)["label"].toString();
        const double centreX = firstCentre + index * kCircleStep;
        auto& circle = create<ScoreCircle>();
        circle.moveTo(scaled(centreX - ScoreCircle::kOuter), scaled(centreY - ScoreCircle::kOuter));
        block.attach(circle);
        circles_.emplace_back(circle);
        // The points are scaled and relative to the score block, in the same order as circles_.
        circlePoint_.emplace_back(scaled(centreX), scaled(centreY));
        const double left = centreX - ScoreCircle::kOuter;
        // Letter and count are children of the block, added after the circle so that they lie over
        // its disc.
        addText(block, letter, left, centreY - 45, 2 * ScoreCircle::kOuter, 50,
                {prop::fontColor = palette::white, prop::bold = true, prop::fontSize = Theme::fontSize_big});
        // The letter itself is the valueField, by which showScores finds this count.
        addText(block, "0", left, centreY + 5, 2 * ScoreCircle::kOuter, 35,
                {prop::fontColor = palette::white, prop::fontSize = Theme::fontSize_small})
            .setValueField(letter);
        // The no-break space keeps the letter and its comment on one line. The label is as wide as
        // the circle step, so neighbouring labels meet without overlapping.
        addText(block, letter + QChar(0x00A0) + "宝贝" + UserService::getDicValue(kScoreComments, letter),
                centreX - kCircleStep / 2, centreY + ScoreCircle::kOuter + 10, kCircleStep, 40,
                {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::bodyText});
    }
    scores_ = block;
    addChild(block);
}

void GrowthLine::addRows() {
    auto& rows = create<Form>();
    rows.setArgs({prop::width = width(), prop::top = 0, prop::bottom = 0, prop::left = 0, prop::right = 0,
                  prop::height = scaled(2 * user::rows::kRowHeight), prop::backgroundColor = palette::white,
                  prop::backgroundAlpha = 1});
    rows.refresh();
    rows_ = rows;
    addChild(rows);
    // The handler reads the row's data when it is clicked, so the chart gets the record that
    // showRecord stored last.
    accompanyFormItem_ = user::rows::addTextRow(
        rows, "看谁把宝贝照顾的好", "其他",
        [this](FormItem& row) {
            auto& chart = create<AccompanyGrowthLine>();
            chart.setData(row.data());
            openDetail(row, "成长曲线", chart);
        },
        true);
    independFormItem_ = user::rows::addTextRow(
        rows, "看宝贝独立性趋势", "弱",
        [this](FormItem& row) {
            auto& gauge = create<IndependenceAnalysis>();
            gauge.setData(row.data());
            openDetail(row, "独立性趋势", gauge);
        },
        true);
}

// Each call makes a new page, with its title and middle in place before the application receives
// it.
void GrowthLine::openDetail(FormItem& /*row*/, const QString& title, UIComponent& middle) {
    auto& page = create<Page>();
    page.setTitle(title);
    page.setPageMiddle(middle);
    application()->addPage(page);
}

void GrowthLine::heartLine(FormItem& row) {
    // A row without data gets an empty record, so that the title and the axis name can still be
    // set.
    const Value record = row.data().isNull() ? Value(Record{}) : row.data();
    record.set("title", row.label().value_or(QString()));
    record.set("yName", "性格指数");
    auto& chart = create<AccompanyGrowthLine>();
    chart.setData(record);
    chart.field = "heart";
    chart.dicName = "心理情绪";
    openDetail(row, "成长曲线", chart);
}

void GrowthLine::myrefresh() {
    UserService::getCurrentAnalysisData(true, guard(this, [this](const Value& record) {
                                            // A null answer is dropped, and the values shown
                                            // before it stay.
                                            if (!record.isNull()) showRecord(record);
                                        }));
}

void GrowthLine::showRecord(const Value& record) {
    setData(record);
    // The display text replaces the number in the record itself, so the loop below can treat it
    // like the other fields: 12 becomes "我的    +12". The rows later receive the record with these
    // texts.
    if (record.has("myGrowthValuePercent")) {
        record.set("myGrowthValuePercent", "我的    +" + record["myGrowthValuePercent"].toString());
    }
    if (record.has("peerGrowthValuePercent")) {
        record.set("peerGrowthValuePercent", "同龄    +" + record["peerGrowthValuePercent"].toString());
    }
    // A field that the record lacks leaves its label as it was.
    for (const char* field : {"growthValue", "score", "myGrowthValuePercent", "peerGrowthValuePercent",
                              "currentWeekGrowthValue", "currentMonthGrowthValue"}) {
        if (record.has(field)) overview_->getComponent(field)->setValue(record[field]);
    }
    if (record.has("level")) overview_->getComponent("level")->setValue("LV" + record["level"].toString());
    showScores(record["scoreNumArr"]);
    // Widths follow the texts, so the fitting has to come after all values of both blocks are set.
    fitValues(*overview_);
    fitValues(*scores_);

    accompanyFormItem_->setValue(caregiverOf(record["accompanyNumArr"]));
    independFormItem_->setValue(diary::DiaryService::getIndependResult(record["independMap"]));
    // The click handlers of both rows hand this record to the detail views.
    accompanyFormItem_->setData(record);
    independFormItem_->setData(record);
}

// The list holds one count per score and, as its last entry, the best score. From 3, 0, 2, 1, "D"
// the best is "D" and four counts remain.
void GrowthLine::showScores(const Value& counts) {
    const ArrayList list(counts);
    if (counts.isNull() || list.length() == 0) return;
    const QString best = list.getItemAt(list.length() - 1).toString();
    // Without this the loop could take the best score for one more count.
    list.removeItemAt(list.length() - 1);
    scores_->getComponent("bestScore")->setValue(bestScoreLine(best));
    // The second bound ignores counts beyond the circles that addScores made.
    for (int index = 0; index < list.length() && index < std::ssize(circles_); ++index) {
        // Dictionary keys start at 1 and circles at 0. The circles were made in the order of the
        // dictionary list, so that order has to match the keys for colour and count to land on the
        // same letter.
        const QString letter = UserService::getDicValue(kScoreLetters, index + 1);
        // Every string contains the empty one, so without the first test a missing letter would be
        // coloured as reached. A best score with several letters colours several circles.
        circles_[index]->setColor(!letter.isEmpty() && best.contains(letter) ? kReached
                                                                             : ScoreCircle::kLightBlue);
        const Value count = list.getItemAt(index);
        if (UIComponent* shown = scores_->getComponent(letter))
            shown->setValue(count.isNumber() ? count.toInt() : 0);
    }
}

}  // namespace yumo::analysis
