/*
 * Switches one page between two views that share a single group. The feed is built on the first
 * refresh, the events on the first switch to them; after that, `showView` swaps the built views in
 * and out. A weak reference in the app state lets code elsewhere reach the page through the static
 * methods without owning it.
 */
#include "app/head/head.h"

#include "app/event/event.h"
#include "app/head/head_v_group.h"
#include "app/palette.h"
#include "framework/app_state.h"
#include "framework/component/group.h"
#include "framework/component/page_top.h"

namespace yumo::head {
namespace {

constexpr const char* kAll = "全部";
constexpr const char* kEvents = "活动";

// Weak, so that this entry does not keep a closed page alive.
struct Live {
    Weak<Head> page;
};

Weak<Head>& live() {
    return appState<Live>().page;
}

}  // namespace

Head::Head() : group_(create<Group>()) {
    // The page built last becomes the current one.
    live() = this;
    setWidth(scaled(720));
    // These captions come back as the segment in `changePage`, which compares them with the same
    // constants.
    setTitle(QString(kAll) + "," + kEvents);
    setTitleClick([this](UIComponent& bar, const Value& segment) { changePage(bar, segment.toString()); });
    auto& bar = create<PageTop>();
    bar.setBackImage({});
    setPageTop(bar);
    group_->setArgs({prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
    setPageMiddle(*group_);
}

Head* Head::current() {
    // A page can be torn down while something still holds it, so being alive is not enough.
    return live().isAlive() && !live()->isDestroyed() ? live().get() : nullptr;
}

void Head::refreshCommentAndPraiseNum(int diary_id, const QString& field, int num) {
    Head* page = current();
    if (!page || !page->feed_) return;
    page->feed_->refreshCommentAndPraiseNum(diary_id, field, num);
}

void Head::refresh() {
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    if (!isFirst) return;
    feed_ = create<HeadVGroup>();
    showView(*feed_, true);
}

/// The view that is not shown is not in the tree, so it is torn down here.
void Head::destory() {
    Page::destory();
    for (UIComponent* view :
         {static_cast<UIComponent*>(feed_.get()), static_cast<UIComponent*>(events_.get())}) {
        // The view that was showing may already have been torn down along with the page, and the
        // events may never have been built.
        if (view && !view->isDestroyed()) view->destory();
    }
    feed_ = nullptr;
    events_ = nullptr;
}

void Head::changePage(UIComponent& /*bar*/, const QString& segment) {
    if (segment == kEvents) {
        const bool isNew = !events_;
        if (isNew) events_ = create<event::Event>();
        showView(*events_, isNew);
    } else {
        showView(*feed_, false);
    }
}

/// The other view leaves the group but stays built.
void Head::showView(UIComponent& view, bool firstTime) {
    for (UIComponent* shown : group_->childrenOf<UIComponent>()) {
        if (shown != &view) group_->removeChild(*shown);
    }
    if (group_->contains(view)) return;
    // Sized on each showing, because the group may have changed size while the view was out of it.
    view.setSize(group_->width(), group_->height());
    group_->addChild(view);
    // Runs last, since a view builds its content from its size.
    if (firstTime) view.refresh();
}

}  // namespace yumo::head
