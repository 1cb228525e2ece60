#pragma once

#include "app/app_types.h"
#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/component/ui_component.h"

namespace kelo {
class HGroup;
}  // namespace kelo

namespace yumo::memory {

/// The top bar of the memory tab: the baby's portrait and nickname, a scrolling row of filter captions,
/// and a strip under it with the baby's age and the date of the entry at the top of the timeline.
class Top : public UIComponent {
    KELO_CLASS

public:
    Top();

    QString leftImg;
    QString babyName;
    /// Both must be set before the bar is built.
    QString age;
    QString dateline;
    /// Runs for a tap on any filter caption, with the caption.
    Handler selectCondition;
    QString barImage;
    /// A right-hand control that this bar does not show.
    QString rightText;
    QString moreImage = "images/top/more.png";
    Handler clickRight;

    void refresh() override;
    bool sizeChange(double width, double height) override;
    void layout();
    void updateInfoLabel(const QString& ageStr, const QString& datelineStr);
    /// Shows the nickname again, after the baby was renamed.
    void updateBabyName(const QString& name);
    /// The portrait.
    Image* leftUI() const { return portrait_.get(); }
    void backUp();
    /// The captions in their order.
    std::vector<Label*> captions() const;

protected:
    void _drawSkin(const SkinColors& colors) override;

private:
    double barHeight() const;
    /// How far the content sits below the top of the bar, clear of the status bar.
    double contentTop() const;
    void addCaptions();

    Ref<Image> picture_;
    Ref<Image> portrait_;
    Ref<Label> name_;
    Ref<HGroup> captions_;
    Ref<UIComponent> dash_;
    Ref<Label> ageLabel_;
    Ref<Label> dateLabel_;
};

}  // namespace yumo::memory
