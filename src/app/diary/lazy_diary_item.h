#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}

namespace yumo::diary {

/// The panel of one question of the quick diary: a title bar with a back arrow, and one chip per label.
class LazyDiaryItem : public UIComponent {
public:
    LazyDiaryItem();

    /// The labels offered (`data`) and the one chosen.
    void setValue(const Value& value) override { value_ = value.toString(); }
    Value getValue() const override { return value_; }
    /// Called with the tapped chip, after it became the value.
    void setSelectComplete(std::function<void(Label&)> handler) { selectComplete_ = std::move(handler); }
    void setBack(std::function<void()> handler) { back_ = std::move(handler); }

    void refresh() override;

private:
    QString value_;
    std::function<void(Label&)> selectComplete_;
    std::function<void()> back_;
};

}  // namespace yumo::diary
