/*
 * Shows one case or visit for reading, as a scrolling column of header, photos and medicines. The
 * constructor stores the record and sets up the empty column; the first refresh fills it, giving
 * photos and medicines the column's width.
 */
#include "app/health/illcase/record_list_page.h"

#include "app/content_image_viewer.h"
#include "app/health/illcase/ill_case_rows.h"
#include "app/health/illcase/pill_list.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/v_group.h"

namespace yumo::health {
namespace {

constexpr double kGap = 20;

}  // namespace

RecordListPage::RecordListPage(const Value& record) {
    setTitle("病历详情");
    setData(record);
    auto& middle = create<VGroup>();
    middle.setArgs({prop::left = scaled(kGap), prop::right = scaled(kGap), prop::bottom = scaled(kGap),
                    prop::gap = scaled(kGap), prop::backgroundColor = palette::white,
                    prop::backgroundAlpha = 1});
    middle.setVerticalScrollEnabled(true);
    setPageMiddle(middle);
}

void RecordListPage::refresh() {
    Page::refresh();
    // A second pass would attach every section again.
    if (std::exchange(built_, true)) return;
    auto& middle = *getPageMiddleUI<VGroup>();
    illcase::addHeader(middle, data());
    illcase::addCaption(middle, "病历照片");

    // The record keeps its own `files`; only the view gets the thumbnails.
    auto& photos = create<ContentImageViewer>();
    photos.setWidth(middle.displayAreaWidth());
    photos.setData(Record{{"files", Tool::getFiles(data()["files"])}});
    middle.attach(photos);

    // needAddPill keeps its default of false, so the list ends without the link to add a medicine.
    auto& pills = create<PillList>();
    pills.setWidth(middle.displayAreaWidth());
    pills.setValue(data()["pills"]);
    middle.attach(pills);
}

}  // namespace yumo::health
