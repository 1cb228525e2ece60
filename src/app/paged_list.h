#pragma once

#include <QMarginsF>

#include "app/app_types.h"
#include "framework/component/v_group.h"
#include "framework/io/amf3/result_handler.h"

namespace yumo {

class Failure;

/// A list that the server fills page by page: a pull down loads the first page again, a pull up the page
/// after the last item. A subclass says how to ask for a page and how to show it.
///
/// When the first load cannot reach the server, the list shows `Failure` until items arrive; a failed pull
/// shows the standard message and leaves the list as it is. Only one pull-down runs at a time, unless a
/// subclass lets them overlap.
class PagedList : public VGroup {
public:
    bool sizeChange(double width, double height) override;

    /// The first load.
    void load();
    /// What a pull down and a pull up do.
    virtual void reload();
    virtual void loadMore();

    bool showsFailure() const { return static_cast<bool>(failure_); }

protected:
    PagedList();

    /// `unreachable` is empty for a pull, and otherwise the request's I/O-error callback.
    virtual void requestFirstPage(const ResultHandler& result, const Function& unreachable) = 0;
    virtual void requestNextPage(const ResultHandler& result) = 0;
    /// Shows the reply in place of all items. It may be null.
    virtual void showFirstPage(const Value& reply) = 0;
    /// Appends the reply, which holds at least one item.
    virtual void showNextPage(const Value& reply) = 0;
    /// Takes every item out, before the failure view goes in.
    virtual void clearItems() { clearChildren(); }

    void showFailure();
    void hideFailure();
    /// The records of the cards, which are the children of type `Item`, in order; the failure view and
    /// any other child are left out, so that card i always shows record i.
    template <class Item>
    ArrayList recordsOf() const {
        ArrayList records;
        for (const Item* card : childrenOf<Item>()) records.addItem(card->data());
        return records;
    }
    /// The record of the last card, by which the next page is asked for; null when there is no card.
    template <class Item>
    Value lastRecordOf() const {
        const std::vector<Item*> cards = childrenOf<Item>();
        return cards.empty() ? Value(nullptr) : cards.back()->data();
    }
    /// Whether a pull-down is ignored while another one waits for its reply.
    void setReloadGuarded(bool guarded) { reloadGuarded_ = guarded; }

private:
    ResultHandler firstPageHandler();
    QMarginsF exchangeInsets(const QMarginsF& insets);

    Ref<Failure> failure_;
    /// The list's own insets, while the failure view fills it to the edges.
    QMarginsF itemInsets_;
    bool reloading_ = false;
    bool reloadGuarded_ = true;
};

}  // namespace yumo
