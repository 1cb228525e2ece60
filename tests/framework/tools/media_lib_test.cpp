/*
 * Checks that one media library object reports at most once, either a choice or a cancellation,
 * even when it is asked to browse twice.
 */
#include "framework/tools/media_lib.h"

#include <gtest/gtest.h>

#include "support/platform/test_host.h"
#include "support/printers.h"

namespace kelo {
namespace {

TEST(MediaLib, ReportsAChoiceOrACancellationOnce) {
    test::TestHost host;
    QStringList reports;
    const auto visitTwice = [&] {
        platform::runTurn([&] {
            auto& library = create<MediaLib>();
            library.select = [&](MediaLib&, MediaEvent& event) { reports.append(event.data()->bytes()); };
            library.cancel = [&](MediaLib&) { reports.append("cancelled"); };
            library.browseForImage();
            host.settle();
            library.browseForImage();
        });
        host.settle();
    };

    // One photo is on offer, so the first visit gets it and its second browse adds no report. The
    // second visit finds nothing and is cancelled, again with a single report.
    host.photoLibrary().willDeliver("photo");
    visitTwice();
    visitTwice();
    EXPECT_EQ(reports, (QStringList{"photo", "cancelled"}));
}

}  // namespace
}  // namespace kelo
