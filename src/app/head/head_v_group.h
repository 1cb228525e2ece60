#pragma once

#include "app/head/head_top.h"
#include "app/paged_list.h"

namespace yumo::head {

class HeadItem;

/// The public feed: the daily picks, then one card per public diary of any family, as the server orders
/// them; ten a page, paged by the last card's date.
class HeadVGroup : public PagedList {
public:
    HeadVGroup();

    /// The records of the cards, in order.
    ArrayList dataProvider() const;
    const Value& topDiarys() const { return topDiarys_; }
    /// The ids of the daily picks, which every pull-up sends.
    const ArrayList& pickIds() const { return pickIds_; }
    HeadTop& picks() const { return *picks_; }

    void refresh() override;
    void destory() override;
    bool sizeChange(double width, double height) override;
    void refreshCommentAndPraiseNum(int diary_id, const QString& field, int num);
    /// A tap on a card or a pick.
    void viewDetail(UIComponent& component, PointerEvent& event);
    HeadItem& createHeadItem(const Value& record);
    /// Opens the details of the event that the image carries.
    void imageClick(UIComponent& viewer, UIComponent& image);

protected:
    void requestFirstPage(const ResultHandler& result, const Function& unreachable) override;
    void requestNextPage(const ResultHandler& result) override;
    void showFirstPage(const Value& reply) override;
    void showNextPage(const Value& diaries) override;
    void clearItems() override;

private:
    void openRecord(const Value& record);

    Value topDiarys_;
    ArrayList pickIds_;
    Ref<HeadTop> picks_;
};

}  // namespace yumo::head
