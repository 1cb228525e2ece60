#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char** argv) {
    // No display, and a time zone without daylight saving, wherever the tests run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "CST-8");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
