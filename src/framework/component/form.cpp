/*
 * Stretches the rows of a column to its width before the base class places them. If a row changed
 * its size, the whole layout is run again instead.
 */
#include "framework/component/form.h"

#include <QScopedValueRollback>

#include "framework/component/form_item.h"
#include "framework/reflect/describe.h"

namespace kelo {
namespace {

constexpr double kVerticalInset = 70;

}  // namespace

const ClassInfo& Form::staticClass() {
    static const ClassInfo info = Describe<Form, VGroup>("kelo.framework.component.Form");
    return info;
}

Form::Form() {
    setTop(scaled(kVerticalInset));
    setBottom(scaled(kVerticalInset));
}

void Form::placeChildren(int first, int last) {
    if (invalidate()) return;
    if (stretchRows(first, last)) return layout();
    VGroup::placeChildren(first, last);
}

/// The rows that the form stretches itself get one layout together, not one each.
void Form::childResized() {
    // By the time `placeChildren` calls `layout`, `stretchRows` has returned and the flag is back
    // to its old value.
    if (!stretching_) layout();
}

bool Form::stretchRows(int first, int last) {
    const QScopedValueRollback stretching(stretching_, true);
    bool changed = false;
    for (int index = first; index <= last && index < numChildren(); ++index) {
        auto* row = dynamic_cast<FormItem*>(&getChildAt(index));
        // There is no early exit, since each row in the range needs its width even after one has
        // changed.
        if (row && row->sizeChange(displayAreaWidth(), row->height())) changed = true;
    }
    return changed;
}

}  // namespace kelo
