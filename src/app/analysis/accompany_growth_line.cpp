/*
 * Builds a page of a month field, a chart and a table, and fills the last two from one record of
 * counts. The first refresh creates the views, with addTable making rows and points together.
 * After that a picked month goes through showMonth to the service, and the reply comes to
 * createChart, as the first record does directly. createChart resets all figures, writes the new
 * ones into points_ and the rows, and refreshes the chart. Rows are found by their value field,
 * points by their place in pointIds_.
 */
#include "app/analysis/accompany_growth_line.h"

#include "app/analysis/analysis_rules.h"
#include "app/analysis/analysis_views.h"
#include "app/analysis/chart.h"
#include "app/analysis/month_field.h"
#include "app/form_rows.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/double_label.h"
#include "framework/component/form.h"
#include "framework/component/form_item.h"

namespace yumo::analysis {
namespace {

using user::UserService;

// The dictionary whose entries give the table its rows and the chart its points.
constexpr const char* kCaregivers = "陪伴人";
constexpr const char* kOthers = "其他";
constexpr double kRowHeight = 70;
constexpr double kRightColumn = 200;
constexpr Color kMiddleColor = 0x949D8A;
constexpr Color kRightColor = 0xB55B41;

/// The two values of a table row: one in the middle, one in a column at the right.
class TwoValues : public UIComponent {
public:
    TwoValues(const QString& middle, Color middleColor, int middleSize, const QString& right,
              Color rightColor, int rightSize) {
        // Both labels start without a size; sizeChange gives them their places.
        setBackground(false);
        middle_ = Tool::createLabel(middle, 0, 0, 0, 0,
                                    {prop::fontColor = middleColor, prop::fontSize = middleSize,
                                     prop::horizontalAlign = HAlign::Center},
                                    this);
        right_ = Tool::createLabel(right, 0, 0, 0, 0,
                                   {prop::fontColor = rightColor, prop::fontSize = rightSize,
                                    prop::horizontalAlign = HAlign::Center},
                                   this);
    }

    void show(const Value& middle, const Value& right) {
        middle_->setValue(middle);
        right_->setValue(right);
    }
    QString middleText() const { return middle_->getText(); }
    QString rightText() const { return right_->getText(); }

