#pragma once

#include <functional>

#include "app/app_types.h"
#include "framework/component/ui_component.h"

namespace yumo::task::record {

/// One of the four traits that an execution records.
struct Trait {
    const char* key;
    const char* dictionary;
    const char* folder;
    const char* before;
    const char* title;
    const char* subtitle;
};

/// In the order of the card's sentence.
std::span<const Trait> traits();
/// "images/task/mood/3.png".
QString traitPicture(const Trait& trait, int id);
/// A text cut to the width with "…" at its end, never inside a character.
QString elide(const QString& text, const std::function<double(const QString&)>& widthOf, double width);

/// The card of one execution: its number, result, date and score, the four traits as a sentence of
/// pictures, and arrows to the execution before and after.
class BehaviorItem : public UIComponent {
public:
    BehaviorItem();

    Value diary;
    int index = 0;
    /// Given "pre" or "next".
    std::function<void(const QString&)> moreClick;
    std::function<void(const Trait&)> iconClick;

    void refresh() override;

private:
    void addHeading();
    void addResult(double left);
    void addSentence();
    void addArrows();
};

}  // namespace yumo::task::record
