/*
 * Builds the form's rows once, on the first refresh(), in either an editable or a read-only
 * variant. Rating rows and the text area carry a value field, the key under which the owner reads
 * and fills them through the form. The editable variant adds tap handlers to the stars and focus
 * handlers to the text, which swap the placeholder in and out as a real value. The variant is
 * fixed when the rows are made, so setEditable() has to come earlier.
 */
#include "app/course/evaluation/evaluation_middle.h"

#include "app/course/course_views.h"
#include "app/course/organization/organization_detail.h"
#include "app/course/stars.h"
#include "app/palette.h"
#include "app/tool.h"
#include "framework/component/form_item.h"
#include "framework/component/text_area.h"
#include "framework/reflect/describe.h"

namespace yumo::course::evaluation {
namespace {

// These sizes are in design units and go through scaled() before use.
constexpr double kInset = 20;
constexpr double kStarGap = 15;
constexpr double kRowHeight = 60;
/// Leaves the stars their own height of 30.
constexpr double kRowInset = 15;
constexpr double kCaptionWidth = 236;
constexpr double kContentHeight = 200;
constexpr double kHeadingHeight = 60;
/// The placeholder's light grey.
constexpr Color kPlaceholderColor = 0xCCCCCC;

}  // namespace

const ClassInfo& EvaluationMiddle::staticClass() {
    static const ClassInfo info =
        Describe<EvaluationMiddle, Form>("kelo.yumo.course.evaluation.EvaluationMiddle");
    return info;
}

EvaluationMiddle::EvaluationMiddle() {
    const double inset = scaled(kInset);
    setArgs({prop::left = inset, prop::right = inset, prop::top = inset, prop::bottom = inset,
             prop::gap = inset, prop::backgroundAlpha = 1});
}

void EvaluationMiddle::refresh() {
    Form::refresh();
    // content_ doubles as the mark that the rows exist; a second refresh must not append them
    // again.
    if (content_) return;
    addHeading("满意请给五颗星哦");
    // Without a caption the label gets no width, so the teacher's stars begin at the left edge;
    // the subject still names them in the prompt.
    addRating(std::nullopt, "starLevel", "老师");
    addContent();
    addHeading("机构口碑消费影响力指数");
    for (const organization::Aspect& aspect : organization::kAspects) {
        addRating(QString(aspect.caption), aspect.key, aspect.caption);
    }
    // Comes last, since the form's height depends on the rows attached above.
    toRealHealHeight();
}

void EvaluationMiddle::addHeading(const QString& text) {
    Tool::createLabel(text, displayAreaWidth(), scaled(kHeadingHeight), 0, 0,
                      {prop::fontSize = Theme::fontSize_big, prop::leftMargin = 0}, this);
}

FormItem& EvaluationMiddle::addRating(const std::optional<QString>& caption, const QString& key,
                                      const QString& subject) {
    Stars& stars = Tool::createStars(
        kUnchosenStarColor, kStarColor, scaled(kStarGap), 100, editable_, "请给出" + subject + "的星数！",
        editable_ ? Handler([](UIComponent& star) { selectStar(star); }) : Handler());
    auto& row = create<FormItem>();
    row.setArgs({prop::width = displayAreaWidth(), prop::height = scaled(kRowHeight), prop::needColon = false,
                 prop::top = scaled(kRowInset), prop::bottom = scaled(kRowInset), prop::bottomLine = false,
                 prop::fontColor = palette::secondaryText,
                 prop::labelWidth = caption ? scaled(kCaptionWidth) : 0,
                 prop::horizontalAlign = HAlign::Left});
    row.setLabel(caption);
    row.setValueField(key);
    row.setComponent(stars);
    return attach(row);
}

void EvaluationMiddle::addContent() {
    content_ = create<TextArea>();
    content_->setArgs({prop::width = displayAreaWidth(), prop::height = scaled(kContentHeight),
                       prop::valueField = "content", prop::required = true, prop::validateTip = kPlaceholder,
                       prop::borderColor = palette::outline});
    // An editable field starts with the placeholder and hence in its grey; a read-only one gets
    // neither placeholder nor focus handlers.
    content_->setFontColor(editable_ ? kPlaceholderColor : palette::disabled);
    attach(*content_);
    content_->setEditable(editable_);
    if (!editable_) return;
    content_->setValue(kPlaceholder);
    content_->setFocusIn([this] { contentFocusIn(); });
    content_->setFocusOut([this] { contentFocusOut(); });
}

void EvaluationMiddle::contentFocusIn() {
    // Text that the user typed stays untouched. Text equal to the placeholder counts as none.
    if (content_->getValue().toString() != kPlaceholder) return;
    content_->setFontColor(Theme::fontColor);
    content_->refresh();
    content_->setValue("");
}

// Reverses contentFocusIn() when the field is left empty, so the value is again the placeholder
// that Evaluation::submit() checks for.
void EvaluationMiddle::contentFocusOut() {
    if (!content_->getValue().toString().isEmpty()) return;
    content_->setFontColor(kPlaceholderColor);
    content_->refresh();
    content_->setValue(kPlaceholder);
}

void EvaluationMiddle::selectStar(UIComponent& star) {
    auto* row = dynamic_cast<Stars*>(star.getParent());
    if (!row) return;
    bool chosen = true;
    for (Star* each : row->childrenOf<Star>()) {
        each->setBackgroundColor(chosen ? row->selectColor() : row->backgroundColor());
        each->drawSkin();
        // Cleared after colouring, so the tapped star itself is still lit: a tap on the third of
        // five colours the first three and clears the last two. This relies on the children coming
        // in their order in the row.
        if (each == &star) chosen = false;
    }
}

}  // namespace yumo::course::evaluation
