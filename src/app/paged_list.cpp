/*
 * Turns scroll pulls into page requests and swaps between the items and a failure view. First-page
 * replies to `load()` and `reload()` pass through one shared handler, which removes the failure
 * view before the subclass shows its items. Of the requests here, only that of `load()` raises the
 * failure view.
 */
#include "app/paged_list.h"

#include "app/failure.h"

namespace yumo {

PagedList::PagedList() {
    setVerticalScrollEnabled(true);
    setScrollRefresh([this](Container&, bool pulledDown) { pulledDown ? reload() : loadMore(); });
}

bool PagedList::sizeChange(double width, double height) {
    if (!VGroup::sizeChange(width, height)) return false;
    if (failure_) failure_->sizeChange(this->width(), this->height());
    return true;
}

void PagedList::load() {
    requestFirstPage(firstPageHandler(), guard(this, [this] { showFailure(); }));
}

void PagedList::reload() {
    // The flag takes the value of `reloadGuarded_`: when guarded, a second pull finds true and
    // returns; when unguarded, it stays false and pulls may overlap.
    if (std::exchange(reloading_, reloadGuarded_)) return;
    requestFirstPage(firstPageHandler().finally(guard(this, [this] { reloading_ = false; })), {});
}

void PagedList::loadMore() {
    requestNextPage(guard(this, [this](const Value& reply) {
        // An empty page leaves both the items and a failure view as they are.
        if (reply.size() == 0) return;
        hideFailure();
        showNextPage(reply);
    }));
}

void PagedList::showFailure() {
    if (failure_) return;
    clearItems();
    // The items' insets are kept for `hideFailure()`; the early return above stops a second call
    // from overwriting them with the zero ones.
    itemInsets_ = exchangeInsets({});
    failure_ = build<Failure>({prop::width = width(), prop::height = height()});
    positionChange(0, 0);
}

void PagedList::hideFailure() {
    const Ref<Failure> failure = std::exchange(failure_, nullptr);
    if (!failure) return;
    if (contains(*failure)) removeChild(*failure);
    failure->destory();
    exchangeInsets(itemInsets_);
}

ResultHandler PagedList::firstPageHandler() {
    return guard(this, [this](const Value& reply) {
        hideFailure();
        showFirstPage(reply);
        // The list may have become shorter than where it was scrolled to.
        if (!isScrolling()) positionChange(0, verticalScrollPosition());
    });
}

QMarginsF PagedList::exchangeInsets(const QMarginsF& insets) {
    const QMarginsF former(left(), top(), right(), bottom());
    setLeft(insets.left());
    setTop(insets.top());
    setRight(insets.right());
    setBottom(insets.bottom());
    layout();
    return former;
}

}  // namespace yumo
