#pragma once

#include "app/app_types.h"
#include "app/course/evaluation/evaluation_middle.h"
#include "framework/component/page.h"

namespace yumo::course::evaluation {

/// The page "点评老师": the class's facts above the evaluation form, which "提交" sends once. Without a right
/// text it shows a stored evaluation, read-only.
class Evaluation : public Page {
    KELO_CLASS

public:
    explicit Evaluation(const QString& rightText = {});

    bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }

    void refresh() override;
    void submit();

    EvaluationMiddle* form() const { return form_.get(); }

private:
    QString rightText_;
    bool editable_ = true;
    Ref<EvaluationMiddle> form_;
};

}  // namespace yumo::course::evaluation
