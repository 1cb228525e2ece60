/*
 * Steps that tests of the whole app share: building it against a TestServer, logging in and out,
 * filling in forms and checking what a screen shows. They act through the Driver as a user would,
 * finding controls by caption, type or position, so a changed caption or field order breaks them.
 * Journey bundles the app with its server and the commonest of these steps.
 */
#include "support/app/journey.h"

#include <optional>

#include "framework/component/form_item.h"
#include "framework/component/label.h"
#include "framework/component/media_button.h"
#include "framework/component/text_input.h"
#include "framework/system/application.h"
#include "main_entry.h"
#include "platform/device/settings.h"
#include "support/framework/pictures.h"
#include "support/framework/screen_text.h"

namespace test {

// Uploads and files go to the same server as the calls, so a test needs just one.
kelo::Entry& createApp(TestServer& server) {
    return kelo::create<yumo::Main>(platform::Settings{.serverAddress = server.address(),
                                                       .passwordSalt = server.passwordSalt(),
                                                       .uploadHost = server.address(),
                                                       .fileHost = server.address(),
                                                       .uploadToken = server.uploadToken()});
}

void logIn(Driver& app, const QString& phone, const QString& password) {
    // Inputs are told apart by position alone: the phone comes first, the password second.
    app.typeInto(app.find<kelo::TextInput>(0), phone);
    app.typeInto(app.find<kelo::TextInput>(1), password);
    app.tap("登陆");
}

void addPhotoFromLibrary(Driver& app) {
    // The picture must be waiting before the tap that asks the library for one.
    app.host().photoLibrary().willDeliver(plainPng(kOpaqueGreen));
    app.tap(app.find<kelo::MediaButton>());
    app.tap("从手机相册选择");
}

void chooseTraits(Driver& app) {
    for (const auto& [row, cell] :
         {std::pair{"陪伴人", "妈妈"}, {"主动性", "主动"}, {"独立性", "独立"}, {"心理情绪", "开心"}}) {
        app.tap(row);
        app.tap(cell);
    }
}

void expectShownValues(Driver& app, const QString& name) {
    app.screenshot(name);
    for (const QString& text : app.texts()) {
        // Texts that a value never filled in would leave on the screen.
        for (const char* missing : {"null", "NaN", "undefined"})
            EXPECT_FALSE(text.contains(missing)) << name.toStdString() << ": " << text.toStdString();
    }
}

void expectCaptionsAtMargin(Driver& app, const QStringList& captions) {
    constexpr double kMostMargin = 30;
    std::optional<double> first;
    for (const QString& caption : captions) {
        const double inset = screenRect(app.around<kelo::Label>(caption).textField()).left() -
                             screenRect(app.around<kelo::FormItem>(caption)).left();
        EXPECT_LT(inset, kMostMargin) << caption.toStdString();
        // The first caption sets the measure: after an inset of 12, one of 14 fails although it is
        // below 30.
        if (!first) first = inset;
        EXPECT_NEAR(inset, *first, 1) << caption.toStdString();
    }
}

Journey::Journey() : app(createApp) {}

void Journey::startLoggedIn(QSize size) {
    app.start(size);
    // After a restart, the stored credentials have done it already.
    if (app.shows("登陆")) logIn();
}

void Journey::logIn(const QString& phone, const QString& password) {
    // Unqualified, the name would find this member, which hides the free function.
    test::logIn(app, phone, password);
}

void Journey::logOut() {
    app.tap("我的");
    app.tap("设置");
    app.tap("退出");
}

void Journey::push(kelo::UIComponent& page) {
    kelo::Application::current()->addPage(page);
    app.settle();
}

}  // namespace test
