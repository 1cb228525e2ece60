#include "app/course/course_views.h"

#include "app/course/detail/stars.h"
#include "app/course/evaluation/evaluation_middle.h"
#include "app/course/task/baby_course_task.h"
#include "app/course/task/course_task_item.h"
#include "framework/system/application.h"
#include "support/framework/framework_test.h"

namespace yumo::course {
namespace {

using detail::Star;
using detail::Stars;
using task::BabyCourseTask;
using task::CourseTaskItem;

using CourseViews = test::FrameworkTest;

std::vector<double> sharesOf(const Stars& row) {
    std::vector<double> shares;
    for (const Star* star : row.stars()) shares.push_back(star->percent());
    return shares;
}

TEST_F(CourseViews, ARatingFillsItsShareOfTheFiveStars) {
    UIComponent& page = blankPage();
    const std::pair<double, std::vector<double>> cases[] = {{70, {100, 100, 100, 50, -50}},
                                                            {84, {100, 100, 100, 100, 20}},
                                                            {0, {0, -100, -200, -300, -400}},
                                                            {130, {100, 100, 100, 100, 100}},
                                                            {kNaN, {100, 100, 100, 100, 100}}};
    double y = 0;
    for (const auto& [percent, shares] : cases) {
        Stars& row = detail::createStars2(300, 30, 20, y += 50, 10, percent, detail::kStarColor, 2,
                                          detail::kStarColor);
        page.addChild(row);
        EXPECT_EQ(sharesOf(row), shares) << percent;
    }
    Stars& absent = detail::ratingStars(Value(), 30, 20, y + 50, page);
    EXPECT_EQ(sharesOf(absent), (std::vector<double>{0, -100, -200, -300, -400})) << "no rating, no stars";
    app.settle();
    app.screenshot("course-stars");
}

TEST_F(CourseViews, AnInputRowCountsUpToItsLastChosenStar) {
    UIComponent& page = blankPage();
    Stars& row = detail::createStars(
        detail::kUnchosenStarColor, detail::kStarColor, 15, 100, true, "请给出老师的星数！",
        [](UIComponent& star) { evaluation::EvaluationMiddle::selectStar(star); });
    row.setWidth(400);
    row.setValue(3);
    EXPECT_EQ(row.getValue(), 0) << "a value before the stars exist is ignored";
    page.attach(row);

    for (const Value& nothing : {Value(), Value(""), Value(0)}) row.setValue(nothing);
    EXPECT_EQ(row.getValue(), 0);
    EXPECT_FALSE(row.validate());
    EXPECT_TRUE(app.dismissAlert("请给出老师的星数！"));

    row.setValue(3);
    EXPECT_EQ(row.getValue(), 3);
    row.setValue(9);
    EXPECT_EQ(row.getValue(), 5) << "at most five";

    app.tap(*row.stars()[3]);
    EXPECT_EQ(row.getValue(), 4);
    app.tap(*row.stars()[1]);
    EXPECT_EQ(row.getValue(), 2);
    EXPECT_TRUE(row.validate());

    // The value is the position of the last coloured star, whatever the colours before it.
    row.stars()[0]->setBackgroundColor(detail::kUnchosenStarColor);
    EXPECT_EQ(row.getValue(), 2);
}

class HomeworkCards : public test::FrameworkTest {
protected:
    CourseTaskItem& card(const Record& row) {
        return page_.build<CourseTaskItem>({prop::width = 680, prop::data = row});
    }

    UIComponent& page_ = blankPage();
};

TEST_F(HomeworkCards, TitlesAndAbilitiesAreCutByWhetherThereIsAPicture) {
    const QString title(14, QChar(0x4E00));
    const QString ability(30, QChar(0x4E8C));
    CourseTaskItem& pictured = card({{"name", title}, {"ability", ability}, {"icon", 7}});
    EXPECT_EQ(pictured.titleText(), title.left(13) + "...");
    EXPECT_EQ(pictured.abilityShown(), ability.left(21) + "...");
    for (const Value& icon : {Value(0), Value(""), Value()}) {
        CourseTaskItem& plain = card({{"name", title}, {"ability", ability}, {"icon", icon}});
        EXPECT_FALSE(plain.showsPicture());
        EXPECT_EQ(plain.titleText(), title);
        EXPECT_EQ(plain.abilityShown(), ability + "...");
    }
}

TEST_F(HomeworkCards, BadgesAndProgressFollowTheState) {
    const std::tuple<const char*, int, QString, QString> cases[] = {
        {"进行中", 3, "images/task/doing.png", "3/7"}, {"失败", 0, "images/task/fail.png", ""},
        {"失败", 2, "images/task/fail.png", "2/7"},    {"成功", 7, "images/task/success.png", ""},
        {"未执行", 0, "images/task/nodo.png", ""},     {"其他", 1, "", ""}};
    for (const auto& [state, done, badge, progress] : cases) {
        CourseTaskItem& shown = card({{"state", state}, {"executeNum", done}, {"cycle_daysnum", 7}});
        EXPECT_EQ(CourseTaskItem::badgeOf(state), badge);
        EXPECT_EQ(shown.progressText(), progress) << state;
    }
}

TEST_F(HomeworkCards, TheLiveListRedrawsEveryCardOfTheHomework) {
    auto& list = create<BabyCourseTask>();
    list.setTasks(Array{Record{{"id", 5}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}},
                        Record{{"id", "5"}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}},
                        Record{{"id", 6}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}}});
    openTitled("宝贝作业", list);
    EXPECT_EQ(app.count("1/3"), 3);

    BabyCourseTask::updateTask(
        Record{{"id", 5}, {"state", "进行中"}, {"executeNum", 2}, {"cycle_daysnum", 3}});
    app.settle();
    EXPECT_EQ(app.count("2/3"), 2) << "5 and \"5\" are one homework";
    BabyCourseTask::updateTask(Record{{"id", 8}, {"state", "成功"}});
    app.settle();
    EXPECT_EQ(app.count("1/3"), 1);
    EXPECT_EQ(list.childrenOf<CourseTaskItem>().size(), 3U) << "nothing added or removed";

    Application::current()->back();
    app.settle();
    EXPECT_EQ(BabyCourseTask::current(), nullptr);
}

TEST_F(CourseViews, AnIntroductionUnfoldsAndFoldsAgain) {
    UIComponent& page = blankPage();
    auto& box = page.build<UIComponent>({prop::width = 680, prop::height = 100});
    Introduction introduction;
    const QString brief = QString(40, QChar(0x5B57)) + "尾";
    introduction.add(box, brief, 0, 0, 680);
    ASSERT_NE(introduction.toggle(), nullptr);
    EXPECT_EQ(introduction.text()->getText(), brief.left(40));

    app.tap(*introduction.toggle());
    EXPECT_EQ(introduction.toggle()->getText(), "【收起】");
    EXPECT_EQ(introduction.text()->getText(), brief);
    EXPECT_GE(introduction.toggle()->y(), introduction.text()->bottomEdge());
    app.tap(*introduction.toggle());
    EXPECT_EQ(introduction.toggle()->getText(), "【展开更多】");
    EXPECT_EQ(introduction.text()->getText(), brief.left(40));
    EXPECT_GE(box.height(), introduction.toggle()->bottomEdge()) << "the box follows the toggle";

    Introduction whole;
    whole.add(box, QString(40, QChar(0x5B57)), 0, 0, 680);
    EXPECT_EQ(whole.toggle(), nullptr);
    Introduction none;
    none.add(box, Value(), 0, 0, 680);
    EXPECT_EQ(none.text(), nullptr);
}

}  // namespace
}  // namespace yumo::course
