/*
 * Follows an event from the list to its details and the sign-up page and back, and checks that a
 * sign-up shows wherever the event does. The Events fixture logs in and opens the list in its
 * constructor, so its tests begin on the cards. EventList is the bare journey instead, because its
 * test needs the server down before the list first loads. Button captions serve both as handles
 * for taps and as proof of an event's state, while the arguments of the join call show what was
 * really sent.
 */
#include "app/event/event.h"

#include "app/event/event_detail.h"
#include "app/event/event_detail_item.h"
#include "app/event/event_join.h"
#include "app/event/event_menu.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "framework/component/label.h"
#include "framework/component/text_area.h"
#include "framework/component/text_input.h"
#include "framework/reflect/reflect.h"
#include "support/app/journey.h"
#include "support/framework/screen_text.h"

namespace yumo::event {
namespace {

using test::Fault;

// Captions of one button in its two states: a tap on the folded one unfolds the details and brings
// up the other.
const QString kFolded = QString("▲") + QString(2, QChar(0x00A0)) + "展开详情";
const QString kUnfolded = QString("▼") + QString(2, QChar(0x00A0)) + "收起详情";

class Events : public test::Journey {
protected:
    Events() {
        startLoggedIn();
        app.tap("动态");
        app.tap("活动");
    }

