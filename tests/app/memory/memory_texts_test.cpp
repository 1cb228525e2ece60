/*
 * Checks the texts that the timeline shows for its entries and the layout of a row of thumbs. An
 * entry's table and type together choose its subject and its kind, so the tests build small
 * records with those two fields and whatever else the wording needs. The row of thumbs is read
 * back through its children after a refresh.
 */
#include "app/course/finishedcoursedetail/stars.h"
#include "app/memory/memory_detail.h"
#include "app/memory/memory_item.h"
#include "framework/component/image.h"
#include "support/app/journey.h"

namespace yumo::memory {
namespace {

// The extra fields come first and the table and type are set over them, so these two cannot be
// overridden by a case.
Record entry(const char* table, int type, Record more = {}) {
    more.set("tableName", table);
    more.set("type", type);
    return more;
}

using Timeline = test::Journey;

TEST_F(Timeline, EntriesNameTheirSubjectAndKind) {
    startLoggedIn();
    // The same type means different things in different tables: 0 is a written diary in one and a
    // height in another. Unknown types and tables give two empty texts, even when the record has a
    // companion or a title.
    const std::tuple<Value, const char*, const char*> cases[] = {
        {entry("yumo_baby_diary", 0, {{"accompany_id", 2}}), "陪伴人：爸爸", "发表了一篇日记"},
        {entry("yumo_baby_diary", 1, {{"accompany_id", 1}, {"taskName", "追泡泡"}, {"sid", 3}}),
         "陪伴人：妈妈", "完成追泡泡任务第3次"},
        {entry("yumo_baby_diary", 2, {{"accompany_id", 1}, {"class_title", "小小探险家"}}), "小小探险家",
         "课程表新增了一堂课程"},
        {entry("yumo_baby_diary", 3, {{"taskName", "跨过小枕头"}, {"sid", 1}}), "",
         "完成跨过小枕头作业第1次"},
        {entry("yumo_baby_diary", 7, {{"accompany_id", 1}}), "", ""},
        {entry("yumo_baby_heightweight", 0, {{"value", 65}}), "身高：65 cm", "更新了健康数据"},
        {entry("yumo_baby_heightweight", 1, {{"value", 8.25}}), "体重：8.3 kg", "更新了健康数据"},
        {entry("yumo_ill_case", 0, {{"title", "湿疹"}}), "湿疹", "添加了一条病历"},
        {entry("yumo_other", 0, {{"title", "湿疹"}}), "", ""}};
    for (const auto& [record, subject, kind] : cases) {
        SCOPED_TRACE(testing::PrintToString(record));
        EXPECT_EQ(subjectText(record), subject);
        EXPECT_EQ(kindText(record), kind);
    }
}

TEST(ClassTimes, NameTheWeekdayAndBothTimes) {
    const QDateTime wednesday(QDate(2026, 3, 11), QTime(9, 5));
    const QDateTime end(QDate(2026, 3, 11), QTime(10, 30));
    EXPECT_EQ(classTimeText(Record{{"attend_time", wednesday}, {"finish_time", end}}), "周三09:05~10:30");
    // A missing start leaves the tilde before the end; a missing end takes the tilde away with it.
    EXPECT_EQ(classTimeText(Record{{"finish_time", end}}), "~10:30");
    EXPECT_EQ(classTimeText(Record{{"attend_time", wednesday}}), "周三09:05");
    // A low count such as 3 is written as a circled digit, while 21 is written in plain figures.
    EXPECT_EQ(taskInfoText(Record{{"sid", 3}, {"resultName", "好"}}), "第❸次：好");
    EXPECT_EQ(taskInfoText(Record{{"sid", 21}, {"resultName", "好"}}), "第21次：好");
}

TEST_F(Timeline, ThumbsRunFromTheLeftWithoutGaps) {
    startLoggedIn();
    auto& row = create<course::finishedcoursedetail::Stars>();
    const Ref<UIComponent> held = row;
    row.setSize(scaled(60), scaled(50));
    row.refresh();
    // Before a level is set, a refresh adds no thumb.
    EXPECT_EQ(row.numChildren(), 0);
    row.setLevel(3);
    row.refresh();
    const auto thumbs = row.childrenOf<Image>();
    ASSERT_EQ(thumbs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Each thumb starts 40 scaled units after the one before: 0, 40 and 80. The third starts
        // beyond the set width of 60, so the width does not squeeze them together.
        EXPECT_DOUBLE_EQ(thumbs[i]->x(), scaled(40) * i);
        EXPECT_DOUBLE_EQ(thumbs[i]->y(), scaled(5));
    }
}

}  // namespace
}  // namespace yumo::memory
