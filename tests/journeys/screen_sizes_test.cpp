#include "app/diary/lazy_diary_item.h"
#include "app/index/menu.h"
#include "app/memory/top.h"
#include "framework/component/image.h"
#include "framework/component/page_top.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/reflect.h"
#include "platform/text/text_field.h"
#include "support/app/journey.h"
#include "support/framework/screen_text.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

/// The main screens on a larger and a smaller phone than the one they were drawn for, and on that one.
class ScreenSizes : public test::Journey, public testing::WithParamInterface<QSize> {
protected:
    /// Takes a picture of the screen, which must show no text of a missing value.
    void look(const QString& screen) {
        const QSize size = GetParam();
        test::expectShownValues(app, QString("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height()));
    }
};

TEST_P(ScreenSizes, TheMainScreensShowTheirValues) {
    app.start(GetParam());
    look("login");

    startLoggedIn(GetParam());
    look("home");
    app.tap("我的");
    look("user-center");
    app.tap("我的宝贝");
    look("my-baby");
    app.back();
    app.tap("豆豆的妈妈");
    look("profile");
    app.back();
    app.tap("成长趋势");
    look("growth-line");
    app.tap("看谁把宝贝照顾的好");
    look("caregivers");
    app.back();
    app.tap("看宝贝独立性趋势");
    look("independence");
    app.back();
    app.tap("等级特权");
    look("level-privilege");
}

/// Also on the phone they were drawn for.
TEST_P(ScreenSizes, TheHealthPagesShowTheirValues) {
    startLoggedIn(GetParam());
    app.tap("我的");
    app.tap("身高");
    look("health-height");
    app.tap("74\n厘米");
    look("health-height-record");
    app.tap("2026年03月11日");
    look("health-height-record-picker");
    test::closePicker(app);
    app.tap("保存");
    look("health-height-saved");
    app.back();

    app.tap("电子病历");
    look("health-ill-cases");
    app.tap("幼儿急疹");
    look("health-ill-detail");
    app.tap("2026-01-25", 1);
    look("health-ill-record");
    app.tap("退热口服液");
    look("health-ill-medicine");
    app.back();
    app.back();
    app.back();
    app.tap("添加");
    app.typeInto("生了什么病？", "感冒");
    app.tap("添加药品");
    app.typeInto("药名", "止咳糖浆");
    app.typeInto("备注", "饭后服用，一天三次，每次5ml");
    look("health-ill-medicine-add");
    app.tap("添加");
    look("health-ill-case-add");
    app.back();
    app.back();

    app.tap("微量元素");
    look("health-elements");
    app.tap("新增");
    look("health-element-add");
    app.typeInto("锌", "30");
    app.typeInto("铅", "150.125");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功"));
    look("health-elements-saved");
    app.tap("历史查看");
    look("health-element-history");
}

TEST_P(ScreenSizes, TheFeedTheTimelineAndTheEventsShowTheirValues) {
    startLoggedIn(GetParam());
    app.tap("动态");
    look("feed");
    app.scrollTo("发表了一篇日记");
    look("feed-cards");
    app.tap("活动");
    look("events");
    app.tap("春日绘本故事会");
    look("event-detail");
    app.tap(QString("▲") + QString(2, QChar(0x00A0)) + "展开详情");
    look("event-detail-unfolded");
    app.tap("我要参加");
    look("event-join");
    app.back();
    app.back();
    app.tap("宝宝爬行大赛");
    app.scrollTo("报名成员（5）");
    look("event-participants");
    app.back();

    app.tap("回忆");
    look("memory");
    app.tap("完成形状找家任务第2次");
    look("memory-task-detail");
    app.back();
    app.scrollTo("小小探险家");
    app.tap("小小探险家");
    look("memory-class-detail");
}

/// Nothing in the app opens the course pages: they are made from their class paths.
TEST_P(ScreenSizes, TheCoursePagesShowTheirValues) {
    startLoggedIn(GetParam());
    open(*kelo::Reflect::reflect<kelo::UIComponent>(
        kelo::ComponentSource("kelo.yumo.course.CourseTablePage")));
    look("course-table");
    app.tap("音乐课");
    look("course-detail");
    app.tap("4.8分");
    look("course-teacher");
    app.back();
    app.back();

    app.tap("感统课");
    look("course-finished");
    app.tap("【信息】");
    look("course-finished-info");
    app.tapAt(QPointF(5, GetParam().height() - 10));
    app.tap("点评老师");
    look("course-evaluation");
    app.back();
    app.tap("宝贝作业");
    look("course-homework");
    app.back();
    app.back();

    app.tapPicture("images/course/teacher.png");
    look("course-teachers");
    app.tap("陈立");
    app.tap("【展开更多】");
    look("course-teacher-detail");
    app.tap("彩虹早教");
    look("course-organization");
    for (int page = 0; page < 4; ++page) app.back();

    open(
        *kelo::Reflect::reflect<kelo::UIComponent>(kelo::ComponentSource("kelo.yumo.course.CourseTaskPage")));
    look("course-homework-timeline");
}

/// A bar's height in units of the 720-wide design, after it is checked that every text in it stands inside
/// it.
double designHeightOf(UIComponent& bar) {
    const QRectF box = test::screenRect(bar);
    test::forEachShown(bar, [&](platform::Node& node) {
        const auto* field = dynamic_cast<platform::TextField*>(&node);
        if (!field || field->shownText().trimmed().isEmpty()) return;
        const QRectF letters = test::screenRect(node);
        EXPECT_GE(letters.top(), box.top() - 0.5) << field->shownText().toStdString();
        EXPECT_LE(letters.bottom(), box.bottom() + 0.5) << field->shownText().toStdString();
    });
    return box.height() / Theme::ratio;
}

using PhoneBars = test::Journey;

/// A smaller phone shows the bars as the one they were drawn for, made smaller, and a larger one made larger.
TEST_F(PhoneBars, KeepTheirShareOfTheScreenWithTheirTextsInside) {
    QList<double> drawnFor;
    for (const QSize phone : {QSize(720, 1280), QSize(480, 854), QSize(1440, 2560)}) {
        startLoggedIn(phone);
        QList<double> heights{designHeightOf(app.find<PageTop>()), designHeightOf(app.find<index::Menu>())};
        app.tap("动态");
        heights.append(designHeightOf(app.find<PageTop>()));
        app.tap("回忆");
        heights.append(designHeightOf(app.find<memory::Top>()));
        app.tapPicture("images/index/menu/write.png");
        heights.append(designHeightOf(app.find<PageTop>()));
        if (drawnFor.isEmpty()) drawnFor = heights;
        for (int bar = 0; bar < heights.size(); ++bar)
            EXPECT_NEAR(heights[bar], drawnFor[bar], 0.5) << phone.width() << " bar " << bar;
    }
}

/// How far below the box, in design units, the screen is darker than it is further down: its shadow's depth.
double shadowDepthBelow(const QImage& frame, const QRectF& box) {
    const int x = qRound(box.center().x());
    const int top = static_cast<int>(std::ceil(box.bottom()));
    const int background = qGray(frame.pixel(x, top + qRound(scaled(100))));
    int y = top;
    while (y < frame.height() && qGray(frame.pixel(x, y)) < background - 1) ++y;
    return (y - top) / Theme::ratio;
}

/// Whether a line of grey rings the picture, within the outer quarter of its left half.
bool ringed(const QImage& frame, const QRectF& picture) {
    const int y = qRound(picture.center().y());
    for (int x = qRound(picture.left()); x < qRound(picture.left() + picture.width() / 4); ++x) {
        if (qGray(frame.pixel(x, y)) < 0xE8) return true;
    }
    return false;
}

using PopUps = test::Journey;

/// The diary writer's question panel casts the same shadow on every phone, and its back button keeps its
/// ring.
TEST_F(PopUps, CastTheSameShadowOnEveryPhone) {
    std::optional<double> drawnFor;
    for (const QSize phone : {QSize(720, 1280), QSize(480, 854), QSize(1080, 1920), QSize(1440, 2560)}) {
        startLoggedIn(phone);
        app.tapPicture("images/index/menu/write.png");
        app.tap("宝贝今天的行为表现是：");
        app.screenshot(QString("write-diary-question-%1").arg(phone.width()));
        const QImage frame = app.frame();
        const double depth = shadowDepthBelow(frame, test::screenRect(app.find<diary::LazyDiaryItem>()));
        if (!drawnFor) drawnFor = depth;
        EXPECT_NEAR(depth, *drawnFor, 2) << phone.width();
        for (const kelo::Image* picture : app.findAll<kelo::Image>()) {
            if (picture->getValue() == "images/diary/back.png") {
                EXPECT_TRUE(ringed(frame, test::screenRect(*picture))) << phone.width();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenSizes,
    testing::Values(QSize(1080, 1920), QSize(640, 1136), QSize(720, 1280), QSize(480, 854),
                    QSize(1440, 2560)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("Size%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

}  // namespace
}  // namespace yumo
