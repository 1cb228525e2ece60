#pragma once

#include "app/app_types.h"
#include "framework/component/form.h"
#include "framework/component/text_area.h"

namespace kelo {
class FormItem;
}

namespace yumo::course::evaluation {

/// The evaluation form: the teacher's stars and a text, then the organisation's five ratings. Read-only
/// unless `editable`.
class EvaluationMiddle : public Form {
    KELO_CLASS

public:
    static constexpr const char* kPlaceholder = "对老师说点什么吧";

    EvaluationMiddle();

    bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }

    void refresh() override;
    /// Colours the tapped star of a row and those before it, and clears the rest.
    static void selectStar(UIComponent& star);
    TextArea* content() const { return content_.get(); }

private:
    void addHeading(const QString& text);
    FormItem& addRating(const std::optional<QString>& caption, const QString& key, const QString& subject);
    void addContent();
    /// The placeholder gives way to what is typed, and comes back while nothing is.
    void contentFocusIn();
    void contentFocusOut();

    bool editable_ = true;
    Ref<TextArea> content_;
};

}  // namespace yumo::course::evaluation
