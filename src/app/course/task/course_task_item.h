#pragma once

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::course::task {

/// The card of one homework: its picture, title and ability text, who set it, its state badge and progress.
/// `refresh` draws it anew from `data`.
class CourseTaskItem : public UIComponent {
    KELO_CLASS

public:
    CourseTaskItem();

    bool displayImage() const { return displayImage_; }
    void setDisplayImage(bool on) { displayImage_ = on; }

    double height() const override;

    void refresh() override;

    /// The badge of a homework's state; empty for a state without one.
    static QString badgeOf(const QString& state);
    /// Whether the card shows a picture: on, and `icon` a number above 0.
    bool showsPicture() const;
    /// The title and the ability text as the card shows them.
    QString titleText() const;
    QString abilityShown() const;
    /// "3/7", or empty when the card shows no progress.
    QString progressText() const;

private:
    double addPicture();
    void addFootLine(double x, double y);

    bool displayImage_ = true;
};

}  // namespace yumo::course::task
