/*
 * Follows illness cases through the list, the add form, the detail page and the timeline, with the
 * test server storing them. A new case and a later visit both go out through addCases, told apart
 * by the id they send. A changed cure date is sent by updateCureTime when the detail page is left,
 * so the tests go back before they look for that call. One-time faults stand in for refusals, null
 * replies and unusual data.
 */
#include "app/health/illcase/ill_cases.h"
#include "app/health/illcase/ill_detail.h"
#include "framework/component/date_choser.h"
#include "framework/component/media_table.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/reflect.h"
#include "support/app/journey.h"
#include "support/framework/wheels.h"

namespace yumo {
namespace {

using test::Fault;

class IllCaseJourney : public test::Journey {
protected:
    /// Through the user centre's health tools, which open the list by its class path.
    void openCases() {
        startLoggedIn();
        app.tap("我的");
        app.tap("电子病历");
        ASSERT_FALSE(app.findAll<health::IllCases>().empty());
    }

    // Needs the form of a new case on the screen and returns to it, so calls can follow one
    // another.
    void addMedicine(const QString& name, const QString& notes) {
        app.tap("添加药品");
        app.typeInto("药名", name);
        app.typeInto("备注", notes);
        app.tap("添加");
    }
};

TEST_F(IllCaseJourney, ANewCaseWithAVisitAndACureDateOutlastsAPull) {
    openCases();
    app.screenshot("ill-cases");
    EXPECT_TRUE(app.shows("幼儿急疹"));
    EXPECT_TRUE(app.shows("湿疹"));

    app.tap("添加");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("生了什么病？"));
    // The form is checked on the client: an empty title must stop the save before a request goes
    // out.
    EXPECT_TRUE(app.server().calls("addCases").empty());
    // Typing an empty text still moves the focus into the field, and the refusal then has another
    // wording than for an untouched field.
    app.typeInto("生了什么病？", "");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("不允许为空！")) << "the field is still focused";
    EXPECT_TRUE(app.server().calls("addCases").empty());
    app.typeInto(app.find<TextInput>(), "感冒");
    app.tap("添加药品");
    app.tap("添加");
    EXPECT_TRUE(app.dismissAlert("药名不允许为空！"));
    // The angle brackets would be swallowed or change the look if the text were taken as markup.
    // The same strings are read again at the end, after a reload from the server.
    app.typeInto("药名", "<止咳>糖浆");
    app.typeInto("备注", "<5ml");
    app.screenshot("ill-case-medicine");
    app.tap("添加");
    app.screenshot("ill-case-add");
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功！"));

    const test::Request added = app.server().lastCall("addCases");
    // Id 0 marks a new case. The visit added further down sends the id of its case instead, with
    // an empty title.
    EXPECT_EQ(added.args[0], 0);
    EXPECT_EQ(added.args[1], "感冒");
    EXPECT_EQ(added.args[2], "2026-03-11 00:00:00");
    EXPECT_EQ(added.args[6], "");
    ASSERT_EQ(added.args[7].size(), 1);
    EXPECT_EQ(added.args[7][0]["name"], "<止咳>糖浆");
    // The date was never touched in the form, so it is today's.
    EXPECT_EQ(added.args[7][0]["qualityTime"], "2026年03月11日");
    EXPECT_TRUE(app.showsPart("治愈：尚未治愈，恢复中"));

    app.tap("感冒");
    app.screenshot("ill-detail");
    app.tap("点击添加一条记录");
    EXPECT_TRUE(app.shows("复诊时间"));
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加成功！"));
    const test::Request visit = app.server().lastCall("addCases");
    EXPECT_GT(visit.args[0].toInt(), 0) << "the case's id";
    EXPECT_EQ(visit.args[1], "");
    EXPECT_TRUE(visit.args[7].isList() && visit.args[7].size() == 0) << "no medicines is an empty list";
    EXPECT_EQ(app.count("2026-03-11"), 3) << "the header, the visit and the case's own row";

    app.tap("尚未治愈，恢复中");
    EXPECT_EQ(test::wheelEntries(app), (QStringList{"2026年", "03月", "11日"})) << "today, without a date";
    // Wheels count from 0 as year, month and day, so 2 is the day.
    test::turnWheel(app, 2, "12日");
    test::closePicker(app);
    app.back();
    // The date is sent on leaving the detail page; looking for the call before back() would be too
    // early.
    EXPECT_EQ(app.server().lastCall("updateCureTime").args[0], "2026年03月12日");
    EXPECT_TRUE(app.showsPart("治愈：2026年03月12日"));

