/*
 * Runs the home tab against the test server: its counters, its banner and the cards of its menu.
 * The counters are read from the shared record behind UserService::currentBaby, so the tests
 * change that record and then pull or refresh to see the new numbers. Menu cards open as pop-ups,
 * and PopUp::currentPop tells whether one is still up.
 */
#include "app/home/home.h"

#include "app/analysis/growth_analysis.h"
#include "app/home/menu.h"
#include "app/home/menu_detail.h"
#include "app/home/menu_item.h"
#include "app/home/parenting_texts.h"
#include "app/index/index.h"
#include "app/user/user_service.h"
#include "framework/component/image.h"
#include "framework/component/images_viewer.h"
#include "framework/system/application.h"
#include "framework/system/pop_up.h"
#include "support/app/journey.h"
#include "support/server/fault.h"

namespace yumo {
namespace {

using home::Home;
using user::UserService;
namespace demo = test::demo;

class HomeJourney : public test::Journey {
protected:
    void openCard(const QString& label) {
        // The cell is found by the label in its data, not by a text on the screen. The return
        // after the tap keeps a match from reaching FAIL.
        for (home::MenuItem* cell : app.findAll<home::MenuItem>()) {
            if (cell->data()["label"] == label) return app.tap(*cell);
        }
        FAIL() << "no entry " << label.toStdString();
    }
};

TEST_F(HomeJourney, TheHomeTabShowsTheCurrentBabysCounters) {
    startLoggedIn();
    app.screenshot("home");
    EXPECT_TRUE(app.shows("豆豆，至今已完成任务"));
    EXPECT_TRUE(app.shows("3项"));
    EXPECT_TRUE(app.shows("成长值\n875"));
    app.tap("成长值\n875");
    EXPECT_NE(app.findAll<analysis::GrowthAnalysis>().size(), 0U) << "the counters open the growth analysis";
}

TEST_F(HomeJourney, APullRereadsTheCountersAndTheBannerLabelsItsEvent) {
    startLoggedIn();
    ImagesViewer& banner = *Home::current()->banner();
    ASSERT_EQ(banner.images().size(), 4);
    // The value is set only in the client's record, so the pull has to take the 150 from there.
    UserService::currentBaby().set("currentMonthGrowthValue", 150);
    app.pullDown();
    EXPECT_TRUE(app.shows("本月成长值\n150"));
    EXPECT_EQ(app.server().calls("getSixEvent").size(), 1U) << "a pull leaves the banner";

    app.tap(*banner.img());
    EXPECT_EQ(banner.images()[0]["buttonLab"], "我要参加");
}

TEST_F(HomeJourney, CountersFollowAGainWithoutAsking) {
    startLoggedIn();
    const std::size_t requests = app.server().requests().size();
    // The gain takes the growth value from 875 to 885 and the finished tasks from 3 to 4. The
    // unchanged number of requests shows that both were added up locally.
    UserService::addCurrentBabyTaskNumsAndGrowthValue(10, 1, 1);
    app.settle();
    EXPECT_TRUE(app.shows("4项"));
    EXPECT_TRUE(app.shows("成长值\n885"));
    EXPECT_EQ(app.server().requests().size(), requests);

    // An older body that goes leaves the newer one its hooks.
    Application::open(create<index::Index>("另一个"));
    app.settle();
    Application::getApp(index::tab::home)->close();
    app.settle();
    // If the closing body had cleared the shared pointer, this would be null and the refresh below
    // would have no tab to update.
    ASSERT_NE(Home::current(), nullptr);
    UserService::currentBaby().set("growthValue", 900);
    Home::refreshTaskInfo();
    app.settle();
    EXPECT_TRUE(app.shows("成长值\n900"));
}

TEST_F(HomeJourney, TheParentingMenuOpensItsCards) {
    app.server().once("login", test::Fault::rewrite([](const Value& reply) {
                          // Eleven hours are 39600 seconds, less than a full day, so the card
                          // counts 0 days. The babies arrive with the login reply, so the fault
                          // must be set before logging in.
                          reply["data"]["babys"][0].set("regdate", demo::startTime().addSecs(-11LL * 3600));
                      }));
    startLoggedIn();
    openCard("育儿工具");
    app.screenshot("home-menu-tools");
    EXPECT_TRUE(app.shows("亲，我们与你一起成长了0天"));
    EXPECT_FALSE(app.showsPicture("images/home/close.png"));
    app.tap("我知道了");
    EXPECT_EQ(PopUp::currentPop(), nullptr);

    openCard("初为父母");
    app.screenshot("home-menu-parents");
    // The demo baby is one year and two months old, which is 14 months and falls in the 12-14
    // band.
    EXPECT_TRUE(app.showsPart("宝贝12-14个月了，"));
    app.tapAt({20, 1100});
    EXPECT_EQ(PopUp::currentPop(), nullptr) << "a tap beside the card only closes it";

    openCard("认识宝贝");
    app.tap("发现成长");
    EXPECT_EQ(PopUp::currentPop(), nullptr);
    EXPECT_EQ(app.findAll<analysis::GrowthAnalysis>().size(), 1U);
    app.back();

    openCard("点滴有记");
    app.tap("成长时光");
    // This entry switches to the memories tab instead of opening a page on the home tab.
    EXPECT_EQ(Application::current()->name(), "回忆");
}

}  // namespace
}  // namespace yumo
