/*
 * Lays out the facts of a class, read from data(), as a title and four captioned lines. A refresh
 * throws the old lines away and makes them anew, then fits the group's height to them, so it can
 * be repeated without lines piling up. The captioned lines are HTML markup, which lets a caption
 * and its value differ in colour within one label.
 */
#include "app/course/detail/detail.h"

#include "app/course/course_views.h"
#include "app/markup.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/reflect/describe.h"
#include "framework/tools/date_util.h"

namespace yumo::course::detail {
namespace {

constexpr double kInset = 20;
constexpr double kLineHeight = 52;
constexpr int kCaptionGap = 4;
const QString kModeGap(2, QChar(0x00A0));

}  // namespace

const ClassInfo& Detail::staticClass() {
    static const ClassInfo info = Describe<Detail, VGroup>("kelo.yumo.course.detail.Detail");
    return info;
}

Detail::Detail() {
    setArgs({prop::left = scaled(kInset), prop::right = scaled(kInset), prop::top = scaled(kInset),
             prop::bottom = scaled(kInset), prop::backgroundAlpha = 1});
}

// Goes through all options instead of looking one up: with A, B and C, of which B matches, the
// text reads A [B] C. An id that matches none leaves them all in the disabled colour, without
// brackets.
QString Detail::trainModes(const Value& trainId) {
    QString modes;
    for (const Value& option : Value(user::UserService::getDicList("培训模式")).items()) {
        if (option["value"].looselyEquals(trainId)) {
            modes += markup::styled("[" + option["label"].toString() + "]", {.color = palette::accent});
        } else {
            modes += markup::styled(option["label"], {.color = palette::disabled});
        }
        modes += kModeGap;
    }
    return modes;
}

void Detail::refresh() {
    VGroup::refresh();
    clearChildren();
    const double width = displayAreaWidth();
    const double line = scaled(kLineHeight);
    Tool::createParagraph(data()["class_title"], width, 0, 0,
                          {prop::bold = true, prop::fontSize = Theme::fontSize_big}, this);
    const Args style{prop::isHtmlText = true, prop::leftMargin = 0};
    // A null time stays an empty value, because turning it into a number and formatting that could
    // show a date the class does not have.
    const Value time =
        data()["attend_time"].isNull()
            ? Value()
            : Value(DateUtil::formatMilliseconds(data()["attend_time"].toNumber(), "yyyy-MM-dd HH:mm"));
    Tool::createLabel(captioned("上课老师", data()["teacher_name"], kCaptionGap), width, line, 0, 0, style,
                      this);
    Tool::createLabel(captioned("上课时间", time, kCaptionGap), width, line, 0, 0, style, this);
    Tool::createLabel(captioned("上课地点", data()["organization_name"], kCaptionGap), width, line, 0, 0,
                      style, this);
    // Not built with captioned, which would style the whole value in the accent colour, while
    // trainModes brings a colour for each option.
    Tool::createLabel(markup::styled("培训模式", {.color = palette::bodyText}) +
                          QString(kCaptionGap, QChar(0x00A0)) + trainModes(data()["train_id"]),
                      width, line, 0, 0, style, this);
    toRealHealHeight();
}

}  // namespace yumo::course::detail
