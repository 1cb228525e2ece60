/*
 * Drives the baby pages as a parent would, by tapping captions, typing names and answering alerts.
 * The results are compared in three places: the text and positions on the screen, the calls
 * recorded by the test server, and the baby records held by UserService. A change to the current
 * baby has to reach its list row and the tabs already built, so several tests open a tab before
 * they make the change. Server replies are altered with once() before the step that asks for them.
 */
#include "app/baby/baby_info.h"
#include "app/baby/my_baby.h"
#include "app/home/home.h"
#include "app/index/index.h"
#include "app/memory/top.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/component/form_item.h"
#include "framework/component/icon.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "platform/media/picture_codec.h"
#include "support/app/journey.h"
#include "support/framework/screen_text.h"
#include "support/framework/wheels.h"
#include "support/server/fault.h"

namespace yumo {
namespace {

using user::UserService;
namespace demo = test::demo;

class Babies : public test::Journey {
protected:
    void openMyBabies() {
        startLoggedIn();
        app.tap("我的");
        app.tap("我的宝贝");
    }

    /// The row of the baby whose name comes first in it.
    FormItem& rowOf(const QString& name) {
        for (FormItem* row : app.findAll<FormItem>()) {
            if (row->data()["bname"] == name) return *row;
        }
        // Throwing instead of returning nothing lets EXPECT_NO_THROW(rowOf(name)) serve as the
        // check that a row exists.
        throw std::runtime_error("no row for " + name.toStdString());
    }
};

TEST_F(Babies, AParentAddsRenamesAndSwitchesBabies) {
    openMyBabies();
    app.screenshot("my-baby");
    EXPECT_TRUE(app.shows("豆豆\u00A0♂\u00A0\u00A0\u00A0\u00A0当前宝贝\n1岁+2个月"));
    // A tap on the current baby is answered on the spot; no request to change the default may go
    // out.
    app.tap(rowOf("豆豆"));
    app.dismissAlert("已经是当前宝贝！");
    EXPECT_EQ(app.server().calls("setUserDefaultBaby").size(), 0U);

    app.tap("添加宝贝");
    // The form reports one missing entry at a time, the name before the relation, so each is
    // filled in after its alert.
    app.tap("完成");
    app.dismissAlert("请填写小名");
    app.typeInto("小名", "果果");
    app.tap("完成");
    app.dismissAlert("请选择关系");
    app.tap("关系");
    app.tap("爸爸");
    app.tap("性别");
    app.tap("女");
    app.screenshot("baby-add");
    for (const char* caption : {"头像", "小名", "生日"}) {
        const Label& shown = app.around<Label>(caption);
        const FormItem& row = app.around<FormItem>(caption);
        // This is the distance from the row's content edge to the text, with the label's own
        // margin counted, so differently built rows can be compared.
        EXPECT_EQ(test::screenRect(shown).x() + shown.leftMargin() - (test::screenRect(row).x() + row.left()),
                  30)
            << caption << " stands as far in as on the other forms";
    }
    // The right margin is taken off because the field's edge alone does not show where the text
    // may end.
    const auto valueEnd = [](const Text& value) {
        return test::screenRect(value).right() - value.rightMargin();
    };
    EXPECT_EQ(valueEnd(app.around<Text>("果果")), valueEnd(app.around<Text>("女")))
        << "the name ends with the values of the rows with an arrow";
    app.tap("完成");
    app.dismissAlert("宝贝添加成功");
    EXPECT_EQ(app.server().lastCall("addBaby").args[5], "");
    EXPECT_EQ(UserService::babys().size(), 3);
    EXPECT_NO_THROW(rowOf("果果"));

    app.tap(">", 0);
    app.screenshot("baby-edit");
    // The name is over the limit of ten, so the page stays open and the next name can be typed
    // into it.
    app.typeInto("小名", "毛毛毛毛毛毛毛毛毛毛毛");
    app.tap("修改");
    app.dismissAlert("宝贝小名字数不能超过10！");
    app.typeInto("小名", "毛毛");
    app.tap("修改");
    app.dismissAlert("修改成功！");
    // The recorded argument is the edit record: the new name is in it, the untouched sex is not.
    const Value sent = app.server().lastCall("saveBabyInfo").args[0];
    EXPECT_EQ(sent["bname"], "毛毛");
    EXPECT_FALSE(sent.has("sex")) << "only what changed";
    EXPECT_EQ(UserService::currentBaby()["bname"], "毛毛");
    EXPECT_NO_THROW(rowOf("毛毛"));

    app.back();
    app.tap("首页");
    EXPECT_TRUE(app.shows("毛毛，至今已完成任务"));
    app.tap("我的");
    app.tap("我的宝贝");

    // Switching the current baby leads back to the login form, recognised by the phone number, so
    // the new default is checked after a second login.
    app.tap(rowOf("果果"));
    app.dismissAlert("设置成功！");
    EXPECT_TRUE(app.shows(demo::phone));
    logIn();
    EXPECT_EQ(UserService::currentBaby()["bname"], "果果");
    EXPECT_TRUE(app.shows("果果，至今已完成任务"));
    app.tap("回忆");
    EXPECT_TRUE(app.shows("果果"));
    app.tap("我的");
    app.tap("我的宝贝");
    EXPECT_TRUE(app.showsPart("果果\u00A0♀\u00A0\u00A0\u00A0\u00A0当前宝贝"));
}

TEST_F(Babies, TheLongestNameStaysWholeInItsRowAndOnTheHomeTab) {
    openMyBabies();
    app.tap(">", 0);
    // Ten characters are exactly the most that the edit page accepts.
    app.typeInto("小名", "一二三四五六七八九十");
    app.tap("修改");
    app.dismissAlert("修改成功！");
    app.screenshot("my-baby-long-name");
    const auto& lines =
        app.around<Icon>("一二三四五六七八九十\u00A0♂\u00A0\u00A0\u00A0\u00A0当前宝贝\n1岁+2个月");
    EXPECT_LE(lines.textField().x() + lines.textField().width(), lines.width())
        << "the caption ends in its row";
    // The caption has two lines of its own, the name line and the age line; the third comes from
    // the wrapped name.
    EXPECT_EQ(lines.numLines(), 3) << "the first line wraps";

    app.back();
    app.tap("首页");
    app.screenshot("home-long-name");
    const auto& name = app.around<Label>("一二三四五六七八九十，至今已完成任务");
    EXPECT_LE(name.textWidth(), name.textField().width()) << "the line is not cut";
    // The name must also end before the label with the task count to its right.
    EXPECT_LE(test::screenRect(name.textField()).right(),
              test::screenRect(app.around<Label>("3项").textField()).left());

    // Above, the name changed on a home tab that was already there; a second login builds the tab
    // with the long name from the start.
    startLoggedIn();
    const auto& built = app.around<Label>("一二三四五六七八九十，至今已完成任务");
    EXPECT_LE(built.textWidth(), built.textField().width()) << "nor when the tab is built with it";
}

// A name longer than its room, while it is typed and once it is kept, stands clear of its caption and is cut
// before the other rows' arrows, not under them.
TEST_F(Babies, ANameTooLongForItsRowKeepsClearOfItsCaptionAndTheArrows) {
    // These twenty characters go through the add page, which takes names that the edit page would
    // refuse as new input.
    const QString name = "一二三四五六七八九十一二三四五六七八九十";
    openMyBabies();
    app.tap("添加宝贝");
    app.typeInto("小名", name);
    app.screenshot("baby-add-long-name");
    // The text bounds are relative to the field and are moved to screen coordinates, where
    // caption, text and arrows can be compared.
    const auto shownText = [](const platform::TextField& field) {
        return field.shownTextBounds().translated(test::screenRect(field).topLeft());
    };
    // Looks its components up at the time of the call, so it serves the add page first and the
    // edit page later.
    const auto expectClear = [&] {
        const QRectF shown = shownText(app.find<kelo::TextInput>().textField());
        const Label& caption = app.around<Label>("小名");
        EXPECT_EQ(caption.horizontalAlign(), HAlign::Left);
        // The caption's end is built up from the field's left edge, the gutter, the margin and the
        // width of the text, since the field itself may be wider than its text.
        const double captionEnd = test::screenRect(caption.textField()).left() +
                                  platform::TextField::kGutter + caption.leftMargin() +
                                  caption.textField().textWidth();
        EXPECT_GT(shown.left(), captionEnd + scaled(20));
        // Other pictures on the page are passed over; the limit is the left edge of the row
        // arrows.
        for (const kelo::Image* arrow : app.findAll<kelo::Image>()) {
            if (arrow->getValue() == "images/more.png") {
                EXPECT_LE(shown.right(), test::screenRect(*arrow).left());
            }
        }
    };
    expectClear();
    app.tap("关系");
    app.tap("妈妈");
    app.tap("完成");
    app.dismissAlert("宝贝添加成功");
    // Two babies come with the login, so the arrow with index 2 belongs to the one just added.
    app.tap(">", 2);
    EXPECT_EQ(app.find<kelo::TextInput>().getText(), name);
    expectClear();
}

TEST_F(Babies, ARenamedCurrentBabyIsNamedAnewOnEveryTab) {
    startLoggedIn();
    // The memory tab is opened before the rename, so it already shows the old name and has to be
    // updated rather than built.
    app.tap("回忆");
    app.tap("我的");
    app.tap("我的宝贝");
    app.tap(">", 0);
    app.typeInto("小名", "毛毛🍼");
    app.tap("修改");
    app.dismissAlert("修改成功！");
    app.back();
    app.tap("首页");
    EXPECT_TRUE(app.shows("毛毛🍼宝贝的成长游戏"));
    EXPECT_FALSE(app.shows("豆豆宝贝的成长游戏"));
    app.screenshot("home-renamed");
    app.tap("回忆");
    app.screenshot("memory-renamed");
    EXPECT_TRUE(app.shows("毛毛🍼")) << "the bar's nickname";
    EXPECT_FALSE(app.shows("豆豆"));
}

TEST_F(Babies, ANewPortraitOfTheCurrentBabyShowsInTheMemoryTab) {
    startLoggedIn();
    app.tap("回忆");
    app.tap("我的");
    app.tap("我的宝贝");
    app.tap(">", 0);
    QImage photo(300, 300, QImage::Format_RGB32);
    photo.fill(0x84C368);
    // The picture is queued before the album is chosen, because the library delivers it in answer
    // to that tap.
    app.host().photoLibrary().willDeliver(platform::encodePng(photo));
    app.tap("头像");
    app.tap("从手机相册选择");
    app.tap("修改");
    app.dismissAlert("修改成功！");

    // The memory tab stays in the background, so its page is reached through its application and
    // not through the screen.
    const auto& memoryScreen = *Application::getApp("回忆")->pageFromTop<index::Index>(0);
    const auto* bar = dynamic_cast<memory::Top*>(memoryScreen.pageTopUI());
    ASSERT_NE(bar, nullptr);
    // The portrait is a storage key once the picture has been uploaded, and the bar must hold that
    // same key.
    EXPECT_TRUE(UserService::currentBabyPortrait().startsWith("qiniu:"));
    EXPECT_EQ(bar->leftUI()->getValue(), UserService::currentBabyPortrait());
}

TEST_F(Babies, AnAddedBabyWithARemarkStillJoinsTheList) {
    openMyBabies();
    // The reply still carries the new baby, with a remark added to its data. The baby joins the
    // list, but the remark must not stay in its record.
    app.server().once("addBaby", test::Fault::rewrite(
                                     [](const Value& reply) { reply["data"].set("error", "请补充资料"); }));
    app.tap("添加宝贝");
    app.typeInto("小名", "一二三四五六七八九十一");
    app.tap("关系");
    app.tap("妈妈");
    app.tap("完成");
    app.dismissAlert("请补充资料");
    EXPECT_TRUE(app.shows("关系")) << "the page stays for a remark without success";
    app.back();
    EXPECT_FALSE(rowOf("一二三四五六七八九十一").data().has("error"));
}

TEST_F(Babies, AnEditSendsOnlyWhatChangedAndANameStaysText) {
    openMyBabies();
    app.tap(">", 1);
    app.tap("修改");
    app.dismissAlert("修改成功！");
    const Value sent = app.server().lastCall("saveBabyInfo").args[0];
    // Nothing was edited, so what remains are the three fields that go with a save regardless.
    EXPECT_EQ(sent.toRecord().keys(), (QStringList{"id", "portrait", "uid"}));
    EXPECT_EQ(UserService::currentBaby()["bname"], "豆豆") << "another baby than the current one";
    EXPECT_EQ(app.server().calls("setUserDefaultBaby").size(), 0U) << "the tap on \">\" stays there";

    app.tap(">", 1);
    // The tags must appear as typed and not be read as markup.
    app.typeInto("小名", "<b>朵</b>");
    app.tap("修改");
    app.dismissAlert("修改成功！");
    EXPECT_TRUE(app.showsPart("<b>朵</b>"));
}

TEST_F(Babies, AnOlderListThatGoesLeavesTheNewerOneItsHook) {
    openMyBabies();
    Tool::show("首页");
    app.settle();
    // The second list opens on the home tab while the first still exists on its own tab, and
    // current() now points to the newer one.
    auto& newer = open(create<baby::MyBaby>());
    Application::getApp("我的")->close();
    app.settle();
    ASSERT_EQ(baby::MyBaby::current(), &newer);
    // The id 77 is in no row yet, so the update adds one, and it must arrive in the list that is
    // still open.
    baby::MyBaby::updateBabyInfo(Record{{"id", 77}, {"bname", "果果"}, {"sex", 1}});
    app.settle();
    EXPECT_NO_THROW(rowOf("果果"));
}

TEST_F(Babies, ADefaultBabyGivenAsTextIsFound) {
    // The default id is sent as text while the babies' own ids are left as they were, so the match
    // must hold across the two kinds.
    app.server().once("login", test::Fault::rewrite([](const Value& reply) {
                          const Value second = reply["data"]["babys"][1];
                          reply["data"].set("defaultbaby", second["id"].toString());
                      }));
    openMyBabies();
    EXPECT_EQ(UserService::currentBaby()["bname"], "朵朵");
    EXPECT_EQ(UserService::currentBaby(), UserService::babys()[1]) << "the very record of the list";
    EXPECT_TRUE(app.showsPart("朵朵\u00A0♀\u00A0\u00A0\u00A0\u00A0当前宝贝"));
}

TEST_F(Babies, WithoutAMatchingDefaultTheFirstBabyIsCurrentButUnmarked) {
    // No baby has the id 99. The first one then serves as current, as the alert shows, but its row
    // carries no mark.
    app.server().once("login",
                      test::Fault::rewrite([](const Value& reply) { reply["data"].set("defaultbaby", 99); }));
    openMyBabies();
    EXPECT_FALSE(app.showsPart("当前宝贝"));
    app.tap(rowOf("豆豆"));
    app.dismissAlert("已经是当前宝贝！");
}

}  // namespace
}  // namespace yumo
