/*
 * Runs the feed tab of the whole app against a fake server that can be taken down or told to spoil
 * its next reply. Each journey taps, pulls the list and then checks both the screen and the
 * arguments the server received. A fault set with once() is used up by the next call of that
 * method, so it is set right before the gesture that loads.
 */
#include "app/comment/reply_bar.h"
#include "app/failure.h"
#include "app/head/head.h"
#include "app/head/head_item.h"
#include "app/head/head_v_group.h"
#include "app/task/record/record_detail.h"
#include "app/tool.h"
#include "framework/component/icon.h"
#include "framework/component/images_viewer.h"
#include "framework/component/text_area.h"
#include "support/app/journey.h"

namespace yumo::head {
namespace {

using test::Fault;

class Feed : public test::Journey {
protected:
    // Login happens before a test body runs, so a server taken down in the body affects the feed's
    // calls and not the login.
    Feed() { startLoggedIn(); }

    HeadVGroup& feed() const { return app.find<HeadVGroup>(); }
    int cards() const { return static_cast<int>(feed().childrenOf<HeadItem>().size()); }
};

TEST_F(Feed, AFailedFirstLoadShowsTheFailureViewUntilAPullDownGetsAReply) {
    app.server().setDown(true);
    app.tap("动态");
    app.screenshot("feed-failed");
    EXPECT_TRUE(app.showsPart("暂无网络连接"));
    EXPECT_FALSE(app.shows("每日精选"));
    // A failed first load reports itself in the page alone. The failed pull-down below raises an
    // alert as well.
    EXPECT_EQ(app.alertText(), "");

    app.pullDown(&feed());
    app.dismissAlert("服务器无响应");
    EXPECT_TRUE(app.showsPart("暂无网络连接"));

    // Taken while the failure view is up, so that the later comparison proves the same picks
    // object was kept and put back, not rebuilt.
    const HeadTop* picks = &feed().picks();
    app.server().setDown(false);
    app.pullDown(&feed());
    app.screenshot("feed");
    EXPECT_EQ(&feed().picks(), picks);
    EXPECT_FALSE(picks->isDestroyed()) << "the picks are back in the list, alive";
    EXPECT_EQ(feed().getChildIndex(feed().picks()), 0);
    EXPECT_FALSE(app.showsPart("暂无网络连接"));
    EXPECT_TRUE(app.shows("每日精选"));
    EXPECT_EQ(cards(), 10);
    EXPECT_EQ(feed().pickIds().length(), 4);
}

TEST_F(Feed, PullsPageOnWithThePicksLeftOutAndShowEachCardOnce) {
    app.tap("动态");
    // Index 9 is the last card of the first page. Its time is read before the pull-up because that
    // time is what the request for the next page starts from.
    const Value tenth = feed().dataProvider().getItemAt(9);
    app.pullUp(&feed());
    EXPECT_EQ(cards(), 20);
    const Value sent = app.server().lastCall("loadPublicDiary").args;
    EXPECT_EQ(sent[0], Tool::dateOf(tenth["dateline"]).toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(ArrayList(sent[1]).length(), 4);

    app.server().once("loadPublicDiary", Fault::error("忙"));
    app.pullDown(&feed());
    app.dismissAlert("服务器消息:忙");
    // The list holds 20 cards from the pull-up, so it falls to 10 only if this second pull is
    // really sent and answered.
    app.pullDown(&feed());
    EXPECT_EQ(cards(), 10) << "an error reply releases the guard";
    EXPECT_FALSE(feed().picks().isDestroyed()) << "a pull-down keeps the picks alive";
    EXPECT_EQ(feed().getChildIndex(feed().picks()), 0);

    app.server().once("loadPublicDiary", Fault::emptyBody());
    app.pullDown(&feed());
    app.expectErrors(0);
    app.dismissAlert(app.alertText());
    app.pullDown(&feed());
    EXPECT_EQ(cards(), 10) << "so does an empty body";
}

TEST_F(Feed, ANullFirstReplyShowsTheFixedPicturesAndNoCard) {
    app.server().once("loadPublicDiary", Fault::data(nullptr));
    app.tap("动态");
    EXPECT_EQ(cards(), 0);
    EXPECT_TRUE(app.shows("每日精选"));
    for (const char* picture : {"images/head/img1.png", "images/head/img4.png"})
        EXPECT_TRUE(app.showsPicture(picture)) << picture;
    // With no picks received, the pull-up must still send a list as its second argument, an empty
    // one.
    app.pullUp(&feed());
    EXPECT_EQ(ArrayList(app.server().lastCall("loadPublicDiary").args[1]).length(), 0);
    EXPECT_EQ(cards(), 10);
}

TEST_F(Feed, APullUpAfterAFailedFirstLoadAppendsCardsAndTheFailureGoes) {
    app.server().setDown(true);
    app.tap("动态");
    app.server().setDown(false);
    app.pullUp(&feed());
    EXPECT_FALSE(app.showsPart("暂无网络连接"));
    EXPECT_EQ(cards(), 10);
    EXPECT_EQ(ArrayList(app.server().lastCall("loadPublicDiary").args[1]).length(), 0) << "no picks yet";

    app.pullDown(&feed());
    // Ten and not twenty: a pull-down replaces the list, whereas a pull-up adds to it.
    EXPECT_EQ(cards(), 10) << "the cards of the pull-up go too";
    EXPECT_TRUE(app.shows("每日精选"));
}

TEST_F(Feed, CountsFromTheRecordPageReachTheCards) {
    // Called before the feed tab is opened, so it must cope with having no card to update.
    Head::refreshCommentAndPraiseNum(1, "praiseNum", 5);
    app.tap("动态");
    const Value first = feed().dataProvider().getItemAt(0);
    const int praises = first["praiseNum"].toInt();
    Head::refreshCommentAndPraiseNum(first["id"].toInt(), "praiseNum", praises + 1);
    // The new count is read through the Value fetched earlier, so the update must change the
    // shared record in place and not swap in another.
    EXPECT_EQ(first["praiseNum"], praises + 1);
    EXPECT_TRUE(app.shows(QString::number(praises + 1)));
    Head::refreshCommentAndPraiseNum(first["id"].toInt(), "other", 7);
    EXPECT_EQ(first["other"], 7);
}

TEST_F(Feed, ARecordOpenedFromACardTakesAReplyAsTextAndItsPraiseGoesBackToTheCard) {
    app.tap("动态");
    HeadItem* card = nullptr;
    for (HeadItem* each : feed().childrenOf<HeadItem>()) {
        if (each->data()["commentNum"].toInt() > 0) {
            card = each;
            break;
        }
    }
    ASSERT_NE(card, nullptr) << "a public diary with comments";
    // This handle shares the card's record. The checks after the reply and the praise read it
    // again to see what the detail page changed.
    const Value record = card->data();
    const int comments = record["commentNum"].toInt();
    const int praises = record["praiseNum"].toInt();
    app.scrollTo(app.textsIn(*card).first());
    app.tap(app.textsIn(*card).first());
    auto& page = app.find<task::record::RecordDetail>();
    // The page must hold the very record of the card, not an equal copy.
    EXPECT_EQ(page.data().identity(), record.identity());

    app.tap("回复");
    app.typeInto(app.find<comment::ReplyBar>().input(), "<b>hi</b>");
    app.tap("发送");
    EXPECT_TRUE(app.findAll<comment::ReplyBar>().empty());
    EXPECT_TRUE(app.showsPart(":<b>hi</b>")) << "the markup shows as typed";
    app.screenshot("feed-record-replied");
    EXPECT_EQ(record["commentNum"], comments) << "a reply counts nothing";

    auto& view = app.find<task::record::RecordItem2>();
    app.tap(*view.praiseButton());
    app.back();
    EXPECT_EQ(record["praiseNum"], praises + 1);
    EXPECT_TRUE(app.textsIn(*card).contains(QString::number(praises + 1)));
    EXPECT_TRUE(app.textsIn(*card).contains(QString::number(comments)));
}

TEST_F(Feed, ACardsPictureOpensTheViewer) {
    app.tap("动态");
    app.tap(*feed().childrenOf<HeadItem>().front()->picture());
    EXPECT_EQ(app.findAll<ImagesViewer>().size(), 1u);
}

TEST(CardTexts, ATallLongTextShowsItsFirstThirtyCharacters) {
    // Sixty characters is the longest text left whole. One more, with the flag set, cuts it to 30,
    // and without the flag nothing is cut.
    const QString sixty(60, QChar(u'字'));
    EXPECT_EQ(cardText(sixty, true), sixty);
    EXPECT_EQ(cardText(sixty + "多", true), QString(30, QChar(u'字')));
    EXPECT_EQ(cardText(sixty + "多", false), sixty + "多");
    // The emoji takes two UTF-16 units, the 30th and 31st. A plain cut at 30 would leave half of
    // it, so the result stops at 29.
    const QString pairs = QString(29, QChar(u'字')) + QString::fromUtf8("😀") + sixty;
    EXPECT_EQ(cardText(pairs, true), QString(29, QChar(u'字'))) << "a pair is not split";
}

}  // namespace
}  // namespace yumo::head
