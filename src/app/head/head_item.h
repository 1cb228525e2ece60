#pragma once

#include "app/app_types.h"
#include "framework/component/image.h"
#include "framework/component/ui_component.h"

namespace kelo {
class Label;
}  // namespace kelo

namespace yumo::head {

/// The card of one public diary, its `data`: the first picture, the text, the kind and the counts.
class HeadItem : public UIComponent {
public:
    HeadItem();

    void refresh() override;
    void layout();
    /// Writes the count into the record, and shows it when it is one of the two counters.
    void refreshCommentAndPraiseNum(const QString& field, int num);
    /// The card's picture, which opens the photo viewer.
    Image* picture() const { return picture_.get(); }

private:
    Ref<Image> picture_;
    Ref<class Label> text_;
    Ref<Label> kind_;
    Ref<Label> comments_;
    Ref<Label> praises_;
};

/// What a card shows of a text: all of it, or its first 30 characters when it is long and tall.
QString cardText(const QString& content, bool isTall);

}  // namespace yumo::head
