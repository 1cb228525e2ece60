/*
 * Lays out a label, a second label and a picture from left to right, each of them optional.
 * `refresh` creates the children that are set and still lacking, then calls `layout`, which also
 * runs after a change of size. The second label and the picture take the width they need, and the
 * first label gets what is left, losing characters from its end if its text does not fit.
 */
#include "framework/component/double_label.h"

#include <QTextBoundaryFinder>

#include "framework/component/image.h"
#include "framework/component/label.h"
#include "framework/reflect/describe.h"

namespace kelo {
namespace {

/// A surrogate pair or an emoji sequence goes as a whole.
QString withoutLastCharacter(const QString& text) {
    // Empty text stays empty.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.toEnd();
    return text.left(characters.toPreviousBoundary());
}

/// Takes one character off, and then more while the text is too wide and has more than one left.
void cutToFit(Label& label, double room) {
    // In a text that was cut before, the last character is the "…", so a further cut replaces it
    // and does not add a second one. "Hello" is tried as "Hell…", "Hel…", "He…" and at last "H…",
    // which stays even if it is still too wide.
    QString kept = withoutLastCharacter(label.getText());
    do {
        label.setValue(kept + "…");
        kept = withoutLastCharacter(kept);
    } while (label.textWidth() > room && !kept.isEmpty());
}

}  // namespace

const ClassInfo& DoubleLabel::staticClass() {
    using C = DoubleLabel;
    static const ClassInfo info = Describe<C, UIComponent>("kelo.framework.component.DoubleLabel")
                                      .field("lab1", &C::lab1)
                                      .field("lab2", &C::lab2)
                                      .field("lab1Width", &C::lab1Width)
                                      .field("imgPath", &C::imgPath)
                                      .field("imgArgs", &C::imgArgs)
                                      .field("labArgs1", &C::labArgs1)
                                      .field("labArgs2", &C::labArgs2)
                                      .method("layout", &C::layout);
    return info;
}

void DoubleLabel::refresh() {
    UIComponent::refresh();
    // An existing child is kept, so a repeated `refresh` does not add it twice.
    if (!first_ && lab1) first_ = addLabel(*lab1, labArgs1);
    if (!second_ && lab2) second_ = addLabel(*lab2, labArgs2);
    if (!picture_ && !imgPath.isNull()) addPicture();
    layout();
}

bool DoubleLabel::sizeChange(double width, double height) {
    if (!UIComponent::sizeChange(width, height)) return false;
    layout();
    return true;
}

void DoubleLabel::layout() {
    // The second label is measured before the first is fitted, because its width is part of what
    // is reserved. In a row of 300, with a label of 80 and a picture of 20, the first label has
    // 200.
    if (second_) second_->sizeChange(second_->textWidth(), height());
    const double reserved = (second_ ? second_->width() : 0) + (picture_ ? picture_->width() : 0);

    double x = 0;
    if (first_) {
        first_->sizeChange(fitFirstLabel(width() - reserved), height());
        first_->setX(x);
        x = first_->rightEdge();
    }
    if (second_) {
        second_->setX(x);
        x = second_->rightEdge();
    }
    if (picture_) picture_->moveTo(x, (height() - picture_->height()) / 2);
}

/// Cuts the text where it must, and answers the label's width.
double DoubleLabel::fitFirstLabel(double room) {
    // A fixed width wins over the room that is left, and the text is then not cut here.
    if (lab1Width > 0) return lab1Width;
    if (first_->textWidth() < room) return first_->textWidth();
    cutToFit(*first_, room);
    return room;
}

Label& DoubleLabel::addLabel(const QString& text, const Args& args) {
    auto& label = build<Label>(args);
    label.setValueWithOutChange(text);
    return label;
}

void DoubleLabel::addPicture() {
    picture_ = create<Image>();
    picture_->setArgs(imgArgs);
    picture_->setValue(imgPath);
    attach(*picture_);
}

}  // namespace kelo
