#include "support/app/journey.h"

namespace yumo {
namespace {

/// The main screens on a larger and a smaller phone than the one they were drawn for.
class ScreenSizes : public test::Journey, public testing::WithParamInterface<QSize> {
protected:
    /// Takes a picture of the screen, which must show no text of a missing value.
    void look(const QString& screen) {
        const QSize size = GetParam();
        app.screenshot(QString("%1-%2x%3").arg(screen).arg(size.width()).arg(size.height()));
        for (const QString& text : app.texts()) {
            for (const char* missing : {"null", "NaN", "undefined"})
                EXPECT_FALSE(text.contains(missing)) << screen.toStdString() << ": " << text.toStdString();
        }
    }
};

TEST_P(ScreenSizes, TheMainScreensShowTheirValues) {
    app.start(GetParam());
    look("login");

    startLoggedIn(GetParam());
    look("home");
    app.tap("我的");
    look("user-center");
    app.tap("我的宝贝");
    look("my-baby");
    app.back();
    app.tap("豆豆的妈妈");
    look("profile");
    app.back();
    app.tap("成长趋势");
    look("growth-line");
    app.tap("看谁把宝贝照顾的好");
    look("caregivers");
    app.back();
    app.tap("看宝贝独立性趋势");
    look("independence");
    app.back();
    app.tap("等级特权");
    look("level-privilege");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenSizes, testing::Values(QSize(1080, 1920), QSize(640, 1136)),
    [](const testing::TestParamInfo<QSize>& size) {
        return QString("Size%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

}  // namespace
}  // namespace yumo
