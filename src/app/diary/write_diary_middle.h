#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace kelo {
class CheckBox;
class MediaTable;
class TextArea;
}  // namespace kelo

namespace yumo::diary {

/// The body of the page "写日记": a quick diary whose sentence grows from seven tapped answers, or free
/// text; photos; the flag "公开"; and the switch between the two modes.
class WriteDiaryMiddle : public UIComponent {
public:
    static constexpr const char* defaultText = "说点什么吧";

    /// One question of the quick diary.
    struct Question {
        const char* valueField;
        const char* dictionary;
        const char* title;
        /// What comes before the answer in the sentence.
        const char* before;
        const char* after = "";
    };
    static const std::vector<Question>& questions();

    WriteDiaryMiddle();

    bool isLazyDiary() const { return isLazyDiary_; }
    /// {content, files, isPublic} and, in quick mode, the ids of the answers (0 for none).
    Value getValue() const override;
    /// The chosen label of each answer key.
    const Record& answers() const { return answers_; }
    int currentIndex() const { return currentIndex_; }
    void setLayoutComplete(std::function<void()> hook) { layoutComplete_ = std::move(hook); }

    void refresh() override;
    void destory() override;
    void layout();
    /// Switches between quick and free text.
    void clickDiary();
    /// Opens the panel of the current question.
    void openQuestion();

private:
    void addQuickRow();
    void useQuickLook();
    void useFreeLook();
    void fillPanel(class LazyDiaryItem& panel);
    void answer(class LazyDiaryItem& panel, const QString& label);
    QString sentence() const;

    bool isLazyDiary_ = true;
    Record answers_;
    int currentIndex_ = 0;
    std::function<void()> layoutComplete_;
    Ref<UIComponent> quickRow_;
    Ref<TextArea> text_;
    Ref<MediaTable> photos_;
    Ref<CheckBox> isPublic_;
    Ref<UIComponent> modeSwitch_;
};

}  // namespace yumo::diary
