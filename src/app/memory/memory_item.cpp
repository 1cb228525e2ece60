/*
 * Draws one timeline entry: the date left of the axis, a dot on it, and to the right the subject,
 * a preview of the content and a line saying what was recorded. The two texts depend on the
 * entry's tableName and, for diaries, on its type as well; an unknown table gives empty texts. A
 * refresh rebuilds the children and sets the height from the last line.
 */
#include "app/memory/memory_item.h"

#include "app/content_image_viewer.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/tools/math_util.h"

namespace yumo::memory {
namespace {

using user::UserService;

constexpr double kDateX = 20;
constexpr double kTextX = 160;
constexpr double kInset = 20;
constexpr double kLineHeight = 50;
constexpr double kDotSide = 16;
constexpr double kContentHeight = 80;
constexpr double kGap = 10;

QString diarySubject(const Value& entry) {
    const int companion = entry["accompany_id"].toInt();
    // Type 2 skips the companion even if one is set and shows its class title; other types fall
    // back to the title when no companion is set.
    if (entry["type"].toInt() != 2 && companion > 0) {
        return "陪伴人：" + UserService::getDicValue("陪伴人", companion);
    }
    return entry["class_title"].isBlank() ? QString() : entry["class_title"].toString();
}

QString executionText(const Value& entry, const char* what) {
    // For a task named "画画", "任务第" and sid 3 this gives "完成画画任务第3次".
    return "完成" + entry["taskName"].toString() + what + entry["sid"].toString() + "次";
}

}  // namespace

QString subjectText(const Value& entry) {
    const QString table = entry["tableName"].toString();
    if (table == "yumo_baby_diary") {
        const int type = entry["type"].toInt();
        // The same types 0 to 3 for which kindText() has a caption; others leave the subject
        // empty.
        return type >= 0 && type <= 3 ? diarySubject(entry) : QString();
    }
    if (table == "yumo_baby_heightweight") {
        const QString value = MathUtil::ToFixed(entry["value"], 1);
        // Type 0 is a height; any other type is shown as a weight.
        return entry["type"].toInt() == 0 ? "身高：" + value + " cm" : "体重：" + value + " kg";
    }
    if (table == "yumo_ill_case") return entry["title"].isBlank() ? QString() : entry["title"].toString();
    return {};
}

QString kindText(const Value& entry) {
    const QString table = entry["tableName"].toString();
    if (table == "yumo_baby_heightweight") return "更新了健康数据";
    if (table == "yumo_ill_case") return "添加了一条病历";
    if (table != "yumo_baby_diary") return {};
    switch (entry["type"].toInt()) {
        case 0: return "发表了一篇日记";
        case 1: return executionText(entry, "任务第");
        case 2: return "课程表新增了一堂课程";
        case 3: return executionText(entry, "作业第");
        default: return {};
    }
}

MemoryItem::MemoryItem() {
    setBackground(false);
}

void MemoryItem::refresh() {
    UIComponent::refresh();
    clearChildren();
    const double lineHeight = scaled(kLineHeight);
    const double axisX = scaled(kAxisX);
    const double textX = scaled(kTextX);
    const double textWidth = width() - textX - scaled(kInset);
    Tool::createLabel(Tool::getDateString3(Tool::dateOf(data()["dateline"])),
                      axisX - scaled(kDateX) - scaled(kGap), lineHeight, scaled(kDateX), 0,
                      {prop::fontColor = palette::bodyText, prop::leftMargin = 0, prop::rightMargin = 0},
                      this);
    const double dot = scaled(kDotSide);
    // Centred on the axis that Memory draws at the same kAxisX, and on the first text line: 16 in
    // a line of 50 starts at 17. A corner radius of half the side makes it a circle.
    build<UIComponent>({prop::x = axisX - dot / 2, prop::y = (lineHeight - dot) / 2, prop::width = dot,
                        prop::height = dot, prop::backgroundColor = palette::accent,
                        prop::backgroundAlpha = 1, prop::cornerRadius = dot / 2})
        .refresh();
    Tool::createLabel(subjectText(data()), textWidth, lineHeight, textX, 0,
                      {prop::leftMargin = 0, prop::rightMargin = 0}, this);

    ContentImageViewer::Options options;
    options.needContent = false;
    // Memory::viewDetail() handles taps on photos, by looking for an image under the pointer.
    options.needImageClick = false;
    options.contentHeight = scaled(kContentHeight);
    auto& content = create<ContentImageViewer>(options);
    // The file list is converted before the viewer is given the record.
    data().set("files", Tool::getFiles(data()["files"]));
    content.setData(data());
    content.setBackground(false);
    content.setArgs({prop::x = textX, prop::y = lineHeight, prop::width = textWidth});
    content.refresh();
    addChild(content);

    Label& kind =
        Tool::createLabel(kindText(data()), textWidth, lineHeight, textX, content.bottomEdge(),
                          {prop::fontSize = Theme::fontSize_small, prop::fontColor = palette::secondaryText,
                           prop::leftMargin = 0, prop::rightMargin = 0},
                          this);
    sizeChange(width(), kind.bottomEdge() + scaled(kGap));
}

}  // namespace yumo::memory
