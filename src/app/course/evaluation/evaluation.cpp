/*
 * Stacks the class's facts and an EvaluationMiddle form in one scrolling column and hands the
 * form's values to CourseService::saveEvaluation(). The column is built on the first refresh() and
 * kept, so data() and the editable flag have to be set before that. submit() validates first, and
 * a reply that reads as true leaves the page.
 */
#include "app/course/evaluation/evaluation.h"

#include "app/course/course_service.h"
#include "app/course/detail/detail.h"
#include "app/course/evaluation/evaluation_middle.h"
#include "framework/component/page_top.h"
#include "framework/reflect/describe.h"
#include "framework/system/alert.h"
#include "framework/system/application.h"

namespace yumo::course::evaluation {

const ClassInfo& Evaluation::staticClass() {
    static const ClassInfo info = Describe<Evaluation, Page>("kelo.yumo.course.evaluation.Evaluation");
    return info;
}

Evaluation::Evaluation(const QString& rightText) : rightText_(rightText) {
    setTitle("点评老师");
    auto& top = create<PageTop>();
    top.setRightText(rightText_);
    top.setClickRight([this] { submit(); });
    setPageTop(top);
}

void Evaluation::refresh() {
    if (!pageMiddleUI()) {
        auto& middle = create<VGroup>();
        middle.setVerticalScrollEnabled(true);
        setPageMiddle(middle);
        // Comes before the widths below are read, so that middle has taken part in the page's
        // refresh by then.
        Page::refresh();
        auto& facts = create<detail::Detail>();
        facts.setArgs({prop::width = middle.width(), prop::data = data()});
        middle.attach(facts);
        form_ = create<EvaluationMiddle>();
        form_->setWidth(middle.width());
        // Precedes attach(), because the form reads the flag once, while it builds its rows.
        form_->setEditable(editable_);
        middle.attach(*form_);
        form_->setValue(data());
        return;
    }
    Page::refresh();
}

void Evaluation::submit() {
    if (rightText_.isEmpty() || !form_ || !form_->validate()) return;
    const Value values = form_->getValue(Record());
    // The placeholder is held as the field's real value, so it is not empty text and has to be
    // told apart here.
    if (values["content"].toString() == EvaluationMiddle::kPlaceholder) {
        Alert::show(QString(EvaluationMiddle::kPlaceholder) + "!");
        return;
    }
    CourseService::saveEvaluation(
        data()["diary_id"], data()["teacher_id"], values["starLevel"], values["content"],
        data()["organization_id"],
        {values["environment_starLevel"], values["safety_starLevel"], values["health_starLevel"],
         values["service_starLevel"], values["serviceAttraction_starLevel"]},
        guard(this, [this](const Value& stored) {
            // On failure the page stays open with the form as it was filled in.
            if (!stored.toBool()) {
                Alert::show("提交失败！");
                return;
            }
            Alert::show("提交成功！");
            if (Ref<Application> stack = application()) stack->back();
        }));
}

}  // namespace yumo::course::evaluation