    // The pull replaces the list with what the server stored, so the checks below no longer rest
    // on the records the client changed itself.
    app.pullDown();
    app.tap("感冒");
    EXPECT_EQ(app.count("2026-03-11"), 3);
    // The same date stands three times, counted from 0: the header, the visit, and the case's own
    // row, which is the one holding the medicine.
    app.tap("2026-03-11", 2);
    app.screenshot("ill-record");
    EXPECT_TRUE(app.shows("<止咳>糖浆"));
    EXPECT_TRUE(app.showsPart("<5ml"));
}

TEST_F(IllCaseJourney, ANewCaseTopsTheOpenTimelineAndOpensFromThere) {
    startLoggedIn();
    app.tap("回忆");
    app.server().forgetRequests();
    app.tap("我的");
    app.tap("电子病历");
    app.tap("添加");
    app.typeInto("生了什么病？", "水痘");
    app.tap("确定");
    app.dismissAlert("添加成功！");
    app.back();
    app.tap("回忆");
    // The log was emptied after the timeline had loaded, so an empty list means the new case was
    // put in without another load.
    EXPECT_TRUE(app.server().calls("loadMemoryDiary").empty());
    EXPECT_TRUE(app.shows("水痘"));
    app.tap("水痘");
    EXPECT_TRUE(app.shows("病历详情"));
    EXPECT_TRUE(app.shows("点击添加一条记录"));
    app.screenshot("ill-detail-from-timeline");
}

TEST_F(IllCaseJourney, AnUnchangedCureDateSendsNothingAndARefusedOneIsNotTaken) {
    openCases();
    app.tap("幼儿急疹");
    EXPECT_TRUE(app.shows("2026年01月31日"));
    app.back();
    // The detail page was opened and left with its date untouched, so leaving alone must not send
    // one.
    EXPECT_TRUE(app.server().calls("updateCureTime").empty());

    app.tap("幼儿急疹");
    app.tap("2026年01月31日");
    EXPECT_EQ(test::wheelEntries(app), (QStringList{"2026年", "01月", "31日"})) << "the stored cure date";
    app.screenshot("ill-cure-date");
    test::turnWheel(app, 2, "30日");
    test::closePicker(app);
    // Leaving the page triggers the save, so the fault has to be in place before back(). The list
    // must then still show the 31st and not the chosen 30th.
    app.server().once("updateCureTime", Fault::error("忙"));
    app.back();
    EXPECT_TRUE(app.dismissAlert("服务器消息:忙"));
    EXPECT_TRUE(app.showsPart("治愈：2026年01月31日")) << "a refused date is not taken";
    EXPECT_FALSE(app.showsPart("治愈：2026年01月30日"));
}

TEST_F(IllCaseJourney, OpenedAsTheTimelineOpensItTheCaseStillSavesItsCureDate) {
    startLoggedIn();
    const Value record =
        app.server().call("kelo.yumo.diary.DiaryService", "getOneDiary",
                          {Record{{"tableName", "yumo_ill_case"}, {"id", 1}}, test::demo::babyId});
    ASSERT_EQ(record["title"], "湿疹");
    // The record is cut down to a bare case with no visits and no cure date, so the page has to
    // cope with both being absent.
    record.set("files", Array{});
    record.remove("records");
    record.remove("endTime");
    UIComponent* page = Reflect::reflect<UIComponent>(ComponentSource("kelo.yumo.health.illcase.IllDetail"));
    ASSERT_NE(page, nullptr);
    page->setProperty("backgroundImage", "images/memory/background.png");
    // The page works on this very record and not on a copy: the test later finds the visits' list
    // and the cure date in its own variable.
    page->setData(record);
    open(*page);
    EXPECT_TRUE(app.shows("尚未治愈，恢复中"));
    EXPECT_TRUE(record["records"].isList()) << "the list that new visits join";

    app.tap("尚未治愈，恢复中");
    EXPECT_EQ(test::wheelEntries(app), (QStringList{"2026年", "03月", "11日"})) << "today, without a date";
    test::turnWheel(app, 2, "12日");
    test::closePicker(app);
    // Only an error reply refuses a cure date. Null data is a success here, while for addCases it
    // means that the save failed.
    app.server().once("updateCureTime", Fault::data(nullptr));
    app.back();
    EXPECT_EQ(record["endTime"], "2026年03月12日") << "even a null reply saves it";
}

