#include "support/app/journey.h"

namespace yumo {
namespace {

/// The main screens as an iPhone shows them: its own system font and its taller memory bar.
class IosScreens : public test::Journey {
protected:
    IosScreens() { app.pretendToBe("iPhone OS 16"); }

    void lookAt(const QString& screen) {
        EXPECT_FALSE(app.texts().isEmpty()) << screen.toStdString();
        test::expectShownValues(app, "ios-" + screen);
    }
};

TEST_F(IosScreens, TheMainScreensShowTheirValues) {
    app.start();
    lookAt("login");
    logIn();
    lookAt("home");
    app.tap("追泡泡");
    lookAt("task");
    app.back();
    app.tap("动态");
    lookAt("feed");
    app.tap("回忆");
    lookAt("memory");
    app.tap("我的");
    lookAt("user-center");
}

}  // namespace
}  // namespace yumo