    // The right column keeps its width and the middle takes the rest: of a scaled width of 500,
    // the middle gets 300 and the right value 200, starting at 300. When the base class answers
    // false, the labels stay as they are.
    bool sizeChange(double width, double height) override {
        if (!UIComponent::sizeChange(width, height)) return false;
        const double column = scaled(kRightColumn);
        middle_->sizeChange(width - column, height);
        right_->sizeChange(column, height);
        right_->moveTo(width - column, 0);
        return true;
    }

private:
    Ref<Label> middle_, right_;
};

}  // namespace

AccompanyGrowthLine::AccompanyGrowthLine() {
    setArgs({prop::width = scaled(720), prop::verticalScrollEnabled = true, prop::left = 0, prop::right = 0,
             prop::top = 0, prop::backgroundColor = 0xF6F6F6, prop::backgroundAlpha = 1});
}

// Needs the month field, so it may be called only after the first refresh.
const QString& AccompanyGrowthLine::currentSelectDate() const {
    return month_->shownMonth();
}

void AccompanyGrowthLine::refresh() {
    VGroup::refresh();
    // The month field marks the page as built. Without this return, another refresh would add a
    // second head, chart and table, and append all points again.
    if (month_) return;
    // Fills month_, whose right edge places the label that follows.
    UIComponent& head = addMonthHead(width(), {prop::backgroundColor = palette::white}, month_,
                                     [this](const QString& month) { showMonth(month); });
    Tool::createLabel("看谁把宝贝照顾的好", width() - scaled(340), scaled(90),
                      month_->rightEdge() + scaled(20), 0, {prop::fontSize = Theme::fontSize_big}, &head);
    addChild(head);

    // Comes before the chart, so that points_ has its entries when the chart is given them and
    // drawn.
    addTable();
    auto& chart = create<Chart>();
    chart.setArgs(
        {prop::width = width(), prop::height = scaled(450), prop::backgroundColor = palette::white});
    chart.setBackground(true);
    chart.yName = "陪伴指数";
    chart.xPixelLength = scaled(600);
    chart.yPixelLength = scaled(300);
    chart.dataMaxValue = 1;
    // Handed over just once: createChart changes the entries of points_ and refreshes the chart,
    // and counts on the chart seeing those changes.
    chart.dataProvider = points_;
    chart_ = chart;
    // The table was added before the chart, so the chart goes in at 1 and the gap at 2, which
    // leaves the order head, chart, gap, table.
    addChildAt(chart, 1);
    chart.refresh();
    addChildAt(Tool::createGapUI(0xF6F6F6, width(), scaled(20)), 2);
    createChart(data());
}

void AccompanyGrowthLine::addTable() {
    Form& table = addFigureTable(*this);
    // Set before the first row, since createFormItem adds to table_.
    table_ = table;
    // The heading row. Its empty value field matches neither a caregiver's id nor "0", so
    // createChart never overwrites the captions.
    createFormItem({}, {}, "陪伴指数", palette::secondaryText, Theme::fontSize_small, "达成能力",
                   palette::secondaryText, Theme::fontSize_small);
    const ArrayList caregivers = UserService::getDicList(kCaregivers);
    // Without caregivers the table has its heading alone and points_ stays empty, which
    // createChart checks before it writes the last point.
    if (caregivers.length() == 0) return;
    for (const Value& caregiver : caregivers) {
        const QString name = caregiver["label"].toString();
        createFormItem(caregiver["value"].toString(), name, "0", kMiddleColor, Theme::fontSize_small, "0",
                       kRightColor, Theme::fontSize_small);
        // Point and id are appended in step, so that one index serves both lists.
        points_.append(Record{{"x", name}, {"y", 0}});
        pointIds_.push_back(caregiver["value"].toInt());
    }
    // "0" stands for the others, whose count is at index 0 of the record's list. The row is the
    // last one, hence no line below it.
    createFormItem("0", kOthers, "0", kMiddleColor, Theme::fontSize_small, "0", kRightColor,
                   Theme::fontSize_small, false);
    points_.append(Record{{"x", kOthers}, {"y", 0}});
    table.toRealHealHeight();
}

// `valueField` becomes the key by which formSetValue finds the row again. Needs table_, which
// addTable sets.
FormItem& AccompanyGrowthLine::createFormItem(const QString& valueField, const QString& caption,
                                              const QString& middle, Color middleColor, int middleSize,
                                              const QString& right, Color rightColor, int rightSize,
                                              bool bottomLine) {
    auto& values = create<TwoValues>(middle, middleColor, middleSize, right, rightColor, rightSize);
    return forms::addRow(
        *table_, values,
        {prop::valueField = valueField, prop::label = caption, prop::needColon = false,
         prop::labelWidth = scaled(160), prop::horizontalAlign = HAlign::Center,
         prop::fontSize = Theme::fontSize_small, prop::height = scaled(kRowHeight), prop::left = scaled(40),
         prop::right = scaled(40), prop::bottomLine = bottomLine, prop::background = false});
}

void AccompanyGrowthLine::formSetValue(const QString& valueField, const Value& middle, const Value& right) {
    for (FormItem* row : table_->childrenOf<FormItem>()) {
        // Rows that hold some other component are passed over.
        auto* values = dynamic_cast<TwoValues*>(row->componentUI());
        if (values && row->valueField() == valueField) values->show(middle, right);
    }
}

void AccompanyGrowthLine::showMonth(const QString& month) {
    UserService::getAnalysisData(dicName, field, monthEndDate(month),
                                 guard(this, [this](const Value& record) { createChart(record); }));
}

// The counts are laid out by id: index 0 holds the others, index 1 and up the caregivers, and the
// last item is not a count but the index of the largest one. From [2, 5, 3, 1] the others get 2,
// caregiver 1 gets 5 and caregiver 2 gets 3; the final 1 points at the 5, which becomes the
// chart's maximum.
void AccompanyGrowthLine::createChart(const Value& record) {
    // Every record starts from nothing, so that no count of an earlier month stays under a new one. A null
    // reply too: the month field already shows the month that was asked for, of which the server knows no
    // counts, and the counts of the month before would stand under its name.
    for (int index = 0; index < points_.size(); ++index) points_[index].set("y", 0);
    for (const int id : pointIds_) formSetValue(QString::number(id), 0, 0);
    formSetValue("0", 0, 0);
    chart_->dataMaxValue = 0;
    const ArrayList counts(record[field + "NumArr"]);
    // Still refreshes the chart, so that the zeros set above replace the points drawn before.
    if (record.isNull() || !record.has(field + "NumArr") || counts.length() == 0) return chart_->refresh();

    const Value achieved = record[field + "NumArr2"];
    // A count without an achievement gets an empty text in the right column, in place of the 0 set
    // above.
    const auto achievedAt = [&achieved](int index) {
        const Value value = ArrayList(achieved).getItemAt(index);
        return achieved.isNull() || value.isNull() ? Value("") : value;
    };

    // Two lookups: the last item gives an index, and the item at that index is the largest count.
    // If nothing is there, the maximum is 0.
    const Value largest = counts.getItemAt(counts.getItemAt(counts.length() - 1).toInt());
    chart_->dataMaxValue = largest.isNull() ? 0 : static_cast<int>(largest.toNumber());
    // Points and rows both go by the caregiver's id, which may leave gaps, so that a point never shows the
    // count of another caregiver than its row does.
    for (std::size_t point = 0; point < pointIds_.size(); ++point) {
        const int id = pointIds_[point];
        // Index 0 belongs to the others and the last index holds no count, so with four items only
        // the ids 1 and 2 pass. A caregiver outside that range keeps the zeros.
        if (id < 1 || id > counts.length() - 2) continue;
        points_[static_cast<int>(point)].set("y", counts.getItemAt(id));
        formSetValue(QString::number(id), counts.getItemAt(id), achievedAt(id));
    }
    // The last point has no entry in pointIds_, so the loop above does not reach it.
    if (!points_.isEmpty()) points_[points_.size() - 1].set("y", counts.getItemAt(0));
    formSetValue("0", counts.getItemAt(0), achievedAt(0));
    chart_->refresh();
}

}  // namespace yumo::analysis
