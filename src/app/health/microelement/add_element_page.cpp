#include "app/health/microelement/add_element_page.h"

#include "app/form_rows.h"
#include "app/health/microelement/element_page.h"
#include "app/health/microelement/element_service.h"
#include "app/health/microelement/element_v_group.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form.h"
#include "framework/component/numeric_stepper.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"
#include "framework/system/kelo_system.h"
#include "framework/tools/date_util.h"

namespace yumo::health {
namespace {

constexpr const char* kCheckDate = "check_date";
/// The units are the server's, and some values run into the hundreds.
constexpr double kHighestValue = 99999;
constexpr double kStep = 0.001;
constexpr int kDecimals = 3;
constexpr double kInset = 20;

/// A value stands off the card's right edge as its caption does off the left.
Args valueLook() {
    return {prop::horizontalAlign = HAlign::Right, prop::fontColor = palette::accent,
            prop::fontSize = Theme::fontSize_big, prop::rightMargin = scaled(kInset)};
}

}  // namespace

AddElementPage::AddElementPage() {
    setTitle("新增");
    form_ = create<Form>();
    // The rows stay inside the frame.
    form_->setArgs({prop::border = true, prop::borderColor = palette::outline,
                    prop::backgroundColor = palette::white, prop::backgroundAlpha = 1, prop::top = 2,
                    prop::bottom = 2, prop::left = 2, prop::right = 2});
    setPageMiddle(Tool::createGapUI(Theme::systemBackgroundColor, 0, 0));
    setPageBottom(Tool::createPageButtom_Button("确定", [this] { save(); }));
}

void AddElementPage::refresh() {
    const bool isFirst = !pageMiddleUI();
    Page::refresh();
    if (!isFirst) return;
    UIComponent& middle = *pageMiddleUI();
    form_->setWidth(middle.width() - 2 * scaled(kInset));
    form_->moveTo(scaled(kInset), scaled(kInset));
    middle.attach(*form_);
    ElementService::getAllMicroelements(
        guard(this, [this](const Value& elements) { showElements(elements); }));
}

/// The second answer comes while the parent may have typed already, so the rows take back what they held.
void AddElementPage::showElements(const Value& elements) {
    const Value entered = elementCount_ > 0 || form_->numChildren() > 0 ? form_->getValue(Record()) : Value();
    form_->clearChildren();
    elementCount_ = 0;
    for (const Value& element : elements.items()) addElementRow(element);
    addDateRow();
    if (entered.isRecord()) form_->setValue(entered, true);
    form_->toRealHealHeight();
}

void AddElementPage::addElementRow(const Value& element) {
    auto& stepper = create<NumericStepper>();
    stepper.setArgs(valueLook());
    stepper.setArgs({prop::border = false, prop::required = true,
                     prop::validateTip = "请输入" + element["elementName"].toString() + "元素检测值！"});
    stepper.setMinimum(0);
    stepper.setMaximum(kHighestValue);
    stepper.setStepSize(kStep);
    stepper.setDecimalDigits(kDecimals);
    forms::addRow(*form_, stepper,
                  forms::withLeftCaption({prop::label = element["elementName"].toString(),
                                          prop::valueField = element["englishName"].toString(),
                                          prop::needColon = false}));
    stepper.setValue(0);
    ++elementCount_;
}

void AddElementPage::addDateRow() {
    Label& day = Tool::createLabel(KeloSystem::getServerDateTime(forms::kPickerDate), 0, 0, 0, 0, valueLook(),
                                   nullptr);
    forms::addRow(
        *form_, day,
        forms::withLeftCaption({prop::label = "时间", prop::valueField = kCheckDate, prop::needColon = false,
                                prop::bottomLine = false, prop::click = &forms::pickPastDate}));
}

/// The steppers are read as they show, since a tap on the button leaves a typed value uncommitted.
void AddElementPage::save() {
    if (elementCount_ == 0 || !form_->validate()) return;
    const Value check = form_->getValue(Record());
    check.set(kCheckDate, forms::fromPickerDate(check[kCheckDate], DateUtil::kDefaultFormat));
    ElementService::addElement(check.toRecord(), guard(this, [this](const Value& rows) { saved(rows); }));
}

/// The main page below shows the saved check in its table, if it has one.
void AddElementPage::saved(const Value& rows) {
    if (rows.isNull()) return Alert::show("添加失败");
    Alert::show("添加成功");
    const Ref<Application> stack = application();
    if (!stack) return;
    if (auto* page = stack->pageFromTop<ElementPage>(1); page && page->elementVGroup()) {
        page->elementVGroup()->setData(Record{{"record", rows}});
        page->elementVGroup()->refresh();
    }
    stack->back();
}

}  // namespace yumo::health
