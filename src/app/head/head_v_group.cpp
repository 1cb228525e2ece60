/*
 * Fills a paged list with a block of picks followed by diary cards. The base class asks for pages
 * through the request methods and hands replies to the show methods; the first page replaces
 * everything, later ones append. The picks block is a single object that is taken out and put back
 * instead of being rebuilt as a new one. Taps on cards and on picks meet in `viewDetail`.
 */
#include "app/head/head_v_group.h"

#include "app/diary/diary_service.h"
#include "app/event/event_detail.h"
#include "app/event/event_texts.h"
#include "app/head/head_item.h"
#include "app/head/head_top.h"
#include "app/open_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/image.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"

namespace yumo::head {
namespace {

using diary::DiaryService;

constexpr double kGap = 20;

}  // namespace

HeadVGroup::HeadVGroup() : picks_(create<HeadTop>()) {
    setArgs({prop::gap = scaled(kGap), prop::backgroundColor = Theme::systemBackgroundColor,
             prop::backgroundAlpha = 1});
    picks_->setImgClick([this](UIComponent& image, PointerEvent& event) { viewDetail(image, event); });
}

ArrayList HeadVGroup::dataProvider() const {
    // Read from the cards themselves, so there is no second list to keep in step; the picks are
    // not cards and stay out.
    return recordsOf<HeadItem>();
}

void HeadVGroup::refresh() {
    PagedList::refresh();
    // The width has to be known before the picks refresh, because their squares are computed from
    // it.
    picks_->setWidth(displayAreaWidth());
    picks_->refresh();
    if (!contains(*picks_)) addChildAt(*picks_, 0);
    load();
}

/// The picks are out of the list while the failure view shows.
void HeadVGroup::destory() {
    PagedList::destory();
    // If the picks were in the list, the base call may already have torn them down.
    if (!picks_->isDestroyed()) picks_->destory();
}

bool HeadVGroup::sizeChange(double width, double height) {
    if (!PagedList::sizeChange(width, height)) return false;
    // The height of the picks is fixed, so a change of height alone does not rebuild their
    // pictures.
    if (picks_->width() != displayAreaWidth()) {
        picks_->setWidth(displayAreaWidth());
        picks_->refresh();
    }
    return true;
}

void HeadVGroup::requestFirstPage(const ResultHandler& result, const Function& unreachable) {
    DiaryService::loadPublicDiaryForPullDown(result, unreachable);
}

void HeadVGroup::requestNextPage(const ResultHandler& result) {
    const ArrayList shown = dataProvider();
    // The oldest point reached is the date of the last card. With no cards, or a date that cannot
    // be read, the request starts from the server's current time instead.
    const QDateTime last =
        shown.isEmpty() ? QDateTime() : Tool::dateOf(shown.getItemAt(shown.length() - 1)["dateline"]);
    DiaryService::loadPublicDiary(
        last.isValid() ? DateUtil::formatDate(last) : KeloSystem::getServerDateTime(), pickIds_, result, {});
}

/// The reply is [daily picks, first page]; null stands for two empty lists.
void HeadVGroup::showFirstPage(const Value& reply) {
    clearItems();
    topDiarys_ = reply[0].isNull() ? Value(ArrayList()) : reply[0];
    // Started afresh, so that the ids sent with the next page match the picks now shown and none
    // from an earlier reply linger.
    pickIds_ = ArrayList();
    for (const Value& pick : ArrayList(topDiarys_)) pickIds_.push(pick["id"]);
    picks_->setDataProvider(topDiarys_);
    picks_->setWidth(displayAreaWidth());
    picks_->refresh();
    // No `contains` check is needed, since `clearItems` has just taken the picks out.
    addChildAt(*picks_, 0);
    showNextPage(reply[1]);
}

void HeadVGroup::showNextPage(const Value& diaries) {
    for (const Value& record : diaries.items()) createHeadItem(record);
}

/// Takes the picks out too, without tearing them down: the next reply puts them back.
void HeadVGroup::clearItems() {
    // Must come before `clearChildren`, so that the picks are no longer a child when the rest is
    // cleared.
    if (contains(*picks_)) removeChild(*picks_);
    clearChildren();
}

HeadItem& HeadVGroup::createHeadItem(const Value& record) {
    return build<HeadItem>(
        {prop::width = displayAreaWidth(), prop::data = record,
         prop::click = [this](UIComponent& card, PointerEvent& event) { viewDetail(card, event); }});
}

void HeadVGroup::refreshCommentAndPraiseNum(int diary_id, const QString& field, int num) {
    // Does not stop at the first match, so a diary that is listed twice is updated in both places.
    for (HeadItem* card : childrenOf<HeadItem>()) {
        if (card->data()["id"].toInt() == diary_id) card->refreshCommentAndPraiseNum(field, num);
    }
}

void HeadVGroup::viewDetail(UIComponent& component, PointerEvent& event) {
    // Null for a pick, whose tapped component is an image; a pick therefore goes straight to its
    // record.
    auto* card = dynamic_cast<HeadItem*>(&component);
    auto* picture = UIComponent::enclosing<Image>(event.target());
    // The counter icons on a card are images too, hence the comparison with the card's own
    // picture. A card without files has nothing to view, so a tap on its empty frame opens the
    // record.
    if (card && picture && picture == card->picture() && card->data()["files"].size() > 0) {
        return Tool::viewImage(*picture);
    }
    openRecord(component.data());
}

void HeadVGroup::openRecord(const Value& record) {
    // Copied into the record before the push, so the details page finds the portrait under this
    // name as well.
    record.set("baby_portrait", record["portrait"]);
    pages::push(*this, pages::recordDetail, [&record](UIComponent& page) {
        page.setData(record);
        // Set only when the record has the entry, so other records leave the page's property
        // untouched.
        if (record.has("taskName")) page.setProperty("taskName", record["taskName"]);
    });
}

void HeadVGroup::imageClick(UIComponent& /*viewer*/, UIComponent& image) {
    // The label must be in the record before the details page is created from it.
    event::updateButtonLab(image.data());
    application()->addPage(create<event::EventDetail>(image.data()));
}

}  // namespace yumo::head
