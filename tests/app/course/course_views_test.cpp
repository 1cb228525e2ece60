/*
 * Drives the course views as a user would, by building them on a test page, tapping them and
 * reading back what they show. The tests cover star rows, homework cards, the live homework list
 * and the foldable introduction. After an update or a step back, the application is left to settle
 * before the outcome is read.
 */
#include "app/course/course_views.h"

#include "app/course/evaluation/evaluation_middle.h"
#include "app/course/stars.h"
#include "app/course/task/baby_course_task.h"
#include "app/course/task/course_task_item.h"
#include "app/tool.h"
#include "framework/system/application.h"
#include "support/framework/framework_test.h"

namespace yumo::course {
namespace {

using task::BabyCourseTask;
using task::CourseTaskItem;

using CourseViews = test::FrameworkTest;

TEST_F(CourseViews, AnAbsentRatingShowsNoStarAndATapChoosesUpToTheStar) {
    UIComponent& page = blankPage();
    const Stars& absent = ratingStars(Value(), 30, 20, 20, page);
    // Not chosen may be 0 or a negative percentage; both count as an empty star.
    for (const Star* star : absent.childrenOf<Star>()) EXPECT_LE(star->percent(), 0);

    Stars& row = Tool::createStars(kUnchosenStarColor, kStarColor, 15, 100, true, "请给出老师的星数！",
                                   [](UIComponent& star) { evaluation::EvaluationMiddle::selectStar(star); });
    row.setWidth(400);
    row.setY(80);
    // The row is made on its own and has to be put on the page before its stars can be tapped.
    page.attach(row);
    // Children count from 0, so the star at index 3 is the fourth and gives a rating of 4.
    app.tap(*row.childrenOf<Star>()[3]);
    EXPECT_EQ(row.getValue(), 4);
    app.tap(*row.childrenOf<Star>()[1]);
    EXPECT_EQ(row.getValue(), 2) << "a lower star lowers the rating";
}

class HomeworkCards : public test::FrameworkTest {
protected:
    CourseTaskItem& card(const Record& row) {
        return page_.build<CourseTaskItem>({prop::width = 680, prop::data = row});
    }

    // The page is made after the base class has been set up and before the test body runs, so each
    // test has its own page for its cards.
    UIComponent& page_ = blankPage();
};

TEST_F(HomeworkCards, TitlesAndAbilitiesAreCutByWhetherThereIsAPicture) {
    // The title has 14 characters, one more than a card with a picture has room for; the ability
    // has 30, over the 21 kept there.
    const QString title(14, QChar(0x4E00));
    const QString ability(30, QChar(0x4E8C));
    CourseTaskItem& pictured = card({{"name", title}, {"ability", ability}, {"icon", 7}});
    EXPECT_EQ(pictured.titleText(), title.left(13) + "...");
    EXPECT_EQ(pictured.abilityShown(), ability.left(21) + "...");
    // Zero, an empty text and null are all taken as having no picture.
    for (const Value& icon : {Value(0), Value(""), Value()}) {
        CourseTaskItem& plain = card({{"name", title}, {"ability", ability}, {"icon", icon}});
        EXPECT_FALSE(plain.showsPicture());
        EXPECT_EQ(plain.titleText(), title);
        // Without a picture all 30 characters stay, yet the dots still follow them.
        EXPECT_EQ(plain.abilityShown(), ability + "...");
    }
}

TEST_F(HomeworkCards, BadgesAndProgressFollowTheState) {
    // Progress is shown while the homework is running, and after a failure only if something was
    // done: 0 gives nothing, 2 gives 2/7. A finished one shows none even with 7 of 7, and an
    // unknown state has neither badge nor progress.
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
    // The first two records are one homework whose id arrives once as a number and once as a text;
    // the third is another with the same progress, so a redraw that went too far would show.
    list.setTasks(Array{Record{{"id", 5}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}},
                        Record{{"id", "5"}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}},
                        Record{{"id", 6}, {"state", "进行中"}, {"executeNum", 1}, {"cycle_daysnum", 3}}});
    openTitled("宝贝作业", list);
    EXPECT_EQ(app.count("1/3"), 3);

    // The update is sent through the class and not through the list, and has to find the list on
    // show by itself.
    BabyCourseTask::updateTask(
        Record{{"id", 5}, {"state", "进行中"}, {"executeNum", 2}, {"cycle_daysnum", 3}});
    app.settle();
    EXPECT_EQ(app.count("2/3"), 2) << "5 and \"5\" are one homework";
    // No card has the id 8, so this update must change nothing; the homework 6 keeps its 1/3.
    BabyCourseTask::updateTask(Record{{"id", 8}, {"state", "成功"}});
    app.settle();
    EXPECT_EQ(app.count("1/3"), 1);
    EXPECT_EQ(list.childrenOf<CourseTaskItem>().size(), 3U) << "nothing added or removed";

    Application::current()->back();
    app.settle();
    // Once its page has been left, the list must no longer be the current one, or later updates
    // would go to a view that is gone.
    EXPECT_EQ(BabyCourseTask::current(), nullptr);
}

TEST_F(CourseViews, AnIntroductionUnfoldsAndFoldsAgain) {
    UIComponent& page = blankPage();
    auto& box = page.build<UIComponent>({prop::width = 680, prop::height = 100});
    Introduction introduction;
    // 41 characters are one more than the folded text shows, the shortest brief that needs a
    // toggle.
    const QString brief = QString(40, QChar(0x5B57)) + "尾";
    introduction.add(box, brief, 0, 0, 680);
    // The toggle is used through its pointer below, so the test stops here if there is none.
    ASSERT_NE(introduction.toggle(), nullptr);
    EXPECT_EQ(introduction.text()->getText(), brief.left(40));

    app.tap(*introduction.toggle());
    EXPECT_EQ(introduction.toggle()->getText(), "【收起】");
    EXPECT_EQ(introduction.text()->getText(), brief);
    // The toggle moves down with the longer text, so the two do not overlap.
    EXPECT_GE(introduction.toggle()->y(), introduction.text()->bottomEdge());
    app.tap(*introduction.toggle());
    EXPECT_EQ(introduction.toggle()->getText(), "【展开更多】");
    EXPECT_EQ(introduction.text()->getText(), brief.left(40));
    EXPECT_GE(box.height(), introduction.toggle()->bottomEdge()) << "the box follows the toggle";

    Introduction whole;
    // Exactly 40 characters fit, so there is nothing to unfold.
    whole.add(box, QString(40, QChar(0x5B57)), 0, 0, 680);
    EXPECT_EQ(whole.toggle(), nullptr);
    Introduction none;
    none.add(box, Value(), 0, 0, 680);
    // A null brief creates no text at all, rather than an empty one.
    EXPECT_EQ(none.text(), nullptr);
}

}  // namespace
}  // namespace yumo::course
