/*
 * Prints two halves of one shape through the test host's printer, then checks the page pixels and
 * the shape's scale during and after the job.
 */
#include "framework/tools/print.h"

#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "support/platform/test_host.h"

namespace kelo {
namespace {

TEST(Print, FitsEachAreaToThePageAndRestoresTheFirstScale) {
    test::TestHost host;
    const Ref<platform::Shape> shape = create<platform::Shape>();
    shape->graphics().setFill({0xFF0000}).drawRect({0, 0, 100, 50});
    shape->graphics().setFill({0x0000FF}).drawRect({0, 50, 100, 50});
    shape->setScale(1, 2);

    Print job;
    EXPECT_THROW(job.addPage(*shape), Error);
    ASSERT_TRUE(job.start());
    // The fit to the page replaces the shape's own scale of 1 by 2 and stays on the shape until
    // send().
    job.addPage(*shape, QRectF(0, 0, 100, 50));
    job.addPage(*shape, QRectF(0, 50, 100, 50), platform::PrintOptions());
    EXPECT_EQ(shape->scaleY(), 6);
    EXPECT_THROW(job.addPage(*shape, QRectF(0, 0, 0, 50)), Error);
    job.send();

    EXPECT_EQ(shape->scaleX(), 1);
    EXPECT_EQ(shape->scaleY(), 2);
    const std::vector<QImage>& pages = host.printer().pages;
    ASSERT_EQ(pages.size(), 2);
    // At scale 6 the area covers 600 by 300 pixels, so row 295 is coloured and row 305 is bare
    // paper.
    EXPECT_EQ(pages[0].pixel(595, 295), 0xFFFF0000);
    EXPECT_EQ(pages[0].pixel(595, 305), 0xFFFFFFFF);
    EXPECT_EQ(pages[1].pixel(595, 295), 0xFF0000FF);
}

}  // namespace
}  // namespace kelo
