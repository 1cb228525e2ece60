#include "app/task/details/icon_h_group.h"
#include "app/task/line/task_trends.h"
#include "framework/component/image.h"
#include "framework/component/media_button.h"
#include "framework/component/videoplayer/video_player.h"
#include "support/app/journey.h"
#include "support/framework/pictures.h"
#include "support/framework/screen_text.h"

namespace yumo {
namespace {

struct Phone {
    QSize size;
    QString system;  ///< empty for the system the screens were drawn on
};

/// The task screens on other phone sizes, and with the status bar of another system.
class TaskScreens : public test::Journey, public testing::WithParamInterface<Phone> {
protected:
    /// Takes a picture of the screen, which must show no text of a missing value.
    void look(const QString& screen) {
        const Phone& phone = GetParam();
        test::expectShownValues(app, QString("%1-%2x%3%4")
                                         .arg(screen)
                                         .arg(phone.size.width())
                                         .arg(phone.size.height())
                                         .arg(phone.system.isEmpty() ? "" : "-ios"));
    }
};

TEST_P(TaskScreens, ShowTheirValues) {
    if (!GetParam().system.isEmpty()) app.pretendToBe(GetParam().system);
    startLoggedIn(GetParam().size);
    app.tap("查看更多任务");
    look("task-list");
    app.tap("积木叠高高");
    look("task-page");
    app.scrollTo(app.find<VideoPlayer>());
    look("task-page-video");
    app.tap("马上去玩吧");
    app.typeInto("说点什么吧", "叠了四块才倒");
    test::addPhotoFromLibrary(app);
    look("task-step1");
    app.tap("去挖掘宝贝个性");
    test::chooseTraits(app);
    look("task-step2");
    app.tap("去选择宝贝表现");
    app.tap("能自己叠起三块以上");
    look("task-step3");
    app.tap("完成本次");
    ASSERT_TRUE(app.shows("嘿，真棒！成长值+10"));
    look("task-reward");
    app.back();
    app.back();

    app.tap("追泡泡");
    app.tap("13人参与任务");
    look("task-feed");
    auto& feed = app.find<task::line::TaskTrends>();
    ASSERT_FALSE(feed.cards().empty());
    app.tap(app.textsIn(*feed.cards().front()).first());
    look("task-record-detail");
}

/// Where the pictures of a row of icons lie, in units of the 720-wide design, after it is checked that each
/// stays inside its row and clear of its caption.
QList<QRectF> picturesIn(const task::details::IconHGroup& row) {
    const QRectF bar = test::screenRect(row);
    QList<QRectF> pictures;
    for (int index = 0; index < row.numChildren(); ++index) {
        const auto& item = dynamic_cast<const Icon&>(row.componentAt(index));
        const QRectF picture = test::screenRect(*item.image()->content());
        const QRectF caption = test::screenRect(item.textField());
        EXPECT_TRUE(bar.contains(picture)) << item.getText().toStdString();
        EXPECT_FALSE(picture.intersects(caption)) << item.getText().toStdString();
        pictures.append({(picture.topLeft() - bar.topLeft()) / Theme::ratio, picture.size() / Theme::ratio});
    }
    return pictures;
}

/// The pictures of rows of icons whose items have no height of their own: a smaller phone shows them as the
/// one they were drawn for, made smaller, and a larger one made larger.
using TaskPictures = test::Journey;

TEST_F(TaskPictures, TheStepBarAndTheSproutKeepTheirShareOfTheScreen) {
    QList<QRectF> drawnFor;
    for (const QSize phone : {QSize(720, 1280), QSize(480, 854), QSize(1440, 2560)}) {
        startLoggedIn(phone);
        app.tap("查看更多任务");
        app.tap("追泡泡");
        QList<QRectF> pictures = picturesIn(app.around<task::details::IconHGroup>("+10成长值"));
        app.back();
        app.tap("积木叠高高");
        app.tap("马上去玩吧");
        pictures += picturesIn(app.find<task::details::IconHGroup>());
        ASSERT_EQ(pictures.size(), 4);
        if (drawnFor.isEmpty()) drawnFor = pictures;
        for (int index = 0; index < pictures.size(); ++index) {
            EXPECT_NEAR(pictures[index].x(), drawnFor[index].x(), 1) << phone.width() << " picture " << index;
            EXPECT_NEAR(pictures[index].y(), drawnFor[index].y(), 1) << phone.width() << " picture " << index;
            EXPECT_NEAR(pictures[index].width(), drawnFor[index].width(), 1) << phone.width();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, TaskScreens,
                         testing::Values(Phone{QSize(1080, 1920), {}}, Phone{QSize(640, 1136), {}},
                                         Phone{QSize(480, 854), {}}, Phone{QSize(1440, 2560), {}},
                                         Phone{QSize(720, 1280), "iPhone OS 16"}),
                         [](const testing::TestParamInfo<Phone>& phone) {
                             return QString("Size%1x%2%3")
                                 .arg(phone.param.size.width())
                                 .arg(phone.param.size.height())
                                 .arg(phone.param.system.isEmpty() ? "" : "IOS")
                                 .toStdString();
                         });

}  // namespace
}  // namespace yumo
