/*
 * Drives the course pages from the week table to class details, finished classes, evaluations,
 * homework, teachers and organisations. The pages are made from their class paths and opened on a
 * logged-in tab; from there the tests move by taps and read the page title to see where they are.
 * The homework tests go through the task flow, which has to find its way back to the list it
 * started from. Altered server replies, set with once() just before the step that asks, show what
 * the pages do with null, partial, refused or late data.
 */
#include "app/course/detail/detail.h"
#include "app/course/detail/profile.h"
#include "app/course/evaluation/evaluation_middle.h"
#include "app/course/finishedcoursedetail/stars.h"
#include "app/course/finishedcoursedetail/task_form.h"
#include "app/course/stars.h"
#include "app/course/table/arrows.h"
#include "app/course/task/baby_course_task.h"
#include "app/course/task/course_task.h"
#include "app/course/task/course_task_item.h"
#include "app/course/teacher/teacher_profile.h"
#include "app/palette.h"
#include "app/task/details/task_detail.h"
#include "framework/component/check_box.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/page.h"
#include "framework/component/text_area.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/reflect.h"
#include "framework/system/application.h"
#include "support/app/journey.h"

namespace yumo {
namespace {

using course::Star;
using course::Stars;
using course::detail::Detail;
using course::task::BabyCourseTask;
using course::task::CourseTask;
using course::task::CourseTaskItem;
using test::Fault;

class CourseJourney : public test::Journey {
protected:
    /// Nothing in the app opens the course pages: a test makes them from their class paths, on the first
    /// page of a tab's stack, where the execution flow expects them.
    void openByClassPath(const QString& classPath) {
        startLoggedIn();
        UIComponent* page = Reflect::reflect<UIComponent>(ComponentSource(classPath));
        ASSERT_NE(page, nullptr) << classPath.toStdString();
        open(*page);
    }
    void openTable() { openByClassPath("kelo.yumo.course.CourseTablePage"); }

    // The last child of the application is the page on top of its stack.
    QString pageTitle() const { return Application::current()->getLastChild()->title(); }

    // Arrow 0 goes one week back and arrow 1 one week forward.
    void tapArrow(int index) { app.tap(app.find<course::table::Arrows>(index)); }

    /// Records one more execution of the homework on the task page, without text or photos, and taps the
    /// reward.
    void executeHomework(const QString& standard) {
        app.tap("玩完请记录");
        app.tap(app.find<CheckBox>());
        app.tap("去挖掘宝贝个性");
        // The flow asks for the traits before it offers the standards, so the steps keep this
        // order.
        test::chooseTraits(app);
        app.tap("去选择宝贝表现");
        app.tap(standard);
        app.tap("完成本次");
        app.tapAt({360, 200});
    }