TEST_F(IllCaseJourney, ASavedCasesMedicineOpensOnlyToBeRead) {
    openCases();
    app.tap("幼儿急疹");
    // Index 1 is the second text with this date. The first is the header; this one is the case's
    // own row, which carries the medicine.
    app.tap("2026-01-25", 1);
    EXPECT_TRUE(app.shows("退热口服液"));
    EXPECT_FALSE(app.shows("添加药品"));
    app.tap("退热口服液");
    EXPECT_TRUE(app.shows("药品信息"));
    EXPECT_FALSE(app.shows("修改"));
    EXPECT_FALSE(app.shows("添加"));
    app.screenshot("ill-medicine-view");
    EXPECT_FALSE(app.find<TextInput>().editable());
    EXPECT_FALSE(app.find<TextArea>().editable());
    app.tap("2027年07月25日");
    EXPECT_TRUE(app.findAll<DateChoser>().empty()) << "no picker for a medicine that is only read";
    EXPECT_FALSE(app.find<MediaTable>().needAddButton());
}

/// The server may send a visit's `dateline` as a text; the visits are still told apart by their moments.
TEST_F(IllCaseJourney, VisitsStandNewestFirstAboveTheCaseWhateverTheirDatelineIs) {
    app.server().once(
        "queryIllCase", Fault::rewrite([](const Value& reply) {
            const Value illness = reply["data"][0];
            ASSERT_EQ(illness["title"], "幼儿急疹");
            const Value first = illness["records"][0];
            const Value earlier =
                Record{{"id", 90}, {"illTime", "2026-01-26 00:00:00"}, {"dateline", "2026-01-26 20:00:00"}};
            const Value later =
                Record{{"id", 91}, {"illTime", "2026-02-02 00:00:00"}, {"dateline", "2026-02-02 08:00:00"}};
            // The reply has the visits as 26 January, 2 February, 28 January, an order that is
            // neither rising nor falling. The page must show 2 February, 28 January, 26 January,
            // which it can reach only by sorting.
            illness.set("records", ArrayList(Array{earlier, later, first}));
        }));
    openCases();
    app.tap("幼儿急疹");
    QStringList days;
    for (const QString& text : app.texts()) {
        // Ten characters starting with 2026-0 fit a plain date such as 2026-01-25; a text that
        // also holds a time is longer and is left out.
        if (text.startsWith("2026-0") && text.size() == 10) days.append(text);
    }
    EXPECT_EQ(days, QStringList({"2026-01-25", "2026-02-02", "2026-01-28", "2026-01-26", "2026-01-25"}))
        << "the header, three visits, and the case's own row";
}

TEST_F(IllCaseJourney, ChangingOneOfTwoMedicinesOfTheSameSecondLeavesTheOther) {
    openCases();
    app.tap("添加");
    // Both medicines get the same dateline, as the last check confirms, so that moment cannot tell
    // them apart. Changing 甲药 must not touch 乙药.
    addMedicine("甲药", "一次一片");
    addMedicine("乙药", "一次两片");
    app.tap("甲药");
    EXPECT_TRUE(app.shows("修改"));
    app.typeInto("药名", "丙药");
    app.tap("修改");
    EXPECT_TRUE(app.shows("丙药"));
    EXPECT_TRUE(app.shows("乙药"));
    EXPECT_FALSE(app.shows("甲药"));

    app.typeInto("生了什么病？", "发烧");
    // The first try fails and the form stays open with its medicines. The second try must send two
    // of them, not four.
    app.server().once("addCases", Fault::data(nullptr));
    app.tap("确定");
    EXPECT_TRUE(app.dismissAlert("添加失败！"));
    app.tap("确定");
    app.dismissAlert("添加成功！");
    const Value pills = app.server().lastCall("addCases").args[7];
    ASSERT_EQ(pills.size(), 2) << "each once, also on the second try";
    EXPECT_EQ(pills[0]["name"], "丙药");
    EXPECT_EQ(pills[1]["name"], "乙药");
    EXPECT_EQ(pills[0]["dateline"], pills[1]["dateline"]);
}

TEST_F(IllCaseJourney, WithoutTheServerThePullBringsTheCards) {
    startLoggedIn();
    app.server().setDown(true);
    // The page is opened directly while the server is down, so its first load fails and it starts
    // without cards.
    open(create<health::IllCases>());
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    app.server().setDown(false);
    app.pullDown();
    EXPECT_FALSE(app.showsPart("暂无网络连接"));
    EXPECT_TRUE(app.shows("幼儿急疹"));
}

}  // namespace
}  // namespace yumo
