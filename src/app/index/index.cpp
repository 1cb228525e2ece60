/*
 * Assembles a main screen around a shared bottom menu, choosing the top bar and the body by the
 * title it was created with. The parts are chosen on the first refresh and then stay. Static
 * methods reach into the memory tab's bar when the baby's name or portrait changes, and do nothing
 * while that bar does not exist. The quick action overlay is kept in the app state and moves to
 * whichever screen asks for it.
 */
#include "app/index/index.h"

#include "app/head/head.h"
#include "app/home/home.h"
#include "app/index/add_pop_ui.h"
#include "app/index/menu.h"
#include "app/memory/memory.h"
#include "app/memory/top.h"
#include "app/open_page.h"
#include "app/tool.h"
#include "app/user/user_center.h"
#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"

namespace yumo::index {
namespace {

/// One overlay serves every main screen.
struct Shared {
    Weak<AddPopUI> addPopUI;
};

}  // namespace

const ClassInfo& Index::staticClass() {
    static const ClassInfo info = Describe<Index, Page>("kelo.yumo.index.Index");
    return info;
}

Index::Index(const QString& title) {
    setTitle(title);
}

void Index::openAfterLogin() {
    Application::open(create<Index>(tab::home));
}

void Index::hideAddPopUI() {
    // Nothing is built just to be hidden: without a live overlay this does nothing.
    if (const Weak<AddPopUI>& overlay = appState<Shared>().addPopUI) overlay->setVisible(false);
}

namespace {

UIComponent* memoryBar() {
    const Application* memory = Application::getApp(tab::memory);
    // The index counts from the top, so with three children it asks for 2. The result is null if
    // the memory application is not open or no Index is found there.
    const auto* screen = memory ? memory->pageFromTop<Index>(memory->numChildren() - 1) : nullptr;
    return screen ? screen->pageTopUI() : nullptr;
}

}  // namespace

void Index::updateBabyImage() {
    UIComponent* bar = memoryBar();
    if (!bar) return;
    // The portrait is reached through a property name, so this works on a bar of another type,
    // provided its "leftUI" is a component.
    if (auto* portrait = bar->getProperty("leftUI").as<UIComponent>()) {
        portrait->setValue(user::UserService::currentBabyPortrait());
    }
}

void Index::updateBabyName() {
    if (auto* bar = dynamic_cast<memory::Top*>(memoryBar())) {
        bar->updateBabyName(user::UserService::currentBaby()["bname"].toString());
    }
}

void Index::refresh() {
    // The bottom menu is the first part chooseParts sets, so its presence marks the choice as
    // made. Choosing before the base refresh lets that refresh include the new parts.
    if (!pageBottomUI()) chooseParts();
    Page::refresh();
}

void Index::destory() {
    Page::destory();
    // Dropping the shared reference makes the next forAdd build a new overlay.
    appState<Shared>().addPopUI = nullptr;
}

void Index::forAdd() {
    Weak<AddPopUI>& overlay = appState<Shared>().addPopUI;
    // The overlay's height stops at the bottom menu, so the bottom menu must already exist when
    // this runs.
    if (!overlay) overlay = build<AddPopUI>({prop::height = height() - pageBottomUI()->height()});
    // The overlay may still hang on another screen, or on this one, and is taken off before it is
    // added again.
    if (overlay->parent()) overlay->parent()->removeChild(*overlay);
    // Inserting at the bottom menu's own index puts the overlay just beneath the menu and above
    // the children before it.
    addChildAt(*overlay, getChildIndex(*pageBottomUI()));
    overlay->setVisible(true);
}

void Index::query(UIComponent& caption) {
    // Tabs whose body is not the timeline ignore the request.
    if (auto* timeline = dynamic_cast<memory::Memory*>(pageMiddleUI())) timeline->query(caption);
}

void Index::chooseParts() {
    setPageBottom(create<Menu>());
    if (title() == tab::feed) {
        useFeed();
    } else if (title() == tab::memory) {
        useMemory();
    } else if (title() == tab::mine) {
        useUserCenter();
    } else {
        // Any other title falls back to the home body.
        useHome();
    }
}

void Index::useHome() {
    auto& bar = create<PageTop>();
    bar.setBackImage({});
    bar.setMoreImage("images/home/add.png");
    bar.setClickRight([this] { pages::push(*this, pages::taskList); });
    // The title is replaced only after it has served to choose the parts.
    setTitle(kAppTitle);
    setPageTop(bar);
    setPageMiddle(create<home::Home>());
}

/// The feed brings its own bar.
void Index::useFeed() {
    setPageTop(nullptr);
    setPageMiddle(create<head::Head>());
}

void Index::useMemory() {
    using user::UserService;
    auto& bar = create<memory::Top>();
    bar.leftImg = UserService::currentBabyPortrait();
    bar.babyName = UserService::currentBaby()["bname"].toString();
    bar.age = UserService::currentBabyAgeText();
    // Until the timeline reports an entry, the bar shows the server's date and the baby's present
    // age.
    bar.dateline = Tool::getDateString(KeloSystem::serverDate(), "yyyy-MM-dd HH:mm");
    bar.rightText = "筛选";
    auto& timeline = create<memory::Memory>();
    // The bar calls the screen and the timeline calls the bar. Both hold weak references, so
    // neither callback keeps its target alive or uses it once it is gone.
    const Weak<Index> screen = this;
    bar.selectCondition = [screen](UIComponent& caption) {
        if (screen) screen->query(caption);
    };
    const Weak<memory::Top> top = &bar;
    timeline.setUpdateComplete([top](const Value& entry) {
        const QDateTime dateline = Tool::dateOf(entry["dateline"]);
        if (top) {
            // Age and date both come from the reported entry's dateline, so the bar follows the
            // timeline instead of the clock.
            top->updateInfoLabel(UserService::getCurrentBabyAgeText(dateline, true),
                                 Tool::getDateString(dateline, "yyyy-MM-dd HH:mm"));
        }
    });
    setPageTop(bar);
    setPageMiddle(timeline);
}

/// The user centre brings its own bar.
void Index::useUserCenter() {
    setPageTop(nullptr);
    setPageMiddle(create<user::UserCenter>());
}

}  // namespace yumo::index