    /// Taps the last star of each of the evaluation form's rows.
    void rateEverything() {
        // The last of the five stars gives a row the value 5.
        for (Stars* row : app.findAll<Stars>()) app.tap(*row->childrenOf<Star>().back());
    }
};

TEST_F(CourseJourney, TheWeekTableShowsThisWeeksClassesAndMovesByWeeks) {
    openTable();
    app.screenshot("course-table");
    // Weeks begin on Sunday and count from the year's first one. In 2026 that is January 4, so
    // March 8, 63 days later, begins week 10.
    EXPECT_TRUE(app.shows("2026"));
    EXPECT_TRUE(app.shows("第10周"));
    EXPECT_TRUE(app.shows("星期日\n03-08"));
    EXPECT_TRUE(app.shows("星期六\n03-14"));
    // Today's heading is in the accent colour; its neighbour shows the ordinary one.
    EXPECT_EQ(app.around<Label>("星期三\n03-11").fontColor(), palette::accent);
    EXPECT_EQ(app.around<Label>("星期二\n03-10").fontColor(), palette::secondaryText);
    EXPECT_TRUE(app.shows("09:00\n~\n09:45\n2"));
    for (const char* state : {"已完成", "上课中", "未完成"}) EXPECT_EQ(app.count(state), 1) << state;

    // The cells stand in the columns of their days and the rows of their hours.
    const auto column = [&](const QString& text) { return app.around(text).getParent()->x(); };
    EXPECT_LT(column("感统课"), column("绘本课"));
    EXPECT_LT(column("绘本课"), column("音乐课"));

    tapArrow(1);
    EXPECT_TRUE(app.shows("第11周"));
    EXPECT_TRUE(app.shows("星期日\n03-15"));
    // The request carries the year and the week number, not a date.
    const Value week = app.server().lastCall("getCourseByWeek").args;
    EXPECT_EQ(week[0], 2026);
    EXPECT_EQ(week[1], 11);
    EXPECT_EQ(app.server().lastCall("getCourseByWeek").classPath, "kelo.yumo.course.CourseDao");
    tapArrow(0);
    EXPECT_TRUE(app.shows("第10周"));
    EXPECT_TRUE(app.shows("未完成"));
}

TEST_F(CourseJourney, TheDaysBeforeTheFirstSundayAreWeekZero) {
    startLoggedIn();
    // January 1, 2026 is a Thursday, so the days up to Saturday the 3rd fall before the first
    // Sunday.
    app.setNow(QDateTime(QDate(2026, 1, 1), QTime(10, 0)));
    open(*Reflect::reflect<UIComponent>(ComponentSource("kelo.yumo.course.CourseTablePage")));
    EXPECT_TRUE(app.shows("第0周"));
    EXPECT_TRUE(app.shows("星期日\n12-28"));
    EXPECT_TRUE(app.shows("星期六\n01-03"));
    EXPECT_EQ(app.server().lastCall("getCourseByWeek").args[1], 0);

    // One step back from week 0 leads into 2025, whose first Sunday is January 5. The week of
    // December 21 begins 350 days later and is therefore week 51.
    tapArrow(0);
    EXPECT_TRUE(app.shows("2025"));
    EXPECT_TRUE(app.shows("第51周"));
    EXPECT_TRUE(app.shows("星期四\n12-25"));
    EXPECT_EQ(app.server().lastCall("getCourseByWeek").args[0], 2025);
}

TEST_F(CourseJourney, AClassToComeShowsItsFactsTeachingAndTeacher) {
    openTable();
    app.tap("音乐课");
    EXPECT_EQ(pageTitle(), "课程详情");
    app.screenshot("course-detail");
    EXPECT_TRUE(app.shows("上课时间\u00A0\u00A0\u00A0\u00A02026-03-13 15:00"));
    EXPECT_TRUE(app.shows("教学内容（2）"));
    EXPECT_TRUE(app.shows("4.8分"));
    // A known mode puts its name in brackets; an unknown number gives a text without any.
    EXPECT_TRUE(Detail::trainModes(1).contains("[亲子课]"));
    EXPECT_FALSE(Detail::trainModes(99).contains("[")) << "no mode of its own";
    const test::Request detail = app.server().lastCall("getCourseDetail");
    EXPECT_EQ(detail.args[0], test::demo::babyId);
    EXPECT_TRUE(detail.args[2].isText()) << "the organisation goes as a text";

    // The teaching items open the ordinary task page on top of the class.
    app.tap("泡泡圆舞曲");
    EXPECT_NE(Application::current()->pageFromTop<yumo::task::details::TaskDetail>(0), nullptr);
    app.back();
    EXPECT_EQ(pageTitle(), "课程详情");

    app.tap("4.8分");
    EXPECT_EQ(pageTitle(), "老师");
    app.screenshot("course-teacher");
    // Four raters split three to one give 75% and 25%, which leaves three star levels at 0%.
    EXPECT_TRUE(app.shows("4人"));
    EXPECT_TRUE(app.shows("75%"));
    EXPECT_TRUE(app.shows("25%"));
    EXPECT_EQ(app.count("0%"), 3);
    // The count is taken before the tap, because the unchanged title alone would not show that no
    // request was sent.
    const int organisationCalls = std::ssize(app.server().calls("getOrganizationInfo"));
    app.tap("彩虹早教");
    EXPECT_EQ(pageTitle(), "老师") << "the pill does nothing here";
    EXPECT_EQ(std::ssize(app.server().calls("getOrganizationInfo")), organisationCalls);
}

TEST_F(CourseJourney, AHeldClassIsEvaluatedOnceAndThenShownReadOnly) {
    openTable();
    app.tap("感统课");
    EXPECT_EQ(pageTitle(), "宝贝表现");
    app.screenshot("course-finished");
    // The pointers are kept across the following taps, so the row objects have to outlive a change
    // of selection.
    const std::vector<course::finishedcoursedetail::TaskForm*> tasks =
        app.findAll<course::finishedcoursedetail::TaskForm>();
    ASSERT_GE(tasks.size(), 2u);
    // The first row is selected when the page opens, and the star picture marks the selection.
    EXPECT_TRUE(tasks[0]->starImg()->visible());
    EXPECT_FALSE(tasks[1]->starImg()->visible());
    const auto thumbs = app.findAll<course::finishedcoursedetail::Stars>();
    ASSERT_EQ(thumbs.size(), 2U);
    // The level is shown as that number of pictures.
    EXPECT_EQ(thumbs[0]->childrenOf<Image>().size(), 4U) << "平衡能力 at level 4";

    app.tap("推着大球走");
    EXPECT_FALSE(tasks[0]->starImg()->visible());
    EXPECT_TRUE(tasks[1]->starImg()->visible());
    // The abilities belong to the selected row, so those of the first row go when the second is
    // chosen.
    EXPECT_FALSE(app.shows("平衡能力"));
    app.tap("走过小木桥");

    // The arrow opens the task page and selects its row as well.
    app.tapPicture("images/arrow.png", 1);
    ASSERT_NE(Application::current()->pageFromTop<yumo::task::details::TaskDetail>(0), nullptr);
    EXPECT_EQ(Application::current()->getLastChild()->data()["name"], "推着大球走");
    app.back();
    // The selection made by the arrow is still there after the return from the task page.
    EXPECT_TRUE(tasks[1]->starImg()->visible());
    app.tap("走过小木桥");

    app.tap("【信息】");
    app.screenshot("course-finished-info");
    EXPECT_TRUE(app.shows("上课老师\u00A0\u00A0\u00A0\u00A0陈立"));
    app.tapAt({5, 1270});
    EXPECT_FALSE(app.shows("上课老师\u00A0\u00A0\u00A0\u00A0陈立")) << "a tap beside the facts closes them";

    app.tap("点评老师");
    EXPECT_EQ(pageTitle(), "点评老师");
    // The form asks for the stars before the text, and neither refusal may send a request.
    app.tap("提交");
    EXPECT_TRUE(app.dismissAlert("请给出老师的星数！"));
    rateEverything();
    app.screenshot("course-evaluation");
    app.tap("提交");
    EXPECT_TRUE(app.dismissAlert("对老师说点什么吧!"));
    EXPECT_TRUE(app.server().calls("saveEvaluation").empty());
    app.typeInto("对老师说点什么吧", "谢谢老师");
    app.tap("提交");
    EXPECT_TRUE(app.dismissAlert("提交成功！"));
    EXPECT_EQ(pageTitle(), "宝贝表现");
    const Value sent = app.server().lastCall("saveEvaluation").args;
    // The baby and the user lead the twelve arguments, index 5 is the text, and the star values
    // stand at index 4 and from 7 to 11.
    ASSERT_EQ(sent.size(), 12);
    EXPECT_EQ(sent[0], test::demo::babyId);
    EXPECT_EQ(sent[1], test::demo::userId);
    for (int index : {4, 7, 8, 9, 10, 11}) EXPECT_EQ(sent[index], 5) << index;
    EXPECT_EQ(sent[5], "谢谢老师");
    EXPECT_TRUE(sent[6].isText());

    // The same button now finds the stored evaluation and opens it without a submit button.
    app.tap("点评老师");
    EXPECT_EQ(pageTitle(), "点评老师");
    app.screenshot("course-evaluation-stored");
    EXPECT_FALSE(app.shows("提交"));
    EXPECT_TRUE(app.shows("谢谢老师"));
    for (Stars* row : app.findAll<Stars>()) {
        // A tap on the first star would lower an open row to 1; here the value has to stay 5.
        app.tap(*row->childrenOf<Star>().front());
        EXPECT_EQ(row->getValue(), 5) << "stored and not to be changed";
    }
}

TEST_F(CourseJourney, TheClassHomeworkRunsThroughTheTaskFlowAndComesBackToItsList) {
    openTable();
    app.tap("感统课");
    app.tap("宝贝作业");
    EXPECT_EQ(pageTitle(), "宝贝作业");
    app.screenshot("course-homework");
    EXPECT_TRUE(app.shows("1/3"));

    CourseTaskItem& card = app.around<CourseTaskItem>("1/3");
    // The value shares its record with the page, so the test can watch the parent entry appear and
    // go after the card itself has been replaced.
    const Value homework = card.data();
    app.tap(card);
    EXPECT_EQ(homework["type"], 3);
    // The tap notes the list page in the homework's record; the task flow uses this entry to find
    // its way back.
    EXPECT_EQ(homework["parent"].as<BabyCourseTask>(), BabyCourseTask::current());
    EXPECT_TRUE(app.shows("任务状态"));
    executeHomework("能自己连续跨过");

    EXPECT_EQ(pageTitle(), "宝贝作业");
    // The stack holds the tab's first page, the table, the finished class and the homework list;
    // the pages of the flow are gone.
    EXPECT_EQ(Application::current()->numChildren(), 4);
    app.screenshot("course-homework-after");
    EXPECT_TRUE(app.shows("2/3"));
    EXPECT_FALSE(app.shows("1/3"));
    // The link to the list is taken out again once the execution is done.
    EXPECT_FALSE(homework.has("parent"));

    app.back();
    // Two steps back close the homework list and the finished class, after which no list is
    // registered as current.
    app.back();
    EXPECT_EQ(BabyCourseTask::current(), nullptr);
    // With no list open the update has nothing to refresh and must simply return.
    BabyCourseTask::updateTask(homework);
}

TEST_F(CourseJourney, TheHomeworkTimelineGroupsByMonthAndDayAndComesBackAfterAnExecution) {
    openByClassPath("kelo.yumo.course.CourseTaskPage");
    EXPECT_EQ(pageTitle(), "作业");
    app.screenshot("course-homework-timeline");
    EXPECT_TRUE(app.shows("2026年03月"));
    EXPECT_TRUE(app.shows("2026年02月"));
    EXPECT_TRUE(app.shows("1/3"));

    CourseTaskItem& card = app.around<CourseTaskItem>("1/3");
    const Value homework = card.data();
    app.tap(card);
    // The timeline and the homework list of a class are different pages, so the parent entry
    // decides which of them the flow returns to.
    EXPECT_EQ(homework["parent"].as<CourseTask>(), CourseTask::current());
    executeHomework("能自己连续跨过");
    EXPECT_EQ(pageTitle(), "作业");
    // Only the tab's first page and the timeline remain on the stack.
    EXPECT_EQ(Application::current()->numChildren(), 2);
    EXPECT_TRUE(app.shows("2/3"));
}

TEST_F(CourseJourney, AFailedHomeworkLoadStillLeavesAWayBack) {
    startLoggedIn();
    app.server().once("getCourseTask", Fault::error("出错了"));
    UIComponent* page = Reflect::reflect<UIComponent>(ComponentSource("kelo.yumo.course.CourseTaskPage"));
    open(*page);
    EXPECT_TRUE(app.dismissAlert("服务器消息:出错了"));
    // The title and the back arrow must be there although no homework arrived, or the user could
    // not leave the page.
    EXPECT_TRUE(app.shows("作业"));
    app.tapPicture("images/top/back.png");
    EXPECT_NE(pageTitle(), "作业");

    // A null reply counts as an empty list: no alert and no cards.
    app.server().once("getCourseTask", Fault::data(nullptr));
    open(*Reflect::reflect<UIComponent>(ComponentSource("kelo.yumo.course.CourseTaskPage")));
    EXPECT_EQ(app.alertText(), "");
    EXPECT_TRUE(app.shows("作业"));
    EXPECT_TRUE(app.findAll<CourseTaskItem>().empty());
}

TEST_F(CourseJourney, TeachersLeadToTheirPagesAndOrganisations) {
    openTable();
    app.tapPicture("images/course/teacher.png");
    EXPECT_EQ(pageTitle(), "宝贝老师");
    app.screenshot("course-teachers");
    EXPECT_EQ(app.server().lastCall("getAllBabyTeachers").args.size(), 0);
    app.tap("陈立");
    EXPECT_EQ(pageTitle(), "老师详情");
    // One caption toggles the long text and changes its own wording with it.
    app.tap("【展开更多】");
    EXPECT_TRUE(app.shows("【收起】"));
    app.screenshot("course-teacher-detail");
    app.tap("【收起】");
    EXPECT_TRUE(app.shows("【展开更多】"));

    app.tap("彩虹早教");
    EXPECT_EQ(pageTitle(), "机构详情");
    EXPECT_TRUE(app.server().lastCall("getOrganizationInfo").args[0].isText())
        << "the teacher's id as a text";
    app.screenshot("course-organization");
    EXPECT_TRUE(app.shows("口碑消费影响力指数"));
    // The scores are counted by their ending, so the check does not depend on their values.
    int scores = 0;
    for (const QString& text : app.texts()) scores += text.endsWith("分") ? 1 : 0;
    EXPECT_EQ(scores, 5);
}

TEST_F(CourseJourney, OnlyTheTeacherPageCutsTheNumberOfRatersToAWholeOne) {
    app.server().once("getAllBabyTeachers", Fault::rewrite([](const Value& reply) {
                          // The first five entries are the counts for each star level, the sixth
                          // is the number of raters and the seventh the sum of stars.
                          reply["data"][0].set("starLevelArr", Array{0, 0, 0, 0, 0, 2.5, 10});
                      }));
    openTable();
    app.tapPicture("images/course/teacher.png");
    auto& row = app.find<course::teacher::TeacherProfile>();
    EXPECT_EQ(row.data()["starLevel"], 4) << "10 stars of 2.5 raters";
    app.tap(row);
    // The list divides 10 by 2.5 and gets 4; the page cuts 2.5 to 2 and gets 5.
    EXPECT_TRUE(app.shows("5")) << "10 stars of 2 raters";
    EXPECT_TRUE(app.shows("2人"));
}

TEST_F(CourseJourney, RepliesWithoutTheExpectedPartsOpenLessButNeverBreak) {
    startLoggedIn();
    app.server().once("getCourseByWeek", Fault::data(nullptr));
    UIComponent* page = Reflect::reflect<UIComponent>(ComponentSource("kelo.yumo.course.CourseTablePage"));
    open(*page);
    EXPECT_TRUE(app.shows("17:00\n~\n17:45\n8")) << "a null week is an empty one";
    EXPECT_FALSE(app.shows("已完成"));

    // The fault served one request, so a week forward and back loads the real classes for the
    // steps below.
    tapArrow(1);
    tapArrow(0);
    app.server().once("getCourseDetail", Fault::data(nullptr));
    app.tap("音乐课");
    // Without details no page opens, and the table stays on top.
    EXPECT_EQ(pageTitle(), "课程表");

    app.server().once("getCourseDetail", Fault::rewrite([](const Value& reply) {
                          reply["data"]["teacher"].set("name", "<b>林</b>");
                      }));
    app.tap("音乐课");
    EXPECT_TRUE(app.shows("上课老师\u00A0\u00A0\u00A0\u00A0<b>林</b>")) << "a name is no markup";
    app.back();

    app.server().once("getCourseDetail", Fault::rewrite([](const Value& reply) {
                          // The teacher and the organisation's rating are missing together; the
                          // page opens without the first and shows the second as 0.
                          reply["data"].remove("teacher");
                          reply["data"]["organization"].remove("starLevel");
                      }));
    app.tap("音乐课");
    EXPECT_EQ(pageTitle(), "课程详情");
    EXPECT_FALSE(app.shows("林晓雯"));
    EXPECT_TRUE(app.shows("0分")) << "an absent rating reads as none";
    app.back();

    app.server().once("getAllBabyTeachers", Fault::rewrite([](const Value& reply) {
                          for (const Value& teacher : reply["data"].items())
                              teacher.set("starLevelArr", Array{1, 2});
                      }));
    app.tapPicture("images/course/teacher.png");
    app.tap("陈立");
    EXPECT_TRUE(app.shows("0人"));
    EXPECT_EQ(app.count("0%"), 5);
}

TEST_F(CourseJourney, AMissingOrganisationOpensNothing) {
    openTable();
    app.server().once("getCourseDetail", Fault::rewrite([](const Value& reply) {
                          // The organisation is gone and the teacher's ratings too, but the
                          // teacher's own row must remain.
                          reply["data"].remove("organization");
                          reply["data"]["teacher"].remove("starLevelArr");
                      }));
    app.tap("音乐课");
    EXPECT_EQ(pageTitle(), "课程详情");
    EXPECT_TRUE(app.shows("林晓雯"));
    EXPECT_TRUE(app.shows("0分")) << "a teacher without ratings";
    EXPECT_EQ(app.findAll<course::detail::Profile>().size(), 1U) << "no organisation row";
    EXPECT_FALSE(app.shows("彩虹早教"));
    app.back();

    app.tapPicture("images/course/teacher.png");
    app.tap("陈立");
    // The null reply opens nothing and raises no alert; the fault is then spent, so the second tap
    // gets the real organisation.
    app.server().once("getOrganizationInfo", Fault::data(nullptr));
    app.tap("彩虹早教");
    EXPECT_EQ(pageTitle(), "老师详情");
    EXPECT_EQ(app.alertText(), "");
    app.tap("彩虹早教");
    EXPECT_EQ(pageTitle(), "机构详情") << "asked again, it opens";
}

TEST_F(CourseJourney, TheEvaluationTellsWhatIsMissingAndKeepsItsInputWhenRefused) {
    openTable();
    app.tap("感统课");
    app.tap("点评老师");
    rateEverything();
    auto& text = app.find<TextArea>();
    // The placeholder is the field's actual value, told from typed text by its grey colour, so the
    // form must not accept it as an answer.
    EXPECT_EQ(text.getValue(), "对老师说点什么吧");
    EXPECT_EQ(text.textField().defaultTextFormat().color, 0xCCCCCCu);
    app.typeInto(text, "谢谢");
    EXPECT_EQ(text.textField().defaultTextFormat().color, Theme::fontColor) << "as it is shown";
    app.typeInto(text, "");
    app.tap("提交");
    // An emptied field has its own message, without the exclamation mark that follows an untouched
    // placeholder.
    EXPECT_TRUE(app.dismissAlert("对老师说点什么吧")) << "emptied while it has the focus";
    // The placeholder returns when the focus leaves, not at the moment the text is emptied.
    app.stage().setFocus(nullptr);
    EXPECT_EQ(text.getValue(), "对老师说点什么吧") << "the placeholder comes back";
    EXPECT_EQ(text.textField().defaultTextFormat().color, 0xCCCCCCu);

    app.typeInto(text, "谢谢老师");
    // A reply of false is a refusal without a reason, so the page shows its own message and keeps
    // the text for another try.
    app.server().once("saveEvaluation", Fault::data(false));
    app.tap("提交");
    EXPECT_TRUE(app.dismissAlert("提交失败！"));
    EXPECT_EQ(pageTitle(), "点评老师");
    EXPECT_EQ(text.getValue(), "谢谢老师");

    // With an error reply the server's message is the one shown, and the page must not add its own
    // failure alert.
    app.server().once("saveEvaluation", Fault::error("请稍后再试"));
    app.tap("提交");
    EXPECT_TRUE(app.dismissAlert("服务器消息:请稍后再试"));
    EXPECT_EQ(app.alertText(), "") << "no second message";
    EXPECT_EQ(pageTitle(), "点评老师");
}

TEST_F(CourseJourney, AHeldClassWithoutItsFactsStillOffersBothButtons) {
    openTable();
    // The page loses the class facts and with them the information button, but the evaluation and
    // the homework stay within reach.
    app.server().once("getFinishedCourseInfo", Fault::data(nullptr));
    app.tap("感统课");
    EXPECT_EQ(pageTitle(), "宝贝表现");
    EXPECT_FALSE(app.shows("【信息】"));
    const Value asked = app.server().lastCall("getFinishedCourseInfo").args;
    EXPECT_EQ(asked[1], test::demo::babyId) << "the plan first, then the baby";

    app.tap("点评老师");
    const Value query = app.server().lastCall("queryEvaluation").args;
    EXPECT_EQ(query[0], test::demo::babyId);
    // The diary and teacher ids fall back to 0, while the organisation stays null.
    EXPECT_EQ(query[1], 0);
    EXPECT_EQ(query[2], 0);
    EXPECT_TRUE(query[3].isNull()) << "no organisation";
    EXPECT_EQ(pageTitle(), "点评老师");
    app.back();

    app.tap("宝贝作业");
    EXPECT_EQ(pageTitle(), "宝贝作业");
    EXPECT_TRUE(app.shows("1/3"));
}

TEST_F(CourseJourney, AWeekThatAnswersAfterThePageHasGoneIsDropped) {
    openTable();
    // The reply is held back, so the heading changes to week 11 while its classes are still
    // awaited.
    app.server().once("getCourseByWeek", Fault::held());
    tapArrow(1);
    EXPECT_TRUE(app.shows("第11周"));
    // The spinner keeps the parent from leaving meanwhile, but the stack may still be cut back.
    Application::current()->backToFirst();
    // The answer arrives after its page has left the stack, and it must neither reach that page
    // nor bring it back.
    app.server().release("getCourseByWeek");
    app.settle();
    EXPECT_FALSE(app.shows("第11周"));
    EXPECT_FALSE(app.shows("已完成"));
}

}  // namespace
}  // namespace yumo
