#include "app/course/task_entry.h"

#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"
#include "framework/reflect/reflect.h"
#include "framework/system/application.h"

namespace yumo::course {

void openTaskPage(UIComponent& opener, const Value& task) {
    UIComponent* page = Reflect::reflect(ComponentSource(kTaskPage));
    Ref<Application> stack = opener.application();
    if (!page || !stack) return;
    page->setData(task);
    stack->addPage(*page);
}

void clickTask(UIComponent& card) {
    const Value task = card.data();
    if (task["parent"].isNull()) {
        if (UIComponent* list = card.getParent()) task.set("parent", Value(*list));
    }
    openTaskPage(card, task);
}

}  // namespace yumo::course
