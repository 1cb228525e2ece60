#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::memory {

/// The choices of one filter (its `data`, a list of texts), under the caption that opened it, with a pointer
/// at `startX`. A tap on a choice takes it and closes the pop-up layer, which tears the panel down.
class Query : public UIComponent {
public:
    Query();

    const QString& condition() const { return condition_; }
    void setValue(const Value& value) override { condition_ = value.toString(); }
    Value getValue() const override { return condition_; }
    double startX() const { return startX_; }
    void setStartX(double x) { startX_ = x; }

    void refresh() override;

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    QString condition_;
    double startX_ = 0;
};

}  // namespace yumo::memory
