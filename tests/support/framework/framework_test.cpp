#include "support/framework/framework_test.h"

#include "framework/component/page.h"
#include "framework/esb/esb.h"
#include "framework/system/application.h"
#include "framework/system/entry.h"
#include "server/model/passwords.h"

namespace test {
namespace {

using kelo::Application;
using kelo::create;

class BareEntry : public kelo::Entry {
public:
    using Entry::Entry;

    QString appVersion() const override { return "1.0"; }
    void login() override {}
    void logout() override { Application::closeAll(); }
};

}  // namespace

FrameworkTest::FrameworkTest()
    : app([](TestServer& server) -> kelo::Entry& { return create<BareEntry>(server.address()); }) {
    app.start();
    // As in the app, whose uploads come from a parent who is logged in.
    const QString digest =
        standin::loginDigest(demo::phone, app.server().passwordSalt(), standin::md5(demo::password));
    kelo::ESB::send4("kelo.yumo.user.UserService", "login", {demo::phone, digest, platform::Record(), false},
                     [](const platform::Value&) {});
    app.settle();
    app.server().forgetRequests();
}

kelo::UIComponent& FrameworkTest::blankPage() {
    return open(create<kelo::UIComponent>());
}

kelo::Page& FrameworkTest::openTitled(const QString& title, kelo::UIComponent& body) {
    auto& page = create<kelo::Page>();
    page.setTitle(title);
    page.setPageMiddle(body);
    return open(page);
}

void FrameworkTest::push(kelo::UIComponent& page) {
    if (const auto stack = Application::current()) {
        stack->addPage(page);
    } else {
        Application::open(page);
    }
    app.settle();
}

}  // namespace test
