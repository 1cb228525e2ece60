/*
 * Walks the diary page through the running app: each test starts logged in on the page, taps
 * labels as a user would, then looks at the text area and at the arguments the fake server
 * received for saveRecall. A diary is written either by answering seven questions, which build a
 * sentence, or as free text. The order of taps matters, since the same label toggles a mode and a
 * refused diary stays open for the next step.
 */
#include "app/diary/write_diary.h"

#include "app/diary/lazy_diary_item.h"
#include "app/diary/write_diary_middle.h"
#include "app/head/head_v_group.h"
#include "app/memory/memory.h"
#include "app/user/user_service.h"
#include "framework/component/media_button.h"
#include "framework/component/text_area.h"
#include "support/app/journey.h"
#include "support/framework/pictures.h"

namespace yumo::diary {
namespace {

using user::UserService;

// The sentence that the answers in kAnswers build, each one set into fixed wording.
constexpr const char* kSentence =
    "宝贝今天在妈妈的陪伴下，在家里，自己吃饭，用时10分钟，主动并且独立，表现得开心";
// One answer for each question, in the order asked, because a tap finds only the labels of the
// question then shown.
const QStringList kAnswers = {"妈妈", "家里", "吃饭", "10分钟", "主动", "独立", "开心"};

class Writing : public test::Journey {
protected:
    Writing() {
        startLoggedIn();
        app.tapPicture("images/index/menu/write.png");
    }

    WriteDiaryMiddle& body() const { return app.find<WriteDiaryMiddle>(); }
    QString text() const { return app.find<TextArea>().getValue().toString(); }

    void answerAll() {
        app.tap("宝贝今天的行为表现是：");
        for (const QString& label : kAnswers) app.tap(label);
    }
};

TEST_F(Writing, AQuickDiaryIsCheckedThenSavedAndHeadsTheTimeline) {
    app.screenshot("write-diary");
    app.tap("完成");
    app.dismissAlert("请选择行为!");

    app.tap("宝贝今天的行为表现是：");
    app.screenshot("write-diary-question");
    for (const QString& label : kAnswers) app.tap(label);
    EXPECT_EQ(text(), kSentence);
    EXPECT_FALSE(app.shows("心情如何")) << "the panel closes after the seventh answer";
    app.tap("完成");
    app.screenshot("write-diary-public-refused");
    // The text is there but the picture is not, and a public diary needs both.
    app.dismissAlert("公开日记必须有图片和文字！");

    test::addPhotoFromLibrary(app);
    app.screenshot("write-diary-filled");
    // Read before saving, since the save itself adds the 5 points checked below.
    const int growth = UserService::currentBaby()["score"].toInt();
    app.tap("完成");
    const Value sent = app.server().lastCall("saveRecall").args;
    EXPECT_EQ(sent[4], kSentence);
    EXPECT_EQ(sent[5], WriteDiary::kLocation);
    EXPECT_EQ(sent[6], 1);
    EXPECT_EQ(sent[11], UserService::getDicId("陪伴人", "妈妈"));
    EXPECT_EQ(sent[15], false);
    EXPECT_EQ(UserService::currentBaby()["score"].toInt(), growth + 5);

    // Fatal on failure, because the next lines dereference the current page.
    ASSERT_TRUE(memory::Memory::current());
    app.screenshot("write-diary-saved");
    const Value top = memory::Memory::current()->dataProvider().getItemAt(0);
    EXPECT_EQ(top["content"], kSentence);
    EXPECT_EQ(top["tableName"], "yumo_baby_diary");
    EXPECT_TRUE(app.shows("陪伴人：妈妈"));
    EXPECT_EQ(app.findAll<WriteDiary>().size(), 0u);
    app.tap("发表了一篇日记");
    EXPECT_TRUE(app.shows("湖北省武汉市江汉区"));

    app.back();
    app.tap("动态");
    EXPECT_EQ(app.find<head::HeadVGroup>().dataProvider().getItemAt(0)["content"], kSentence);
}

TEST_F(Writing, GoingBackRewritesOneAnswerAndKeepsTheRest) {
    answerAll();
    app.tap("宝贝今天的行为表现是：");
    EXPECT_TRUE(app.shows("心情如何"));
    // Indexes start at 0, so 6 is the seventh question. Five steps back lead to 1, the place, and
    // answering it moves on to 2, the behaviour.
    EXPECT_EQ(body().currentIndex(), 6);
    for (int i = 0; i < 5; ++i) app.tapPicture("images/diary/back.png");
    EXPECT_TRUE(app.shows("在哪里"));
    app.tap("公园");
    EXPECT_TRUE(app.shows("做什么"));
    EXPECT_EQ(app.find<LazyDiaryItem>().getValue(), "吃饭") << "the earlier answer is lit";
    app.tapAt({360, 100});
    EXPECT_EQ(text(), QString(kSentence).replace("家里", "公园"));
}

TEST_F(Writing, FreeTextCountsThePromptAsNothing) {
    answerAll();
    app.tap("写日记");
    EXPECT_EQ(text(), WriteDiaryMiddle::defaultText);
    app.typeInto(app.find<TextArea>(), WriteDiaryMiddle::defaultText);
    app.tap("完成");
    // The diary is still public here, yet no alert follows: emptiness is tested before the rule
    // for public diaries.
    EXPECT_TRUE(app.server().calls("saveRecall").empty()) << "an empty diary is ignored";
    EXPECT_FALSE(app.shows("公开日记必须有图片和文字！"));

    // A diary starts out public, so one tap makes it private and argument 6 becomes 0.
    app.tap("公开");
    test::addPhotoFromLibrary(app);
    app.tap("完成");
    const Value sent = app.server().lastCall("saveRecall").args;
    EXPECT_EQ(sent[4], "");
    EXPECT_EQ(sent[6], 0);
    EXPECT_EQ(sent[11], 0) << "free text sends no answers";
}

TEST_F(Writing, SwitchingBackEmptiesTheTextButKeepsTheAnswers) {
    answerAll();
    app.tap("写日记");
    // The second tap returns from free text to the questions.
    app.tap("写日记");
    EXPECT_EQ(text(), "");
    app.tap("完成");
    EXPECT_TRUE(app.server().calls("saveRecall").empty());
    app.tap("公开");
    test::addPhotoFromLibrary(app);
    app.tap("完成");
    const Value sent = app.server().lastCall("saveRecall").args;
    EXPECT_EQ(sent[4], "");
    // The text is gone, but the answer given earlier still goes out as its id.
    EXPECT_EQ(sent[8], UserService::getDicId("行为", "吃饭"));
}

TEST_F(Writing, ANullReplyKeepsThePage) {
    app.tap("写日记");
    app.typeInto(app.find<TextArea>(), "今天");
    // Without this the missing picture would stop the diary before it reached the server.
    app.tap("公开");
    app.server().once("saveRecall", test::Fault::data(nullptr));
    app.tap("完成");
    app.dismissAlert("日记添加失败");
    EXPECT_EQ(app.findAll<WriteDiary>().size(), 1u);
}

}  // namespace
}  // namespace yumo::diary
