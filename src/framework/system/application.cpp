/*
 * Runs a stack of pages as the children of one group, with the last child on top. `addPage` puts a
 * page on the stack and hides those below it, while `back` and `backTo` take pages off and show
 * the one that is then on top. `Applications` holds the stacks themselves and knows the current
 * one.
 */
#include "framework/system/application.h"

#include "framework/component/page.h"
#include "framework/system/applications.h"
#include "framework/system/kelo_system.h"
#include "framework/system/uid_factory.h"

namespace kelo {

Application::Application() {
    // `show` returns at once for a visible stack, so a new one has to start hidden.
    setVisible(false);
}

Ref<Application> Application::current() {
    return Applications::current().currentApp();
}

Application& Application::open(UIComponent& page) {
    auto& stack = create<Application>();
    // Comes before `addPage`, which gives the page the size that `show` sets on the stack.
    stack.show();
    stack.setName(page.title().isEmpty() ? QString::number(UidFactory::globa().kuid()) : page.title());
    stack.addPage(page);
    return stack;
}

Application* Application::getApp(const QString& name) {
    return dynamic_cast<Application*>(Applications::current().getChildByName(name));
}

void Application::closeAll() {
    Applications::current().clearChildren();
}

// Climbs from the node until the holder is a stack or a layer directly inside the system, and
// answers the child it came from. Null when there is no such holder or that child is not a
// component.
UIComponent* Application::pageOf(const platform::Node& node) {
    for (const platform::Node* inner = &node; const platform::Layer* holder = inner->parent();
         inner = holder) {
        if (dynamic_cast<const Application*>(holder) || dynamic_cast<const KeloSystem*>(holder->parent()))
            return dynamic_cast<UIComponent*>(const_cast<platform::Node*>(inner));
    }
    return nullptr;
}

void Application::refresh() {
    setSize(Applications::current().width(), Applications::current().height());
    Group::refresh();
}

void Application::addPage(UIComponent& page) {
    // A page that is added hidden leaves those below it in view.
    if (page.visible()) {
        for (UIComponent* below : childrenOf()) below->setVisible(false);
    }
    page.setSize(width(), height());
    addChild(page);
    page.refresh();
}

void Application::show() {
    if (visible()) return;
    if (parent()) return Applications::current().show(*this);
    setVisible(true);
    refresh();
    Applications::current().add(*this);
}

bool Application::back() {
    // The last page stays; false tells the caller that nothing was taken off.
    if (numChildren() < 2) return false;
    UIComponent& top = *getLastChild();
    removeChild(top);
    // The event runs when the page has left the stack but is not yet destroyed.
    if (auto* page = dynamic_cast<Page*>(&top)) page->executeEvent(page->beforeBack());
    top.destory();
    platform::releaseMemoryAfterTurn();
    if (UIComponent* next = getLastChild()) next->setVisible(true);
    return true;
}

void Application::backTo(int index) {
    // With four pages, index 3 is on top already, so nothing happens; index 1 drops the pages
    // above the second.
    if (index < 0 || numChildren() <= index + 1) return;
    clearChildrenFromTo(index + 1, numChildren());
    platform::releaseMemoryAfterTurn();
    getChildAt(index).setVisible(true);
}

void Application::close() {
    Applications::current().close(*this);
    destory();
    platform::releaseMemoryAfterTurn();
}

}  // namespace kelo
