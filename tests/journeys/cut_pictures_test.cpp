/*
 * Drives the app against a server whose downloads all break off part way, and counts the requests
 * to see when a picture is asked for again. The fixture sets that fault before a test logs in, so
 * even the first pictures of the home page come cut. The tests gather the server ids of pictures
 * on screen, let time pass or reopen a page, and count the downloads of just those ids. Emptying
 * the request log between two steps is what ties a count to one step.
 */
#include <QUrlQuery>

#include "app/event/event_detail.h"
#include "app/home/home.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "framework/component/image.h"
#include "framework/component/images_viewer.h"
#include "support/app/journey.h"
#include "support/server/fault.h"

namespace yumo {
namespace {

using test::Fault;

// The gap is two no-break spaces (U+00A0). A caption written with plain spaces would be a
// different text and would not be found.
const QString kFolded = QString("▲") + QString(2, QChar(0x00A0)) + "展开详情";

/// Every picture that the server sends breaks off half way, however often it is asked for.
class CutPictures : public test::Journey {
protected:
    CutPictures() { app.server().always("/download", Fault::truncated()); }

    /// The downloads of these server files since the requests were last forgotten.
    int downloadsOf(const QStringList& ids) {
        int count = 0;
        for (const test::Request& request : app.server().fileRequests()) {
            const QString id = QUrlQuery(QString::fromLatin1(request.body)).queryItemValue("kuid");
            if (request.path == "/download" && ids.contains(id)) ++count;
        }
        return count;
    }

    static QStringList bannerPictures() {
        QStringList ids;
        for (const Value& event : home::Home::current()->banner()->images().items())
            ids.append(event["ico"].toString());
        return ids;
    }

    /// A minute of the banner turning every 5 s, and the last turn's slide.
    void idleForAMinute() {
        for (int turn = 0; turn < 12; ++turn) app.wait(5'000);
        app.wait(200);
    }

    // Requests that one showing of a picture may cost. With 4 banner pictures the first minute may
    // bring at most 4 * 4 = 16 downloads.
    static constexpr int kTries = 4;
};

TEST_F(CutPictures, TheBannerKeepsWhatItsPicturesBroughtUntilHomeOpensAnew) {
    startLoggedIn();
    const QStringList banner = bannerPictures();
    ASSERT_EQ(banner.size(), 4);
    idleForAMinute();
    EXPECT_LE(downloadsOf(banner), kTries * banner.size()) << "each picture tried once, as it first shows";
    ImagesViewer& carousel = *home::Home::current()->banner();
    EXPECT_FALSE(carousel.img()->showsFallback()) << "what came is shown";
    app.screenshot("home-banner-cut-short");

    app.server().forgetRequests();
    // Twelve turns over 4 pictures bring each one round about three times, so a new try at each
    // showing would be counted here.
    idleForAMinute();
    EXPECT_EQ(downloadsOf(banner), 0);

    app.tap(*carousel.img());
    ASSERT_EQ(app.findAll<event::EventDetail>().size(), 1U);
    // The details show their event's picture on a page of their own.
    app.server().forgetRequests();
    idleForAMinute();
    EXPECT_EQ(downloadsOf(banner), 0) << "nor while another page covers the home page";

    app.back();
    logOut();
    logIn();
    // The log was last emptied before the details were left, and the ids are those read from the
    // first home page.
    EXPECT_GT(downloadsOf(banner), 0) << "a home page opened anew tries again";
}

TEST_F(CutPictures, ARichContentPictureIsTriedOnceAnOpeningThoughItsBoxGrows) {
    startLoggedIn();
    app.tap("动态");
    app.tap("活动");
    const auto picturesOfTheDetails = [this] {
        QStringList ids;
        for (const Image* image : app.find<rteditor::RTEditorViewer>().childrenOf<Image>())
            ids.append(image->getValue().toString());
        return ids;
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        app.server().forgetRequests();
        app.tap("春日绘本故事会");
        app.tap(kFolded);
        const QStringList pictures = picturesOfTheDetails();
        ASSERT_EQ(pictures.size(), 2);
        app.wait(5'000);
        // An exact count, unlike the banner's upper bound: 4 requests for each of 2 pictures make
        // 8, and a new round of tries as the box grows would exceed it.
        EXPECT_EQ(downloadsOf(pictures), kTries * pictures.size());
        for (const Image* image : app.find<rteditor::RTEditorViewer>().childrenOf<Image>())
            EXPECT_FALSE(image->showsFallback());
        app.back();
    }
}

}  // namespace
}  // namespace yumo
