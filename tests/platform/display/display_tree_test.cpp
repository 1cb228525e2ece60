/*
 * Drives a stage of 400 by 400 without a window: a finger is pressed on it, points are hit-tested,
 * and frames are rendered into images whose pixels are compared. Probe layers write to the
 * fixture's log and count their paints, so a test can tell which layer got an event or was
 * painted. The raster cache and the pixel budget report static totals, and their tests follow
 * those byte counts from one frame to the next.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/display/bitmap.h"
#include "platform/display/pixel_budget.h"
#include "platform/display/stage.h"
#include "platform/text/text_field.h"
#include "support/platform/test_host.h"
#include "support/printers.h"

namespace platform {
namespace {

/// A filled square that notes the events it receives and counts how often it is painted.
class Probe : public Layer {
public:
    // The square is drawn at the layer's own origin and then moved, so the rect is in the parent's
    // coordinates. The log is held by reference and has to outlive the probe.
    Probe(QStringList& log, const QString& name, const QRectF& rect, Fill fill = {}) : log_(log) {
        setName(name);
        moveTo(rect.x(), rect.y());
        graphics().setFill(fill).drawRect({{}, rect.size()});
    }

    void handleEvent(NodeEvent& event) override {
        // Indexed by the number of the event type, so the order must follow the enum. A type with
        // an empty name, or one past the end, is not logged.
        static const QStringList names{"touchBegin", "touchMove", "touchEnd",  "",        "touchOut",
                                       "",           "mouseDown", "mouseMove", "mouseUp", "",
                                       "",           "",          "click",     "",        "releaseOutside"};
        const QString type = names.value(static_cast<int>(event.type()));
        if (!type.isEmpty()) log_.append(name() + ':' + type);
    }

    void paint(QPainter& painter) const override {
        ++paints;
        Layer::paint(painter);
    }

    mutable int paints = 0;

private:
    QStringList& log_;
};

class DisplayTree : public testing::Test {
protected:
    // The body runs before the members are destroyed, so the stage is let go inside a turn while
    // the host and the log still exist.
    ~DisplayTree() override {
        runTurn([this] { stage = nullptr; });
    }

    QImage frame(double density = 1) {
        // A density of 2 gives 800 by 800 pixels for the same stage. No pixel ratio is set on the
        // image, so its size alone carries the density.
        QImage image(QSize(400, 400) * density, QImage::Format_RGB32);
        stage->render(image);
        return image;
    }

    test::TestHost host;
    QStringList log;
    Ref<Stage> stage = create<Stage>(QSizeF(400, 400));
};

TEST_F(DisplayTree, OneFingerYieldsBothFamiliesWithoutAGrab) {
    stage->add<Probe>(log, "a", QRectF(0, 0, 100, 100));
    stage->add<Probe>(log, "b", QRectF(100, 0, 100, 100));
    Finger& finger = stage->finger();

    finger.press({10, 10});
    finger.release({10, 10});
    // The exchange also empties the log, so the second gesture starts from nothing.
    EXPECT_EQ(std::exchange(log, {}).join(' '),
              "a:touchBegin a:mouseDown a:touchEnd a:mouseUp a:click a:touchOut");

    finger.press({10, 10});
    finger.move({110, 10});
    finger.release({110, 10});
    // The first two entries are the press on a, as above. Touch events go to what lies under the
    // finger, so b gets the end; a, which took the press, gets a releaseOutside and nobody a
    // click.
    EXPECT_EQ(log.mid(2).join(' '),
              "a:touchOut b:touchMove b:mouseMove b:touchEnd b:mouseUp a:releaseOutside b:touchOut");
}

TEST_F(DisplayTree, OnlyWhatIsDrawnAndUnclippedIsHit) {
    // A fill with no opacity still counts as drawn: the point (5, 5) hits it.
    auto& parent = stage->add<Probe>(log, "clear", QRectF(0, 0, 100, 100), Fill{.alpha = 0});
    auto& overhanging = parent.add<Layer>();
    // The circle spans x from 100 to 200, outside the parent's own square. The point (190, 50) is
    // 40 from its centre and hits; (195, 5) is about 64 away and misses.
    overhanging.graphics().setFill({}).drawCircle({150, 50}, 50);
    parent.add<Shape>().graphics().setFill({}).drawRect({0, 200, 50, 50});

    EXPECT_EQ(stage->hitTest({5, 5}), &parent);
    EXPECT_EQ(stage->hitTest({190, 50}), &overhanging);
    EXPECT_EQ(stage->hitTest({195, 5}), stage.get()) << "beside the circle";
    EXPECT_EQ(stage->hitTest({10, 210}), &parent) << "a shape stands for its layer";

    parent.setMouseChildren(false);
    EXPECT_EQ(stage->hitTest({190, 50}), &parent);
    // The viewport brings content from x 100 to the layer's origin, so the stage's (50, 50) is the
    // circle's centre at (150, 50), while 70 lies past the width of 60.
    parent.setViewport(QRectF(100, 0, 60, 100));
    EXPECT_EQ(stage->hitTest({50, 50}), &parent);
    EXPECT_EQ(stage->hitTest({70, 50}), stage.get());
    parent.setMouseEnabled(false);
    EXPECT_EQ(stage->hitTest({50, 50}), stage.get());
}

TEST_F(DisplayTree, PaintsOnlyAfterAVisibleChangeAndOnlyWhatShows) {
    auto& covered = stage->add<Probe>(log, "covered", QRectF(10, 10, 200, 200));
    auto& list = stage->add<Layer>();
    // Scrolled down by 400, the list shows its second probe over the whole stage and has the first
    // one above the edge.
    list.setViewport(QRectF(0, 400, 400, 400));
    auto& scrolledOut = list.add<Probe>(log, "out", QRectF(0, 0, 400, 400));
    auto& inSight = list.add<Probe>(log, "in", QRectF(0, 400, 400, 400), Fill{0x00FF00});

    EXPECT_EQ(frame().pixel(20, 20), 0xFF00FF00);
    // The covered probe lies wholly beneath an opaque one, so painting it would be wasted.
    EXPECT_EQ((QList{covered.paints, scrolledOut.paints, inSight.paints}), (QList{0, 0, 1}));

    // Setting the value it already has is no change.
    inSight.setY(400);
    EXPECT_FALSE(stage->needsPaint());
    list.setVisible(false);
    // With the list hidden, the black default fill of the covered probe shows.
    EXPECT_EQ(frame().pixel(20, 20), 0xFF000000);
    // A real move this time, but inside a hidden list.
    inSight.setY(0);
    EXPECT_FALSE(stage->needsPaint());
}

TEST_F(DisplayTree, ALongListIsSearchedYetFollowsEveryChange) {
    auto& list = stage->add<Layer>();
    std::vector<Probe*> rows;
    rows.reserve(40);
    for (int row = 0; row < 40; ++row)
        rows.push_back(&list.add<Probe>(log, QString::number(row), QRectF(0, row * 10, 400, 10)));
    const auto hit = [&](double x, double y) {
        Node* node = stage->hitTest({x, y});
        return node == stage.get() ? QString("stage") : node->name();
    };
    EXPECT_EQ(QStringList({hit(5, 1), hit(5, 155), hit(5, 398)}), QStringList({"0", "15", "39"}));

    rows[5]->setVisible(false);
    EXPECT_EQ(hit(5, 55), "stage");
    rows[5]->setVisible(true);
    EXPECT_EQ(hit(5, 55), "5");

    // A row that reaches over those above it, through a child of its own.
    rows[20]->add<Shape>().graphics().setFill({0x00FF00}).drawRect({300, -150, 100, 150});
    // Row 20 starts at y 200, so its child reaches from 50 to 200. It lies over row 6, which comes
    // earlier in the list.
    EXPECT_EQ(hit(350, 60), "20");
    EXPECT_EQ(frame().pixel(350, 60), 0xFF00FF00);

    // Rows out of order: the last one moves to the top, over the first.
    rows[39]->setY(0);
    EXPECT_EQ(hit(5, 5), "39");
    // Row 0 now has the last index and lies on top, though both rows are at y 0.
    list.swapChildrenAt(0, 39);
    EXPECT_EQ(hit(5, 5), "0");
    // Index 0 has held row 39 since the swap. Its old place at y 390 has been empty since it
    // moved.
    list.removeChildAt(0);
    EXPECT_EQ(hit(5, 395), "stage");
    rows[39]->setY(390);
    // Now the lowest row on the stage is the first child, so order and position disagree again.
    list.addChildAt(*rows[39], 0);
    EXPECT_EQ(hit(5, 395), "39");
}

TEST_F(DisplayTree, TheRasterCacheStaysWithinItsBudget) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(0x80FF0000);
    // Each one covers 400 by 400 pixels, 640,000 bytes at four bytes a pixel. A hundred copies
    // would take 64 million, more than the 52,428,800 allowed.
    for (int count = 0; count < 100; ++count) stage->add<Bitmap>(picture).setScale(100, 100);
    frame();
    EXPECT_LT(RasterCache::totalBytes(), 50 * 1024 * 1024);
    EXPECT_GT(RasterCache::totalBytes(), 0);
}

TEST_F(DisplayTree, ARasterCopyOutOfSightGoesAfterASecondOfFrames) {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(0x80FF0000);
    auto& shown = stage->add<Bitmap>(picture);
    shown.setScale(50, 50);
    frame();
    const qsizetype held = RasterCache::totalBytes();
    EXPECT_GT(held, 0);
    // With the frame above this makes 60. No clock is moved here, so the age of a copy is counted
    // in frames.
    for (int count = 0; count < 59; ++count) frame();
    EXPECT_EQ(RasterCache::totalBytes(), held) << "drawn in every frame";
    shown.setVisible(false);
    for (int count = 0; count < 59; ++count) frame();
    EXPECT_EQ(RasterCache::totalBytes(), held) << "not yet a second";
    frame();
    EXPECT_EQ(RasterCache::totalBytes(), 0);
}

TEST_F(DisplayTree, PicturesOfTheRightSizeAreDrawnWithoutACopy) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(0xFF0000FF);
    // 200 pixels shown 400 wide and then halved come out one to one at density 1. Density 2 needs
    // 400 pixels, hence a stretched copy.
    stage->add<Bitmap>(picture, QSizeF(400, 200)).setScale(0.5, 0.5);
    EXPECT_EQ(frame().pixel(199, 99), 0xFF0000FFu);
    EXPECT_EQ(frame(2).pixel(399, 199), 0xFF0000FFu) << "stretched where the density asks for more";
    EXPECT_GT(RasterCache::totalBytes(), 0);
    // Back at density 1 the copy goes with the first frame, without the wait that a hidden
    // bitmap's copy has.
    frame();
    EXPECT_EQ(RasterCache::totalBytes(), 0);
}

TEST_F(DisplayTree, SharedPixelsGoBackWhenTheBudgetNeedsRoomAndComeAgainWhenDrawn) {
    QImage pixels(20, 20, QImage::Format_RGB32);
    pixels.fill(0xFF00FF00);
    std::vector<SharedPicture::Remade> remakes;
    // Just keeps the callback, so the test itself decides when the pixels arrive.
    const auto remake = [&remakes](const SharedPicture::Remade& done) { remakes.push_back(done); };
    // Room for one picture of these.
    PixelBudget::fitTo({10, 10});
    const auto first = std::make_shared<SharedPicture>(pixels, remake);
    // Drawn at their own size, so that no raster copy takes room.
    auto& a = stage->add<Bitmap>(first, QSizeF(20, 20));
    auto& b = stage->add<Bitmap>(first, QSizeF(20, 20));
    b.setX(200);
    EXPECT_EQ(frame().pixel(210, 10), 0xFF00FF00u);

    // The second picture takes the room of the first, which keeps its size so that layout still
    // works.
    const auto second = std::make_shared<SharedPicture>(pixels, remake);
    EXPECT_TRUE(first->pixels().isNull());
    EXPECT_EQ(first->pixelSize(), QSize(20, 20));
    EXPECT_EQ(PixelBudget::heldBytes(), pixels.sizeInBytes());
    EXPECT_EQ(frame().pixel(10, 10), 0xFFFFFFFFu) << "nothing while they are made again";
    EXPECT_EQ(remakes.size(), 1u) << "once for both bitmaps";

    // One answer serves both bitmaps, and it has to mark the stage for painting, or the gap would
    // stay.
    runTurn([&] { remakes[0](pixels, {}); });
    EXPECT_TRUE(stage->needsPaint());
    EXPECT_EQ(frame().pixel(10, 10), 0xFF00FF00u);
    // The same address, so the two share one buffer.
    EXPECT_EQ(a.image().constBits(), b.image().constBits());
    EXPECT_TRUE(second->pixels().isNull()) << "the one drawn longest ago made room";
}

TEST_F(DisplayTree, ASceneRendersAtAnyDensity) {
    auto& scene = stage->add<Layer>();
    scene.setDropShadow(DropShadow{.distance = 8, .alpha = 0.3});
    auto& card = scene.add<Layer>();
    // The rectangle's stroke is 1 wide around x 20.5, so it fills the column from 20 to 21
    // exactly, at either density, with no blending.
    card.graphics()
        .setGradientFill({{20, 0}, {380, 0}, {{0, {0x17B3ED}}, {1, {0xFFC94D}}}})
        .drawRoundRect({20, 20, 360, 100}, {30, 0, 0, 30})
        .setFill({0xFFFFFF})
        .setStroke({1, 0xFF0000})
        .drawRect({20.5, 140.5, 359, 219})
        .drawCircle({330, 310}, 30)
        .drawLine({40, 250}, {200, 250});
    auto& picture = card.add<Bitmap>(QImage::fromData(host.files().readAsset("images/tip.png").value()));
    picture.moveTo(60, 260);
    picture.setScale(0.5, 0.5);
    picture.setRotation(5);
    auto& text = card.add<TextField>();
    text.moveTo(30, 150);
    text.setSize(340, 100);
    text.setHtmlText(
        "<font size='31' color='#17B3ED'>豆豆</font>完成了<b>3</b>项<br><u>Yumodo</u> &lt;成长&gt;");

    for (const int density : {1, 2}) {
        const QImage image = frame(density);
        EXPECT_EQ(image.pixel(20 * density, 200 * density), 0xFFFF0000) << "a crisp line";
        EXPECT_EQ(image.pixel(21 * density, 200 * density), 0xFFFFFFFF);
        // The card's outline ends at y 360, so 362 is white stage darkened by the shadow.
        EXPECT_LT(qRed(image.pixel(200 * density, 362 * density)), 230) << "the shadow";
        test::saveScreenshot(image, QString("platform-scene-%1x").arg(density));
    }
}

}  // namespace
}  // namespace platform