    Event& list() const { return app.find<Event>(); }
    // Relies on the order of the inputs on the sign-up page: contact, telephone, number of people.
    // The text goes in as typing, so the filters of the fields apply to it.
    void fill(const QString& contacter, const QString& telephone, const QString& people) {
        const auto inputs = app.findAll<TextInput>();
        app.typeInto(*inputs[0], contacter);
        app.typeInto(*inputs[1], telephone);
        app.typeInto(*inputs[2], people);
    }
};

TEST_F(Events, ASignUpShowsOnTheDetailsAndOnTheCard) {
    app.screenshot("events");
    app.tap("春日绘本故事会");
    app.screenshot("event-detail");
    EXPECT_TRUE(app.shows("报名成员（0）"));
    EXPECT_FALSE(app.showsPart("人已参加"));
    app.tap(kFolded);
    EXPECT_TRUE(app.shows(kUnfolded));
    app.screenshot("event-detail-unfolded");
    // The address is kept to compare after folding. The viewer leaves the screen meanwhile, but it
    // must not be built anew.
    const rteditor::RTEditorViewer* viewer = &app.find<rteditor::RTEditorViewer>();
    app.tap(kUnfolded);
    EXPECT_EQ(app.findAll<rteditor::RTEditorViewer>().size(), 0u);
    app.tap(kFolded);
    EXPECT_EQ(&app.find<rteditor::RTEditorViewer>(), viewer) << "the same viewer comes back";

    app.tap("我要参加");
    app.screenshot("event-join");
    app.tap("参加");
    app.dismissAlert("请填写联系人");
    struct Refused {
        QString telephone, people, tip;
    };
    // Each case breaks one rule. 013 is too short and 1380013800 has 10 digits, one fewer than a
    // mobile number. The landline 027-87654321 passes, so the check moves on to the count, which
    // is refused when empty, 0 or, like 99999999999, beyond the range of a 32-bit integer.
    for (const auto& [telephone, people, tip] :
         {Refused{"013", "2", "请填写电话"}, Refused{"1380013800", "2", "请填写电话"},
          Refused{"027-87654321", "", "请填写人数"}, Refused{"13800138000", "0", "请填写人数"},
          Refused{"13800138000", "99999999999", "请填写人数"}}) {
        fill("王芳", telephone, people);
        app.tap("参加");
        EXPECT_TRUE(app.dismissAlert(tip)) << (telephone + " " + people).toStdString();
    }
    const auto inputs = app.findAll<TextInput>();
    // Setting the value goes round the typing filter, which drops the plus sign of +2 further
    // down, so the check made on sending meets the negative number itself.
    inputs[2]->setValue("-3");
    app.tap("参加");
    EXPECT_TRUE(app.dismissAlert("请填写人数")) << "a pasted negative count";
    // Covers all the refusals above, none of which may have reached the server.
    EXPECT_TRUE(app.server().calls("join").empty());

    // The letter and the plus sign are dropped on typing. The 12 characters of 027-87654321 must
    // all fit, one more than a mobile number has.
    fill("王芳", "027-8765a4321", "+2");
    EXPECT_EQ(inputs[1]->getValue(), "027-87654321")
        << "an area code's 0 leaves room for the digits after it";
    EXPECT_EQ(inputs[2]->getValue(), "2");
    app.screenshot("event-join-filled");
    app.tap("参加");
    app.dismissAlert("参加成功！");
    // The arguments go by position, and 3 to 5 hold what fill typed, in the same order. The count
    // is compared as a number although it was typed as text.
    const Value sent = app.server().lastCall("join").args;
    EXPECT_EQ(sent[3], "王芳");
    EXPECT_EQ(sent[4], "027-87654321");
    EXPECT_EQ(sent[5], 2);
    EXPECT_EQ(sent[6], "");
    app.screenshot("event-joined");
    EXPECT_TRUE(app.shows("我已参加"));
    // The details had no such line while nobody had signed up, so it has to appear with the first
    // participant.
    EXPECT_TRUE(app.shows("1人已参加"));
    EXPECT_TRUE(app.shows("报名成员（1）"));
    app.scrollTo("报名成员（1）");
    app.screenshot("event-participants");
    EXPECT_TRUE(app.shows("豆豆"));
    app.tap("我已参加");
    EXPECT_EQ(app.findAll<EventJoin>().size(), 0u) << "a joined event opens no sign-up";

    app.back();
    EXPECT_TRUE(app.shows("1人已参加"));
}

// Each caption stands level with the line of its value, the notes' caption with the first line of its box.
TEST_F(Events, TheSignUpCaptionsStandLevelWithWhatIsTyped) {
    app.tap("春日绘本故事会");
    app.tap("我要参加");
    fill("王芳", "13800138000", "2");
    app.typeInto(app.find<TextArea>(), "带一把伞");
    app.screenshot("event-join-notes");
    // The text's bounds are relative to its field, so the field's top on screen is added.
    // Measuring the text and not the box matters for the notes, whose box is taller than the line
    // typed into it.
    const auto middleOf = [](const platform::TextField& field) {
        return test::screenRect(field).top() + field.shownTextBounds().center().y();
    };
    const auto inputs = app.findAll<TextInput>();
    const std::pair<QString, const platform::TextField*> rows[] = {
        {"联系人：", &inputs[0]->textField()},
        {"电 话：", &inputs[1]->textField()},
        {"人 数：", &inputs[2]->textField()},
        {"备 注：", &app.find<TextArea>().textField()},
    };
    for (const auto& [caption, value] : rows) {
        EXPECT_NEAR(middleOf(app.around<kelo::Label>(caption).textField()), middleOf(*value), 2)
            << caption.toStdString();
    }
}

TEST_F(Events, EndedAndJoinedEventsKeepTheirButtonsShut) {
    app.tap("两岁宝宝音乐体验课");
    EXPECT_TRUE(app.shows("活动结束"));
    // The caption is the button itself, so this tap tries to sign up for an event that is over.
    app.tap("活动结束");
    EXPECT_EQ(app.findAll<EventJoin>().size(), 0u);
    app.back();
    app.tap("宝宝爬行大赛");
    EXPECT_TRUE(app.shows("我已参加"));
}

TEST_F(Events, ASignUpRedrawsThePageOfItsOwnEvent) {
    app.tap("春日绘本故事会");
    const EventDetail& first = app.find<EventDetail>();
    app.tap("我要参加");
    // Another event's details are built later, in the stack of the home tab.
    const Ref<EventDetail> held =
        create<EventDetail>(Record{{"event_id", 99}, {"title", "别的活动"}, {"buttonLab", "我要参加"}});
    EventDetail& other = *held;
    // Nothing in the test opens this page, so it is given a size and drawn by hand.
    other.setSize(720, 1280);
    other.refresh();
    fill("王芳", "13800138000", "1");
    app.tap("参加");
    app.dismissAlert("参加成功！");
    // The answer must find its page by the event and not by which details were made last, or the
    // other event would be marked as joined.
    EXPECT_EQ(first.data()["buttonLab"], "我已参加");
    EXPECT_TRUE(app.shows("报名成员（1）"));
    EXPECT_EQ(other.data()["buttonLab"], "我要参加");
    other.destory();
    // With the later page destroyed, current() has to name the details that are still open.
    EXPECT_EQ(EventDetail::current(), &first);
}

TEST_F(Events, TheDetailsCanBeMadeByClassPath) {
    // The cast gives null for an object of another class as well as for no object, so the path
    // must lead to exactly this kind of page.
    EXPECT_TRUE(dynamic_cast<EventDetail*>(Reflect::reflect(ComponentSource("kelo.yumo.event.EventDetail"))));
}

TEST_F(Events, ASecondSignUpIsRefused) {
    app.tap("江滩亲子野餐日");
    app.tap("我要参加");
    // A null answer to join counts as a refusal. The sign-up page then stays open, as the last
    // line checks.
    app.server().once("join", Fault::data(nullptr));
    fill("王芳", "13800138000", "3");
    app.tap("参加");
    app.dismissAlert("参加失败！");
    EXPECT_EQ(app.findAll<EventJoin>().size(), 1u);
}

using EventList = test::Journey;

TEST_F(EventList, CountsGoToTheCardsOwnRecordAfterAFailedFirstLoad) {
    startLoggedIn();
    app.tap("动态");
    app.server().setDown(true);
    app.tap("活动");
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    app.server().setDown(false);
    // The first load failed and left the list without cards, so this pull has to fetch them and
    // take the failure view away.
    app.pullUp(&app.find<Event>());
    EXPECT_FALSE(app.showsPart("暂无网络连接"));
    const ArrayList shown = app.find<Event>().dataProvider();
    ASSERT_EQ(shown.length(), 4);
    // Refers to the record that the list itself holds. The new count must therefore be readable
    // through it, and on the card, without another fetch.
    const Value first = shown.getItemAt(0);
    Event::updateJoinNum(Record{{"event_id", first["event_id"]}, {"joinNum", 9}});
    EXPECT_EQ(first["joinNum"], 9);
    EXPECT_TRUE(app.shows("9人已参加"));
}

TEST_F(Events, AFailedPullDownLeavesLaterOnesFree) {
    // Only the next request is dropped. The second pull gets a normal answer, provided that the
    // first one did not leave the list waiting.
    app.server().once("queryMyEvent", Fault::dropped());
    app.pullDown(&list());
    app.dismissAlert("服务器无响应");
    app.pullDown(&list());
    EXPECT_EQ(list().dataProvider().length(), 4);
}

}  // namespace
}  // namespace yumo::event
