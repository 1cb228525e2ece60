/*
 * Checks the rules of the task screens: the shares and counts on cards, the splitting, joining and
 * bounding of ages, what a public execution must contain, and the texts put together for records.
 * Rules that are plain functions run over inputs with expected results. Those that live in a
 * component are checked on one that is created but not put on a page, so tests that depend on its
 * layout set its size and call refresh() themselves.
 */
#include "app/task/execute/task_process_record.h"
#include "app/task/execute/task_result.h"
#include "app/task/list/age_select.h"
#include "app/task/progress_bar.h"
#include "app/task/record/behavior_item.h"
#include "app/task/record/record_detail.h"
#include "app/task/record/task_execute_detail.h"
#include "app/task/task_item.h"
#include "framework/component/label.h"
#include "support/framework/framework_test.h"

namespace yumo::task {
namespace {

using TaskRules = test::FrameworkTest;

Record task(int done, int cycle) {
    return {{"executeNum", done}, {"cycle_daysnum", cycle}};
}

TEST_F(TaskRules, ACardShowsTheShareOfExecutionsDone) {
    // Shares are rounded to whole percents, 1/3 down to 33 and 2/3 up to 67. A cycle of 0 gives 0%
    // instead of a division by zero, and 6 of 5 is not held at 100%.
    const std::tuple<int, int, const char*> cases[] = {{1, 3, "33%"}, {2, 3, "67%"}, {1, 2, "50%"},
                                                       {0, 3, "0%"},  {3, 0, "0%"},  {6, 5, "120%"}};
    for (const auto& [done, cycle, text] : cases) EXPECT_EQ(TaskItem::percentText(task(done, cycle)), text);

    auto& bar = create<ProgressBar>();
    // A value that is not a number counts as 0.
    bar.setValue("half");
    EXPECT_EQ(bar.scale(), 0);
    bar.setValue(1.5);
    EXPECT_EQ(bar.scale(), 1.5) << "not clamped";
}

TEST_F(TaskRules, AHomeCardsCommentPictureMakesRoomForALongerCount) {
    auto& card = create<TaskItem>();
    card.setSize(720, 309);
    Record shown = task(1, 3);
    // refreshCommentNum() adds one, so 9 is the count that gains a second digit and needs more
    // room.
    shown.set("totalCommentNum", 9);
    card.setData(shown);
    card.refresh();
    card.refreshCommentNum();
    const Label* count = nullptr;
    const Image* picture = nullptr;
    // The label is recognised by its text and the picture by its path, so the search has to come
    // after the count has changed.
    for (Label* label : card.childrenOf<Label>()) {
        if (label->getValue() == "10") count = label;
    }
    for (Image* image : card.childrenOf<Image>()) {
        if (image->getValue().toString().contains("comment")) picture = image;
    }
    ASSERT_TRUE(count && picture);
    EXPECT_DOUBLE_EQ(picture->rightEdge() + 10, count->x());
}

TEST_F(TaskRules, AgeTextsSplitIntoAGroupAndAMonthAndJoinBack) {
    // An age under one year gets the group 0岁, and a whole year gets an empty month.
    const std::tuple<const char*, const char*, const char*> splits[] = {
        {"1岁2月", "1岁", "2月"}, {"1岁", "1岁", ""}, {"5月", "0岁", "5月"}, {"6岁3月", "6岁", "3月"}};
    for (const auto& [text, group, month] : splits) {
        EXPECT_EQ(list::age::split(text), std::pair(QString(group), QString(month))) << text;
    }
    // Joining drops 0岁 when a month follows, and a group that spans two years contributes the
    // lower one: 6~7岁 with 3月 becomes 6岁3月.
    const std::tuple<const char*, const char*, const char*> joins[] = {
        {"0岁", "", "0岁"},         {"3岁", "", "3岁"},   {"0岁", "5月", "5月"},
        {"6~7岁", "3月", "6岁3月"}, {"6~7岁", "", "6岁"}, {"3岁", "5月", "3岁5月"}};
    for (const auto& [group, month, text] : joins) EXPECT_EQ(list::age::join(group, month), text);
}

// Two months share a row, and rows are 105 apart from 60 on: 11 months fill 6 rows, and 60 + 5 *
// 105 = 585. The confirm button takes the row after that, at 690.
TEST_F(TaskRules, TheMonthsConfirmStandsBelowTheTopOfTheLastRow) {
    // the number of months; the top of the last row
    const std::pair<int, double> cases[] = {{1, 60}, {2, 60}, {3, 165}, {11, 585}};
    for (const auto& [count, lastRowTop] : cases) {
        auto& months = create<list::MonthOrAge>();
        months.setSize(scaled(480), scaled(1000));
        // The months have to be in dataProvider before refresh() runs. Confirm comes last among
        // the labels, so the one before it is the last month.
        for (int month = 1; month <= count; ++month) months.dataProvider.append(QString("%1月").arg(month));
        months.refresh();
        const std::vector<Label*> buttons = months.childrenOf<Label>();
        ASSERT_EQ(buttons.back()->getText(), "确认");
        EXPECT_DOUBLE_EQ(buttons.back()->y(), scaled(lastRowTop + 105)) << count;
        EXPECT_DOUBLE_EQ(buttons[buttons.size() - 2]->y(), scaled(lastRowTop)) << count;
    }
}

TEST_F(TaskRules, TheRangeTakesNoStartAboveItsEnd) {
    auto& range = create<list::AgePeriodsSelect>();
    EXPECT_EQ(range.getValue(), "") << "the full range";
    // The bound itself is allowed: 10岁 is accepted as a start, five months more is not.
    EXPECT_FALSE(range.acceptsStart("10岁5月")) << "also while the end is the oldest age";
    EXPECT_TRUE(range.acceptsStart("10岁"));
    range.setValue("0岁~3岁2月");
    // 3岁5月 is 41 months, past the end at 38.
    EXPECT_FALSE(range.acceptsStart("3岁5月"));
    // The flag tells the start from the end. The picked 3岁12月 is kept as written and not turned
    // into 4岁.
    range.pick(true, "3岁");
    range.pick(false, "3岁12月");
    EXPECT_EQ(range.getValue(), "3岁~3岁12月");
    EXPECT_FALSE(range.acceptsEnd("2岁11月"));
}

TEST_F(TaskRules, APublicExecutionNeedsATextAndAPhoto) {
    using execute::TaskProcessRecord;
    // 说点什么吧 counts as no text, so without files it gives the same alert as empty input. When just
    // one of text and files is there, the second alert appears, whichever is missing. A single
    // space does count as text, and an execution that is not public passes even when empty.
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {true, "", "", "留下点什么吧！"},
        {true, "说点什么吧", "", "留下点什么吧！"},
        {true, "玩得很开心", "", "有图片才可公开！"},
        {true, "", "k1", "有图片才可公开！"},
        {true, "说点什么吧", "k1", "有图片才可公开！"},
        {true, " ", "k1", ""},
        {false, "", "", ""}};
    for (const auto& [isPublic, text, files, alert] : cases) {
        EXPECT_EQ(TaskProcessRecord::missingInput(isPublic, text, files), alert) << text << files;
    }
}

TEST_F(TaskRules, TheRewardCountsWhatIsDoneAndWhatIsLeft) {
    Record early = task(2, 5);
    // This member decides before the numbers do: 2 of 5 would otherwise leave 3 to be done.
    early.set("advanced", 1);
    EXPECT_EQ(execute::TaskSurprise::countText(early), "当前已完成2次，任务已提前完成");
    EXPECT_EQ(execute::TaskSurprise::countText(task(3, 3)), "3次任务执行完成");
    EXPECT_EQ(execute::TaskSurprise::countText(task(1, 3)), "当前已完成1次，还需完成2次");
}

TEST_F(TaskRules, ARecordNamesItsExecutionAndEscapesItsTexts) {
    const auto message = [](const Value& sid, const char* tag) {
        Record record{{"tag", tag}, {"resultName", "R<b>"}, {"content", "a & b\n  c"}};
        // An absent sid is left out of the record altogether, so a missing member is tested apart
        // from a sid of 0. Both give a message without an execution number.
        if (!sid.isAbsent()) record.set("sid", sid);
        return record::RecordItem2::messageMarkup(record);
    };
    EXPECT_TRUE(message(3, "任务").contains("❸"));
    EXPECT_TRUE(message(25, "任务").contains(">25<")) << "plain digits beyond the circled numbers";
    EXPECT_FALSE(message(0, "任务").contains("第"));
    EXPECT_FALSE(message({}, "任务").contains("第"));
    // With this tag the message is just the content, escaped, with its line break and spaces kept.
    EXPECT_EQ(message(3, "作业"), "a &amp; b\n  c");
    EXPECT_TRUE(message(3, "任务").contains("R&lt;b&gt;"));
}

TEST_F(TaskRules, ALongResultEndsInAnEllipsisAndKeepsWholeCharacters) {
    // Counts whole characters as the width: toUcs4() makes an emoji one unit, where
    // QString::size() would count two.
    const auto width = [](const QString& text) { return static_cast<double>(text.toUcs4().size()); };
    EXPECT_EQ(record::elide("一二三", width, 3), "一二三");
    // The ellipsis counts towards the limit, so 3 leaves room for two characters, while a text
    // that just fits stays whole. At 0 the ellipsis still appears.
    EXPECT_EQ(record::elide("一二三四五", width, 3), "一二…");
    EXPECT_EQ(record::elide("一😀😀😀", width, 3), "一😀…");
    EXPECT_EQ(record::elide("一二三", width, 0), "…");
}

TEST_F(TaskRules, APartnersNameGoesIntoTheLineAsText) {
    const QString line = record::partnerLine(
        Record{{"bname", "<b>乐乐</b>"}, {"dateline", "2025-12-10 08:00:00"}, {"sid", 2}});
    // The line is markup, so tags in a name must arrive escaped and show as characters.
    EXPECT_TRUE(line.contains("&lt;b&gt;乐乐&lt;/b&gt;"));
    EXPECT_TRUE(line.contains("2025-12-10 08:00"));
    EXPECT_TRUE(line.contains("完成了第2次任务"));
}

}  // namespace
}  // namespace yumo::task
