/*
 * Shows the illness cases as cards and keeps them in step with changes made on other pages. The
 * list asks the service for the cases, makes a card for each and opens the details on a tap; the
 * page around it adds the title and the button for a new case. Other pages reach the list page
 * made last through static functions, which do nothing when it is gone.
 */
#include "app/health/illcase/ill_cases.h"

#include "app/health/illcase/add_ill_case.h"
#include "app/health/illcase/ill_case_item.h"
#include "app/health/illcase/ill_case_service.h"
#include "app/health/illcase/ill_detail.h"
#include "app/tool.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::health {
namespace {

constexpr double kInset = 20;

Weak<IllCases> latest;

}  // namespace

IllCaseList::IllCaseList() {
    setArgs({prop::left = scaled(kInset), prop::right = scaled(kInset), prop::top = scaled(kInset),
             prop::bottom = scaled(kInset), prop::gap = scaled(kInset),
             prop::backgroundColor = Theme::systemBackgroundColor, prop::backgroundAlpha = 1});
}

void IllCaseList::refresh() {
    PagedList::refresh();
    load();
}

void IllCaseList::createIllCaseItem(const Value& record, bool toFirst) {
    auto& card = create<IllCaseItem>();
    // Width and record come before refresh(), which lays the card out by the one and fills it from
    // the other. The card joins the list only after that, when its height is known.
    card.setArgs({prop::width = displayAreaWidth(), prop::data = record,
                  prop::click = [this](const UIComponent& tapped) { viewDetail(tapped); }});
    card.refresh();
    toFirst ? addChildAt(card, 0) : addChild(card);
}

/// A case opened from elsewhere is another record of the same case, whose cure date the card then takes.
void IllCaseList::updateIllCase(const Value& record) {
    for (IllCaseItem* card : childrenOf<IllCaseItem>()) {
        // The loop goes on after a match, so several cards of one case all take the new date.
        if (!card->data()["id"].looselyEquals(record["id"])) continue;
        // The date is written into the card's own record rather than the record being swapped, so
        // a details page opened from this card sees it too.
        card->data().set("endTime", record["endTime"]);
        card->refreshIllCaseInfo(card->data());
    }
}

void IllCaseList::requestFirstPage(const ResultHandler& result, const Function& unreachable) {
    IllCaseService::queryIllCase(result, unreachable);
}

/// The server sends every case at once, so a pull up finds nothing more.
void IllCaseList::requestNextPage(const ResultHandler& result) {
    // An empty page followed by finish() ends the load without a call to the server.
    result(ArrayList());
    result.finish();
}

void IllCaseList::showFirstPage(const Value& cases) {
    // Without this a reload would put a second set of cards below the first.
    clearItems();
    showNextPage(cases);
}

void IllCaseList::showNextPage(const Value& cases) {
    // Cards are appended one by one, which keeps the order of the reply.
    for (const Value& record : cases.items()) createIllCaseItem(record);
}

/// The details share the very record, so what changes there shows on the card.
void IllCaseList::viewDetail(const UIComponent& card) {
    application()->addPage(create<IllDetail>(card.data()));
}

const ClassInfo& IllCases::staticClass() {
    static const ClassInfo info = Describe<IllCases, Page>("kelo.yumo.health.illcase.IllCases");
    return info;
}

IllCases::IllCases() : list_(create<IllCaseList>()) {
    latest = this;
    setTitle("病历卡");
    setPageMiddle(*list_);
    setPageBottom(
        Tool::createPageButtom_Button("添加", [this] { application()->addPage(create<AddIllCase>()); }));
}

IllCases* IllCases::current() {
    return latest.isAlive() ? latest.get() : nullptr;
}

void IllCases::addIllCase(const Value& record) {
    if (IllCases* page = current()) page->createIllCaseItem(record);
}

void IllCases::updateIllCase(const Value& record) {
    // Ends in a redraw only; the caller has already had the date accepted by the server.
    if (IllCases* page = current()) page->list_->updateIllCase(record);
}

void IllCases::createIllCaseItem(const Value& record, bool toFirst) {
    list_->createIllCaseItem(record, toFirst);
}

}  // namespace yumo::health
