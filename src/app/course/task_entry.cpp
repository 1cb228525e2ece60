/*
 * Opens the task page for a tapped card, after noting the card's list in its record.
 */
#include "app/course/task_entry.h"

#include "app/open_page.h"
#include "framework/component/ui_component.h"

namespace yumo::course {

void openTaskPage(UIComponent& opener, const Value& task) {
    pages::push(opener, pages::taskDetail, [&task](UIComponent& page) { page.setData(task); });
}

void clickTask(UIComponent& card) {
    const Value task = card.data();
    if (!task.has("parent")) {
        // A card outside any list leaves the record without a `parent`, and the page opens all the
        // same.
        if (UIComponent* list = card.getParent()) task.set("parent", Value(*list));
    }
    openTaskPage(card, task);
}

}  // namespace yumo::course
