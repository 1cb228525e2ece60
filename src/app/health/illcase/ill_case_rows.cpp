/*
 * Turns an illness record into the texts and rows that the case pages have in common. The text
 * functions only read the record. Of the row builders, addHeader and addCaption put their labels
 * straight into the group they are given, while createLinkRow returns a loose row for the caller
 * to size and attach.
 */
#include "app/health/illcase/ill_case_rows.h"

#include "app/form_rows.h"
#include "app/health/illcase/ill_case_service.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form.h"
#include "framework/component/label.h"

namespace yumo::health::illcase {
namespace {

constexpr double kHeaderTitleHeight = 70;
constexpr double kHeaderDayHeight = 50;
constexpr double kCaptionHeight = 70;
constexpr double kHeaderPadding = 20;
// Gives a line no place to break, so a run of them holds the two dates apart.
constexpr QChar kNoBreakSpace{0x00A0};

}  // namespace

QString illDay(const Value& record, const QString& format) {
    // Qt formats an invalid date as an empty string.
    return Tool::dateOf(record["illTime"]).toString(format);
}

// The placeholder is text for display only. Code that reads it back from a row has to turn it into
// an empty date again, as IllDetail does before it saves.
QString cureText(const Value& record) {
    const QString cure = record["endTime"].toString();
    return cure.isEmpty() ? IllCaseService::nullCure : cure;
}

QString illAndCureLine(const Value& record) {
    return "生病：" + illDay(record) + QString(4, kNoBreakSpace) + "治愈：" + cureText(record);
}

void addHeader(VGroup& group, const Value& record) {
    const double width = group.displayAreaWidth();
    // The height is 70 + 50 + 2 * 20 = 160 before scaling: the name starts at 20, the day at 90,
    // and 20 remain below.
    auto& header = group.build<UIComponent>(
        {prop::width = width,
         prop::height = scaled(kHeaderTitleHeight + kHeaderDayHeight + 2 * kHeaderPadding),
         prop::background = false});
    Tool::createLabel(record["title"], width, scaled(kHeaderTitleHeight), 0, scaled(kHeaderPadding),
                      {prop::fontSize = Theme::fontSize_big, prop::horizontalAlign = HAlign::Center},
                      &header);
    Tool::createLabel(illDay(record, "yyyy-MM-dd"), width, scaled(kHeaderDayHeight), 0,
                      scaled(kHeaderPadding + kHeaderTitleHeight),
                      {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                       prop::horizontalAlign = HAlign::Center},
                      &header);
}

void addCaption(VGroup& group, const QString& text) {
    Tool::createLabel(text, group.displayAreaWidth(), scaled(kCaptionHeight), 0, 0,
                      {prop::fontColor = palette::accent}, &group);
}

FormItem& createLinkRow(const QString& label, const QString& value, const Handler& click) {
    // The label gets no parent because the row takes it in through setComponent.
    Label& shown =
        Tool::createLabel(value, 0, 0, 0, 0,
                          {prop::fontSize = Theme::fontSize_big, prop::fontColor = palette::secondaryText,
                           prop::horizontalAlign = HAlign::Right},
                          nullptr);
    auto& row = create<FormItem>();
    row.setBorderColor(palette::outline);
    row.setComponent(shown);
    row.setArgs(forms::withLeftCaption({prop::label = label, prop::needColon = false,
                                        prop::rightComponent = forms::createArrow(),
                                        prop::backgroundColor = palette::white, prop::backgroundAlpha = 1}));
    // With an empty handler the row only shows its value, as for the illness day on the details
    // page.
    if (click) row.setClick(click);
    return row;
}

}  // namespace yumo::health::illcase
