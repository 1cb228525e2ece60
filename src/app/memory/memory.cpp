/*
 * Loads, filters and shows the timeline through the request and show hooks of its paged base.
 * Every request sends the filter record, the next page adding the date of the last entry shown,
 * and each entry in an answer becomes one item. A changed filter is stored and triggers a reload;
 * a tap leads to a photo, the illness page or the detail page. The timeline made last is also kept
 * in the app state, where a newly saved record can find it.
 */
#include "app/memory/memory.h"

#include "app/content_image_viewer.h"
#include "app/diary/diary_service.h"
#include "app/memory/detail.h"
#include "app/memory/memory_item.h"
#include "app/memory/query.h"
#include "app/open_page.h"
#include "app/palette.h"
#include "app/tool.h"
#include "app/user/user_service.h"
#include "framework/app_state.h"
#include "framework/component/image.h"
#include "framework/system/application.h"
#include "framework/system/pop_up.h"
#include "framework/tools/date_util.h"

namespace yumo::memory {
namespace {

using diary::DiaryService;
using user::UserService;

constexpr double kAxisWidth = 2;
constexpr const char* kAll = "全部";
constexpr const char* kFilterKeys[] = {"independId", "initiativeId", "date_id", "accompany_id",
                                       "heart_id",   "location_id",  "type"};

// Held weakly, so the app state does not keep a closed timeline alive.
struct Live {
    Weak<Memory> timeline;
};

Weak<Memory>& live() {
    return appState<Live>().timeline;
}

}  // namespace

Memory::Memory() {
    live() = this;
    setReloadGuarded(false);
    setBackgroundImage(kBackground);
    // Every filter starts at "all". The null dateline sets no date limit on the first page;
    // requestNextPage() fills it in a copy.
    for (const char* key : kFilterKeys) currentCondition_.set(key, kAll);
    currentCondition_.set("dateline", nullptr);
}

Memory* Memory::current() {
    // Both tests are needed: an object can still be referenced after it has been destroyed as a
    // component.
    return live().isAlive() && !live()->isDestroyed() ? live().get() : nullptr;
}

void Memory::addDiary(const Value& entry) {
    Memory* timeline = current();
    if (!timeline || !entry.isRecord()) return;
    timeline->createItem(entry, 0);
}

ArrayList Memory::dataProvider() const {
    return recordsOf<MemoryItem>();
}

void Memory::refresh() {
    PagedList::refresh();
    if (!axis_) addAxis();
    load();
}

/// A fixed layer between the pull label and the entries, so that it stays while they scroll.
void Memory::addAxis() {
    axis_ = Tool::createGapUI(palette::outline, scaled(kAxisWidth), height(), 1,
                              scaled(MemoryItem::kAxisX) - scaled(kAxisWidth) / 2, 0);
    const auto& layers = ownChildren();
    const auto content = std::ranges::find(layers, &getContent(), &Ref<Node>::get);
    // Inserting at the content's own index puts the line directly beneath it: with the label at 0
    // and the content at 1, the line becomes 1 and the content moves to 2.
    addChildAtToSuper(*axis_, static_cast<int>(content - layers.begin()));
}

void Memory::updateScroll(bool showBar) {
    PagedList::updateScroll(showBar);
    if (axis_) axis_->sizeChange(axis_->width(), height());
    if (!updateComplete_) return;
    // One unit of tolerance absorbs rounding: with a scale of 1 and the view at 300.4, an item at
    // 300 still counts as the top one. An item scrolled further off is passed over for the next,
    // and if none is left the hook is not called.
    const double position = verticalScrollPosition() - scaled(1);
    for (const MemoryItem* item : childrenOf<MemoryItem>()) {
        if (item->y() >= position) return updateComplete_(item->data());
    }
}

void Memory::requestFirstPage(const ResultHandler& result, const Function& /*unreachable*/) {
    DiaryService::loadMemoryDiary(currentCondition_, result);
}

void Memory::requestNextPage(const ResultHandler& result) {
    // The last entry's date serves as the cursor for the next page. With nothing shown, or no
    // valid date, the end date is an empty string.
    const ArrayList shown = dataProvider();
    const QDateTime last =
        shown.isEmpty() ? QDateTime() : Tool::dateOf(shown.getItemAt(shown.length() - 1)["dateline"]);
    // A copy, because the cursor must not stay in the stored filters and limit the next first
    // page.
    const Record condition = currentCondition_.shallowCopy();
    condition.set("dateline",
                  Record{{"startDate", nullptr},
                         {"endDate", last.isValid() ? DateUtil::formatDate(last, "yyyy年MM月dd日 HH:mm:ss")
                                                    : QString()}});
    DiaryService::loadMemoryDiary(condition, result);
}

void Memory::showFirstPage(const Value& entries) {
    // The old entries go only when the new ones have arrived, so the list is not empty during the
    // load.
    clearItems();
    showNextPage(entries);
}

void Memory::showNextPage(const Value& entries) {
    for (const Value& entry : entries.items()) createItem(entry);
}

MemoryItem& Memory::createItem(const Value& entry, int index) {
    // The baby's name and portrait are written into the entry itself, so views that are later
    // given this record can read them.
    entry.set("bname", UserService::currentBaby()["bname"]);
    entry.set("baby_portrait", UserService::currentBabyPortrait());
    auto& item = create<MemoryItem>();
    item.setData(entry);
    item.setWidth(displayAreaWidth());
    // Height and weight entries get no click handler, so tapping them opens nothing.
    if (entry["tableName"].toString() != "yumo_baby_heightweight") {
        item.setClick([this](UIComponent& tapped, PointerEvent& event) { viewDetail(tapped, event); });
    }
    item.refresh();
    addChildAt(item, index < 0 ? numChildren() : index);
    return item;
}

void Memory::query(UIComponent& label) {
    const QString key = label.valueField();
    auto& panel = create<Query>();
    panel.setValue(currentCondition_[key]);
    panel.setData(label.data());
    panel.setWidth(width());
    // The panel is placed in global coordinates, since it is shown as a pop-up and not inside this
    // list.
    const QPointF labelTop = label.localToGlobal({0, 0});
    panel.setStartX(labelTop.x() + label.width() / 2);
    panel.moveTo(0, labelTop.y() + label.height());
    panel.setDisappear(guard(this, [this, key](Query& closed) {
        const QString chosen = closed.condition();
        // Closing the panel without a new choice must not cause a reload.
        if (chosen == currentCondition_[key].toString()) return;
        currentCondition_.set(key, chosen);
        reload();
    }));
    PopUp::show(panel);
}

void Memory::viewDetail(UIComponent& item, PointerEvent& event) {
    // Tested before the entry's kind, so a tap on a photo shows the photo even in an illness
    // entry. Images outside a content viewer do not count.
    auto* picture = UIComponent::enclosing<Image>(event.target());
    if (picture && dynamic_cast<ContentImageViewer*>(picture->getParent())) return Tool::viewImage(*picture);
    const Value entry = item.data();
    if (entry["tableName"].toString() == "yumo_ill_case") return openIllness(entry);
    application()->addPage(create<Detail>(entry));
}

/// The illness page is made only once its record has come, since making one sets the page that its own
/// hooks reach.
void Memory::openIllness(const Value& entry) {
    DiaryService::getOneDiary(entry, guard(this, [this](const Value& record) {
                                  if (!record.isRecord()) return;
                                  record.set("files", Tool::getFiles(record["files"]));
                                  pages::push(*this, pages::illDetail, [&record](UIComponent& page) {
                                      page.setProperty(prop::backgroundImage.name, kBackground);
                                      page.setData(record);
                                  });
                              }));
}

}  // namespace yumo::memory
