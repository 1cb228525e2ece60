/*
 * Shows one event as a column of header, fold line and participants, with the full description
 * inserted under the line on demand. The pages alive are tracked in the app state, so a sign-up
 * can refresh the ones that show its event. The join number and the participants are read from the
 * page's record, which must be up to date before a refresh is asked for.
 */
#include "app/event/event_detail.h"

#include "app/event/event_detail_item.h"
#include "app/event/event_menu.h"
#include "app/palette.h"
#include "app/rteditor/rt_editor_viewer.h"
#include "app/tool.h"
#include "framework/app_state.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"

namespace yumo::event {
namespace {

constexpr double kLineHeight = 80;
constexpr double kGapHeight = 20;
const QString kTwoSpaces(2, QChar(0x00A0));
const QString kFolded = "▲" + kTwoSpaces + "展开详情";
const QString kUnfolded = "▼" + kTwoSpaces + "收起详情";

/// The details pages alive, the latest last.
struct Pages {
    std::vector<Weak<EventDetail>> shown;
};

// Each access first drops pages that are gone or destroyed, so callers see live ones only. That
// may shift the elements, so a loop over this list must not lead to another call of `pages`.
std::vector<Weak<EventDetail>>& pages() {
    std::vector<Weak<EventDetail>>& shown = appState<Pages>().shown;
    std::erase_if(shown,
                  [](const Weak<EventDetail>& page) { return !page.isAlive() || page->isDestroyed(); });
    return shown;
}

}  // namespace

const ClassInfo& EventDetail::staticClass() {
    static const ClassInfo info = Describe<EventDetail, Page>("kelo.yumo.event.EventDetail")
                                      .staticFunction("updateJoinNum", Function([] { updateJoinNum(); }));
    return info;
}

EventDetail::EventDetail(const Value& event) : column_(create<VGroup>()) {
    setData(event);
    setTitle("活动详情");
    column_->setArgs({prop::verticalScrollEnabled = true,
                      prop::backgroundColor = Theme::systemBackgroundColor, prop::backgroundAlpha = 1});
    setPageMiddle(*column_);
    pages().push_back(this);
}

EventDetail* EventDetail::current() {
    const auto& shown = pages();
    return shown.empty() ? nullptr : shown.back().get();
}

void EventDetail::updateJoinNum(const Value& event) {
    // Without an event only the latest page is refreshed. This is the form that the reflected
    // `updateJoinNum` uses.
    if (event.isNull()) {
        if (EventDetail* last = current()) last->refreshJoinNum();
        return;
    }
    // Loops over a copy, since a refresh might come back to `pages` and change the list. Pages are
    // matched by the identity of their record, so a separate record with equal fields does not
    // match.
    for (const Weak<EventDetail>& page : std::vector(pages())) {
        if (page && page->data().identity() == event.identity()) page->refreshJoinNum();
    }
}

void EventDetail::refresh() {
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    // The column is filled once; building it again would add a second set of children.
    if (!isFirst) return;
    const double width = column_->displayAreaWidth();
    header_ = create<EventDetailItem>();
    header_->setData(data());
    header_->setWidth(width);
    header_->refresh();
    column_->addChild(*header_);

    unfoldLine_ = Tool::createLabel(
        kFolded, width, scaled(kLineHeight), 0, 0,
        {prop::horizontalAlign = HAlign::Center, prop::fontColor = palette::bodyText, prop::background = true,
         prop::backgroundColor = palette::white, prop::backgroundAlpha = 1},
        nullptr);
    unfoldLine_->setClick([this](UIComponent& line) { operate(line); });
    column_->addChild(*unfoldLine_);
    column_->addChild(Tool::createGapUI(Theme::systemBackgroundColor, width, scaled(kGapHeight)));

    participants_ = create<EventMenu>();
    participants_->setWidth(width);
    participants_->setJoinBabys(data()["joinBabys"]);
    participants_->refresh();
    column_->addChild(*participants_);
}

/// A folded viewer is out of the column.
void EventDetail::destory() {
    Page::destory();
    if (viewer_ && !viewer_->isDestroyed()) viewer_->destory();
    // Called only for its clean-up, which takes this page out of the list.
    pages();
}

void EventDetail::operate(UIComponent& line) {
    auto& label = static_cast<Label&>(line);
    // The label's own text is the state: "展开详情" means folded. These words must stay part of
    // `kFolded` and out of `kUnfolded`, or the line would stop toggling.
    if (label.getText().contains("展开详情")) {
        label.setValue(kUnfolded);
        // The viewer is created at the first unfolding and kept, so the content is loaded once and
        // only if someone asks for it.
        if (!viewer_) {
            viewer_ = create<rteditor::RTEditorViewer>();
            viewer_->setArgs({prop::width = column_->displayAreaWidth(), prop::verticalScrollEnabled = false,
                              prop::backgroundColor = palette::white, prop::backgroundAlpha = 1});
            viewer_->setParentNeedToRealHealHeight(false);
            viewer_->refresh();
            viewer_->setValue(data()["content"]);
        }
        // Places the viewer right below the line: with the header at 0 and the line at 1 it goes
        // in at 2, ahead of the gap and the participants.
        column_->addChildAt(*viewer_, column_->getChildIndex(label) + 1);
    } else {
        label.setValue(kFolded);
        // Folding only detaches the viewer. `viewer_` keeps it for the next unfolding, which is
        // why `destory` has to deal with it separately.
        if (viewer_ && column_->contains(*viewer_)) column_->removeChild(*viewer_);
    }
}

void EventDetail::refreshJoinNum() {
    header_->refreshJoinNum();
    participants_->setJoinBabys(data()["joinBabys"]);
    participants_->refresh();
}

}  // namespace yumo::event
