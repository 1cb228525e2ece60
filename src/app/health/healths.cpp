/*
 * Builds a page with a scrolling body and turns health records into rows of it. The constructor
 * installs the body as a VGroup, and `addHealthItem` looks that same body up again to attach a
 * filled row. The row's text comes from `healthSummary`, while the two opening methods put a new
 * page on the application's stack.
 */
#include "app/health/healths.h"

#include "app/health/health_item.h"
#include "app/health/illcase/ill_cases.h"
#include "app/health/microelement/element_page.h"
#include "framework/component/v_group.h"
#include "framework/reflect/describe.h"
#include "framework/system/application.h"

namespace yumo::health {

QString healthSummary(const QString& recordName, const Value& record) {
    if (recordName == "病历卡") return "查看";
    QString value = record["value"].toString();
    // Returning here keeps a unit from standing alone: "75.5" becomes "75.5cm" for a height, but
    // an empty value stays empty.
    if (value.isEmpty()) return value;
    if (recordName == "身高") return value + "cm";
    if (recordName == "体重") return value + "kg";
    return value;
}

const ClassInfo& Healths::staticClass() {
    static const ClassInfo info = Describe<Healths, Page>("kelo.yumo.health.Healths");
    return info;
}

Healths::Healths() {
    setTitle("健康档案");
    auto& middle = create<VGroup>();
    middle.setVerticalScrollEnabled(true);
    middle.setBackgroundColor(Theme::systemBackgroundColor);
    middle.setBackgroundAlpha(1);
    setPageMiddle(middle);
}

void Healths::openIllCases() {
    application()->addPage(create<IllCases>());
}

void Healths::openElements() {
    application()->addPage(create<ElementPage>());
}

void Healths::addHealthItem(const QString& pictureName, const QString& recordName, const Value& record,
                            const Handler& action, bool needAge, bool needDate) {
    auto* middle = getPageMiddleUI<VGroup>();
    // Without a VGroup as the body there is nothing to attach to, so no row is made.
    if (!middle) return;
    auto& row = create<HealthItem>();
    row.setWidth(middle->displayAreaWidth());
    row.setIcon(imgLacal + pictureName);
    row.setIconText(recordName);
    row.setInfo(healthSummary(recordName, record));
    row.setDateline(record["dateline"]);
    row.setNeedAge(needAge);
    row.setNeedDate(needDate);
    row.setClick(action);
    middle->attach(row);
}

}  // namespace yumo::health
