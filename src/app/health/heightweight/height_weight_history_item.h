#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::health {

/// One row of the height and weight history: its `data` is an array of cell texts, which share the width.
class HeightWeightHistoryItem : public UIComponent {
public:
    HeightWeightHistoryItem();

    void refresh() override;

    bool bottomLine() const { return bottomLine_; }
    void setBottomLine(bool on) { bottomLine_ = on; }
    Color fontColor() const { return fontColor_; }
    void setFontColor(Color color) { fontColor_ = color; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    double left() const { return left_; }
    void setLeft(double margin) { left_ = margin; }
    double right() const { return right_; }
    void setRight(double margin) { right_ = margin; }

private:
    bool bottomLine_ = true;
    Color fontColor_;
    int fontSize_;
    double left_, right_;
};

}  // namespace yumo::health
