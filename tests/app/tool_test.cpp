/*
 * Exercises Tool's date wording, week numbers and component factories, together with the picture
 * grid of a record and the failure view. Dates are written as text and read through Tool::dateOf,
 * while components go on a blank page and are checked by position, text and taps.
 */
#include "app/tool.h"

#include "app/content_image_viewer.h"
#include "app/failure.h"
#include "app/palette.h"
#include "framework/component/check_box.h"
#include "framework/component/form_item.h"
#include "framework/component/images_viewer.h"
#include "support/framework/framework_test.h"

namespace yumo {
namespace {

using Toolbox = test::FrameworkTest;

QDateTime at(const QString& text) {
    return Tool::dateOf(text);
}

TEST_F(Toolbox, DatesReadRelativeToToday) {
    // The wording depends on the clock, so it is set first. What counts is the day, not the hour:
    // 09:05 is still ahead and reads as today. Yesterday keeps its word across the turn of the
    // year, an older date shows its year, and one in the current year does not. Unreadable text
    // gives an empty string.
    app.setNow(at("2026-01-01 08:00:00"));
    const std::pair<const char*, const char*> cases[] = {{"2026-01-01 09:05:00", "今天09:05"},
                                                         {"2025-12-31 23:59:00", "昨天23:59"},
                                                         {"2025-12-30 10:00:00", "2025-12-30"},
                                                         {"2026-01-02 10:00:00", "01-02"},
                                                         {"soon", ""}};
    for (const auto& [date, text] : cases) EXPECT_EQ(Tool::getDateString2(date), text);
}

TEST_F(Toolbox, WeeksBeginJustAfterSundayMidnight) {
    // 4 January 2026 is a Sunday, so the day before it is in week 0. The next Sunday at 00:00:00
    // still belongs to week 1, and one second later week 2 begins. An invalid date gives -1.
    const std::pair<const char*, int> cases[] = {{"2026-01-03 12:00:00", 0}, {"2026-01-04 12:00:00", 1},
                                                 {"2026-01-11 00:00:00", 1}, {"2026-01-11 00:00:01", 2},
                                                 {"2023-01-01 00:00:01", 1}, {"", -1}};
    for (const auto& [date, week] : cases) EXPECT_EQ(Tool::getYearWeek(at(date)), week) << date;
    // Goes back from Wednesday to the Sunday before and keeps the time of day.
    EXPECT_EQ(Tool::getSunday(at("2026-03-11 15:30:00")), at("2026-03-08 15:30:00"));
    EXPECT_EQ(Tool::getWeekStr(at("2026-03-08")), "周日");
}

TEST_F(Toolbox, ARecordShowsNineThumbnailsAndOpensAllItsPictures) {
    QStringList keys;
    for (const QString& name :
         QString("park meal bath sleep blocks reading painting beach zoo ball").split(' ')) {
        keys.append("demo-photo-" + name);
    }
    UIComponent& page = blankPage();
    // Clears the page first, so a component returned by an earlier call is no longer on it.
    const auto show = [&](const char* content, int pictures) -> UIComponent& {
        page.clearChildren();
        const Record record{{"content", content}, {"files", Tool::getFiles(keys.first(pictures).join(','))}};
        return page.build<ContentImageViewer>({prop::width = 608, prop::data = record});
    };

    EXPECT_EQ(show("", 0).height(), 0);
    // The third of four pictures begins the second row; three to a row would leave it in the
    // first.
    EXPECT_EQ(show("", 4).getChildAt(2).position(), QPointF(0, 204)) << "two by two";
    UIComponent& full = show("今天去了很多地方", 10);
    app.settle();
    app.screenshot("content-image-viewer");
    // Nine of the ten pictures get a thumbnail, but the viewer opened from the fifth holds all
    // ten, with that picture selected.
    EXPECT_EQ(full.childrenOf<Image>().size(), 9U);

    app.tap(*full.childrenOf<Image>()[4]);
    app.screenshot("picture-viewer");
    EXPECT_EQ(app.find<ImagesViewer>().selectedIndex(), 4);
    EXPECT_EQ(app.find<ImagesViewer>().images().size(), 10);
    app.tapAt({360, 640});
    EXPECT_TRUE(page.visible());
}

TEST_F(Toolbox, TheFailureViewAndTheRowFactoriesDraw) {
    UIComponent& page = blankPage();
    auto& failure = page.build<Failure>({prop::y = 200, prop::width = 300, prop::height = 300});
    // The layout follows the size passed here: the y of 350 checked below would lie outside the
    // height of 300 set above.
    failure.sizeChange(720, 1000);
    page.addChild(Tool::createFormItem_DoubleLabel({}, palette::divider, "积木", "3次", "images/selected.png",
                                                   {}, {}, {prop::width = 40}, {}));
    auto& tag = Tool::createCheckBox("言智", 60, palette::accent, Theme::fontSize, 10);
    tag.setY(100);
    page.addChild(tag);
    app.settle();
    app.screenshot("failure");

    EXPECT_EQ(failure.getChildAt(0).position(), QPointF(297, 350));
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    EXPECT_TRUE(app.shows("3次"));
    // Nothing has tapped the box, so the factory creates it switched on.
    EXPECT_TRUE(tag.isOn());
}

}  // namespace
}  // namespace yumo
