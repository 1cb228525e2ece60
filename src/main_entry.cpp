/*
 * Passes the settings on to the store, password and server layers when the app starts, and carries
 * out login and logout by calling the services in turn.
 */
#include "main_entry.h"

#include "app/app_classes.h"
#include "app/diary/diary_service.h"
#include "app/user/login.h"
#include "app/user/user_service.h"
#include "app/user/util/password_util.h"
#include "framework/esb/esb.h"
#include "framework/system/application.h"
#include "framework/tools/qiniu.h"
#include "platform/device/host.h"
#include "platform/device/settings.h"
#include "platform/net/http_client.h"

namespace yumo {

Main::Main(const platform::Settings& settings) : Entry(settings.serverAddress) {
    Qiniu::configure(settings.uploadHost, settings.fileHost, settings.uploadToken);
    user::PasswordUtil::setPWD_CODE(settings.passwordSalt);
    registerAppClasses();
}

void Main::login() {
    user::UserService::login();
}

void Main::logout() {
    // The server's session ends with the app's.
    platform::Host::current().http().forgetCookies();
    Application::closeAll();
    user::UserService::destory();
    diary::DiaryService::exit();
    ESB::comet();
    // Has to follow `closeAll`, which would otherwise take the new login screen down with the
    // rest.
    Application::open(create<user::Login>());
}

}  // namespace yumo
