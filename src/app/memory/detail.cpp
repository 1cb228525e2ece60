/*
 * Shows a timeline entry in two steps: the page opens with the entry it was given, and the first
 * refresh asks for the full record, which replaces it as the data and gets a view chosen by tag.
 * An entry with a task name also has a button that leads to the task.
 */
#include "app/memory/detail.h"

#include "app/diary/diary_service.h"
#include "app/memory/memory_detail.h"
#include "app/open_page.h"
#include "app/tool.h"
#include "framework/component/v_group.h"
#include "framework/system/application.h"

namespace yumo::memory {

using diary::DiaryService;

Detail::Detail(const Value& entry) : column_(create<VGroup>()) {
    setData(entry);
    setTitle("详情");
    column_->setVerticalScrollEnabled(true);
    column_->setBackgroundImage("images/memory/background.png");
    setPageMiddle(*column_);
    if (!entry["taskName"].isBlank()) {
        setPageBottom(Tool::createPageButtom_Button("任务指导", [this] { openTask(); }));
    }
}

void Detail::refresh() {
    // Taken before the base refresh, so that a later refresh does not load the record again and
    // add a second view to the column.
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    if (!isFirst) return;
    DiaryService::getOneDiary(data(), guard(this, [this](const Value& record) {
                                  if (record.isRecord()) showRecord(record);
                              }));
}

MemoryDetail& Detail::createMemoryDetail() {
    const QString tag = data()["tag"].toString();
    // A blank or unknown tag falls through to the plain diary view.
    MemoryDetail& view = tag == "任务"   ? create<TaskMemoryDetail>()
                         : tag == "作业" ? create<WorkMemoryDetail>()
                         : tag == "课堂" ? create<ClassMemoryDetail>()
                                         : create<MemoryDetail>();
    view.setData(data());
    // Data and width must be set before the refresh, which computes every position from them.
    view.setWidth(column_->displayAreaWidth());
    view.refresh();
    return view;
}

void Detail::showRecord(const Value& record) {
    record.set("files", Tool::getFiles(record["files"]));
    setData(record);
    hasRecord_ = true;
    view_ = createMemoryDetail();
    column_->addChild(*view_);
}

/// Before the full record has come there is nothing for the task page to show.
void Detail::openTask() {
    if (!hasRecord_) return;
    pages::push(*this, pages::taskDetail, [this](UIComponent& page) {
        // The sid counts from 1 and the index from 0, so sid 3 opens index 2.
        page.setProperty("currentIndex", data()["sid"].toInt() - 1);
        page.setData(data());
    });
}

}  // namespace yumo::memory
