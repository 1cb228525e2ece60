/*
 * Creates pages from class paths through reflection and puts them on the application's page stack.
 * `make` yields null when no object arrives or the object is not a `UIComponent`.
 */
#include "app/open_page.h"

#include "framework/reflect/reflect.h"
#include "framework/system/application.h"

namespace yumo::pages {

Ref<UIComponent> make(const QString& classPath) {
    Ref<UIComponent> made;
    Reflect::newInstance(classPath, [&made](platform::Object* object) {
        if (auto* component = dynamic_cast<UIComponent*>(object)) made = component;
    });
    return made;
}

bool push(UIComponent& from, const QString& classPath, const std::function<void(UIComponent&)>& setUp) {
    const Ref<UIComponent> page = make(classPath);
    const Ref<Application> stack = from.application();
    // Without a page or a stack, `setUp` does not run.
    if (!page || !stack) return false;
    if (setUp) setUp(*page);
    stack->addPage(*page);
    return true;
}

}  // namespace yumo::pages
