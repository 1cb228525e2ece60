/*
 * Tests the memories tab: paging and filtering of the timeline, the detail pages behind its
 * entries, and the bar above it. The fixture logs in and opens the tab before each test, so the
 * first page is already loaded when a test begins. Filters and paging are checked twice, by the
 * entries in the timeline's data provider and by the arguments of the last loadMemoryDiary call.
 * Details come from a separate getOneDiary request, which some tests answer with null.
 */
#include "app/memory/memory.h"

#include "app/content_image_viewer.h"
#include "app/course/finishedcoursedetail/stars.h"
#include "app/health/illcase/ill_detail.h"
#include "app/memory/detail.h"
#include "app/memory/memory_item.h"
#include "app/memory/top.h"
#include "app/task/details/task_detail.h"
#include "app/tool.h"
#include "framework/component/image.h"
#include "framework/component/images_viewer.h"
#include "support/app/journey.h"

namespace yumo::memory {
namespace {

class Memories : public test::Journey {
protected:
    Memories() {
        startLoggedIn();
        app.tap("回忆");
    }

    Memory& timeline() const { return app.find<Memory>(); }
    // Counts the entries loaded so far, whether or not they are in view.
    int entries() const { return timeline().dataProvider().length(); }

    void choose(const QString& caption, const QString& choice) {
        app.tap(caption);
        app.tap(choice);
    }
};

TEST_F(Memories, TheTimelinePagesOnByTheLastEntry) {
    app.screenshot("memory");
    EXPECT_EQ(entries(), 5);
    EXPECT_TRUE(app.shows("陪伴人：妈妈"));
    // Argument 2 tells where to read on: empty for the first page, then the time of the last entry
    // shown.
    EXPECT_EQ(app.server().lastCall("loadMemoryDiary").args[2], "");

    app.pullUp(&timeline());
    EXPECT_EQ(entries(), 10);
    const ArrayList shown = timeline().dataProvider();
    QStringList keys;
    // The entries come from several tables, where the same id may occur more than once, so the key
    // needs the table name too.
    for (const Value& entry : shown) keys << entry["tableName"].toString() + entry["id"].toString();
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 10) << "no entry twice";
    // Index 4 is the last entry of the first page of five, and the second page has to start from
    // its time.
    const QDateTime fifth = Tool::dateOf(shown.getItemAt(4)["dateline"]);
    EXPECT_EQ(app.server().lastCall("loadMemoryDiary").args[2], fifth.toString("yyyy-MM-dd HH:mm:ss"));
}

TEST_F(Memories, AKindFilterShowsOnlyThatKindAndAMeasurementTakesNoTap) {
    choose("类型", "身高");
    app.screenshot("memory-heights");
    EXPECT_TRUE(app.shows("身高：65 cm"));
    for (const Value& entry : timeline().dataProvider())
        EXPECT_EQ(entry["tableName"], "yumo_baby_heightweight");
    EXPECT_TRUE(app.shows("更新了健康数据"));
    // Only height entries are left, and a tap on one must open no detail page.
    app.tap("身高：65 cm");
    EXPECT_EQ(app.findAll<Detail>().size(), 0u);
    EXPECT_EQ(app.server().lastCall("loadMemoryDiary").args[8], "身高");

    const int loads = static_cast<int>(app.server().calls("loadMemoryDiary").size());
    choose("类型", "身高");
    // Choosing the kind that is already set must not load again.
    EXPECT_EQ(app.server().calls("loadMemoryDiary").size(), static_cast<size_t>(loads)) << "the same choice";
    app.tap("类型");
    app.screenshot("memory-filter");
    app.tap("全部");
    // 全部 is a caption only; the server gets an empty filter for it.
    EXPECT_EQ(app.server().lastCall("loadMemoryDiary").args[8], "");
    EXPECT_TRUE(app.shows("陪伴人：妈妈"));
}

TEST_F(Memories, ATaskEntryOpensItsExecution) {
    app.tap("完成形状找家任务第2次");
    app.screenshot("memory-task-detail");
    EXPECT_TRUE(app.showsPart("第❷次："));
    EXPECT_TRUE(app.shows("任务指导"));
    EXPECT_EQ(app.find<Detail>().data()["tag"], "任务");
    app.tap("任务指导");
    EXPECT_TRUE(app.shows("任务状态")) << "the task page, at the entry's execution";
    EXPECT_TRUE(app.shows("第❷次"));
    // The index counts from 0, so 第2次 in the entry's title becomes 1.
    EXPECT_EQ(app.find<task::details::TaskDetail>().currentIndex, 1) << "the second execution";
}

TEST_F(Memories, AHomeworkEntryNamesItsClassTeacherAndOrganisation) {
    app.tap("完成跨过小枕头作业第1次");
    app.screenshot("memory-homework-detail");
    const Detail& page = app.find<Detail>();
    ASSERT_TRUE(page.view());
    EXPECT_EQ(page.data()["tag"], "作业");
    EXPECT_TRUE(app.showsPart("第❶次："));
    EXPECT_TRUE(app.shows("任务指导"));
    EXPECT_TRUE(app.shows("陈立"));
    EXPECT_TRUE(app.showsPart("小小探险家"));
    EXPECT_TRUE(app.shows("彩虹早教(江汉区彩虹路18号2楼)"));
}

TEST_F(Memories, WithoutItsFullRecordAnEntryShowsNothingAndOpensNoFurther) {
    app.server().once("getOneDiary", test::Fault::data(nullptr));
    app.tap("完成形状找家任务第2次");
    // The page still opens when its record is missing, but builds no view. An illness entry below
    // goes further and opens no page at all.
    EXPECT_FALSE(app.find<Detail>().view());
    app.tap("任务指导");
    EXPECT_EQ(app.findAll<task::details::TaskDetail>().size(), 0u) << "nothing to show the task with";
    app.back();

    choose("类型", "病历卡");
    app.server().once("getOneDiary", test::Fault::data(nullptr));
    app.tap("添加了一条病历");
    EXPECT_EQ(app.findAll<health::IllDetail>().size(), 0u);
}

TEST_F(Memories, AWrittenDiaryShowsItsCommentsWithoutReplies) {
    app.pullUp(&timeline());
    // Index 1 takes the second entry with this text.
    app.tap("发表了一篇日记", 1);
    app.screenshot("memory-diary-detail");
    const Detail& page = app.find<Detail>();
    ASSERT_TRUE(page.view());
    EXPECT_EQ(page.data()["tag"], "日记");
    EXPECT_GE(ArrayList(page.data()["comments"]).length(), 2);
    EXPECT_TRUE(app.showsPart(ArrayList(page.data()["comments"]).getItemAt(0)["content"].toString()));
    EXPECT_FALSE(app.shows("回复"));
    EXPECT_FALSE(app.shows("任务指导"));
}

TEST_F(Memories, ADiarysTextsShowAsTyped) {
    Value written;
    for (const Value& entry : timeline().dataProvider()) {
        // The table also holds diaries of other types, so the type is checked as well. A later
        // match replaces an earlier one.
        if (entry["tableName"] == "yumo_baby_diary" && entry["type"].toInt() == 0) written = entry;
    }
    ASSERT_FALSE(written.isNull());
    // The row is changed after the timeline was loaded, so the new texts can appear only if the
    // detail page asks the server again. Shown as markup, the tags would be missing from them.
    app.server().sql("UPDATE diaries SET content = ?, location = ? WHERE id = ?",
                     {"<b>粗</b>", "<i>斜</i>", written["id"]});
    app.tap("发表了一篇日记");
    EXPECT_TRUE(app.shows("<b>粗</b>"));
    EXPECT_TRUE(app.shows("<i>斜</i>"));
}

TEST_F(Memories, AClassRecordShowsItsAssessmentsAsThumbs) {
    app.tap("课程表新增了一堂课程");
    app.screenshot("memory-class-detail");
    const Detail& page = app.find<Detail>();
    ASSERT_TRUE(page.view());
    EXPECT_EQ(page.data()["tag"], "课堂");
    const ArrayList results(page.data()["result"]);
    ASSERT_GT(results.length(), 0);
    EXPECT_TRUE(app.shows(results.getItemAt(0)["name"].toString()));
    // Each assessment has one Stars, except the teacher's remark, which is text only. With four
    // results of which one is 老师点评, three are expected.
    EXPECT_EQ(app.findAll<course::finishedcoursedetail::Stars>().size(),
              static_cast<size_t>(results.length() - (app.shows("老师点评") ? 1 : 0)));
    EXPECT_TRUE(app.showsPart(page.data()["teacher_name"].toString()));
    EXPECT_FALSE(app.shows("任务指导"));
}

TEST_F(Memories, APictureOpensTheViewer) {
    // The tap must hit the first picture inside the entry itself, since a tap on the entry's title
    // opens the detail page instead.
    app.tap(*app.around<MemoryItem>("完成形状找家任务第2次")
                 .childrenOf<ContentImageViewer>()
                 .front()
                 ->childrenOf<Image>()
                 .front());
    EXPECT_EQ(app.findAll<ImagesViewer>().size(), 1u);
}

TEST_F(Memories, TheBarShowsTheTopEntrysAgeAndDateAndLendsItsPortraitByName) {
    const Top& bar = app.find<Top>();
    EXPECT_TRUE(app.shows("1岁+2个月"));
    const QDateTime first = Tool::dateOf(timeline().dataProvider().getItemAt(0)["dateline"]);
    const QString date = Tool::getDateString(first, "yyyy-MM-dd HH:mm");
    EXPECT_TRUE(app.shows(date));
    const Label& dateLabel = app.around<Label>(date);
    // The label's box reaches the bar's right edge, while the text drawn in it ends scaled(20)
    // earlier, give or take 3 pixels.
    EXPECT_DOUBLE_EQ(dateLabel.rightEdge(), bar.width()) << "flush with the strip's right edge";
    EXPECT_NEAR(test::screenRect(dateLabel.textField()).right(), bar.width() - scaled(20), 3) << "its text";
    // The lookup by name must yield the same object that leftUI() returns, not a copy of the
    // portrait.
    EXPECT_EQ(bar.getProperty("leftUI").as<Image>(), bar.leftUI());
    EXPECT_EQ(bar.captions().size(), 7u);
    EXPECT_EQ(ArrayList(bar.captions()[0]->data()).join(","), "妈妈,爸爸,爷爷,奶奶,外公,外婆,全部");
}

using MemoryOnIOS = test::Journey;

TEST_F(MemoryOnIOS, TheBarClearsTheStatusBar) {
    // The device must be set before the login builds the tabs. The Memories fixture has already
    // logged in when a test body starts, so this test uses the plain journey.
    app.pretendToBe("iPhone");
    startLoggedIn();
    app.tap("回忆");
    const Top& bar = app.find<Top>();
    EXPECT_EQ(bar.barImage, "images/memory/top_ios.png");
    EXPECT_NEAR(bar.height(), Theme::dpi * 10.5 + scaled(56), 0.5);
    // Compares the portrait's vertical middle, at 2.5 + 4 = 6.5 dpi from the top, and allows half
    // a pixel for rounding.
    EXPECT_NEAR(bar.leftUI()->y() + bar.leftUI()->height() / 2, Theme::dpi * (2.5 + 4), 0.5);
}

TEST_F(Memories, AddedDiariesGoOnTop) {
    // The call is static and still reaches the open timeline. The record names no baby, so the
    // bname checked below has to be filled in from the current one.
    Memory::addDiary(Record{{"tableName", "yumo_baby_diary"},
                            {"type", 0},
                            {"content", "新的"},
                            {"dateline", test::demo::startTime()}});
    EXPECT_EQ(timeline().dataProvider().getItemAt(0)["content"], "新的");
    EXPECT_EQ(timeline().dataProvider().getItemAt(0)["bname"], "豆豆");
}

}  // namespace
}  // namespace yumo::memory
