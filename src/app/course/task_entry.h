#pragma once

#include "app/app_types.h"

namespace kelo {
class UIComponent;
}

// Where the course screens hand a task over to the task page and its execution flow.
namespace yumo::course {

/// Pushes the task page for `task` onto the stack that holds `opener`.
void openTaskPage(UIComponent& opener, const Value& task);
/// A tap on a task card: the card's list becomes the record's `parent`, the list that the execution flow
/// redraws afterwards, unless the record has one; then the task page opens.
void clickTask(UIComponent& card);

}  // namespace yumo::course
