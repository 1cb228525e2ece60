#pragma once

#include "framework/component/ui_component.h"

namespace kelo {

class HGroup;
class Image;
class Label;

/// The title bar: a back button, the title, and a picture or text button on the right.
/// A title with commas becomes a row of segments, of which the first starts out chosen.
class PageTop : public UIComponent {
    KELO_CLASS

public:
    PageTop();

    /// Empty for a bar without a back button.
    const QString& backImage() const { return backImage_; }
    void setBackImage(const QString& path) { backImage_ = path; }
    /// In place of popping the page; it may take the bar.
    const Function& backClick() const { return backClick_; }
    void setBackClick(const Function& action) { backClick_ = action; }

    const QString& moreImage() const { return moreImage_; }
    void setMoreImage(const QString& path) { moreImage_ = path; }
    const QString& rightText() const { return rightText_; }
    void setRightText(const QString& text) { rightText_ = text; }
    /// Run by either button on the right.
    const Handler& clickRight() const { return clickRight_; }
    void setClickRight(const Handler& handler) { clickRight_ = handler; }

    /// Run with (bar, segment).
    const Handler& titleClick() const { return titleClick_; }
    void setTitleClick(const Handler& handler) { titleClick_ = handler; }
    /// Stored only: the bar is always a plain colour.
    const QString& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const QString& path) { backgroundImage_ = path; }

    /// Eight millimetres, and on iOS the status band above them.
    double barHeight() const { return barHeight_; }
    /// The parts; null where the bar has none. The background picture is for a bar that fills it.
    Image* bar() const;
    Image* back() const;
    Image* more() const;
    HGroup* titleUI() const;
    Label* rightTextUI() const;

    void refresh() override;
    bool sizeChange(double width, double height) override;
    virtual void layout();
    /// What the back button does.
    void backUp();

protected:
    void clickTheRight();

    /// Sized to the bar when it is there; this bar leaves it empty and is a plain colour.
    Ref<Image> bar_;

private:
    /// The bar's background picture, had it one.
    static QString getBarPath();
    Image& addPictureButton(const QString& path, const Handler& click);
    void addTextButton();
    void layoutTitle();
    void addSegments();
    void chooseSegment(Label& segment);

    QString backImage_ = "images/top/back.png";
    QString moreImage_, rightText_, backgroundImage_;
    Function backClick_;
    Handler clickRight_, titleClick_;
    double statusBand_;
    double barHeight_;
    Ref<Image> back_, more_;
    Ref<HGroup> titleUI_;
    Ref<Label> rightTextUI_;
};

}  // namespace kelo
