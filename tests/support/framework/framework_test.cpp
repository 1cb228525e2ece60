/*
 * Starts the framework with an entry that has no login screen, and stacks up the pages that a test
 * brings.
 */
#include "support/framework/framework_test.h"

#include "framework/component/page.h"
#include "framework/system/application.h"
#include "framework/system/entry.h"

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
    // The entry opens no stack of its own, so the first page has to open one; later pages go on
    // top of it.
    if (const auto stack = Application::current()) {
        stack->addPage(page);
    } else {
        Application::open(page);
    }
    // Pictures that the page asks for are loaded before open returns it.
    app.settle();
}

}  // namespace test
