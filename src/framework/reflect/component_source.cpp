/*
 * Converts component sources from and to loosely typed values and makes the object on demand,
 * where an instance wins over a class and a class over a path.
 */
#include "framework/reflect/component_source.h"

#include "framework/component/ui_component.h"
#include "framework/reflect/reflect.h"

namespace kelo {

ComponentSource::ComponentSource(UIComponent& instance) : instance_(instance) {}

// The path is stored as well because `toValue` writes a class out as its path.
ComponentSource::ComponentSource(const ClassInfo& info) : class_(&info), classPath_(info.path()) {}

ComponentSource ComponentSource::fromValue(const Value& value) {
    if (auto* instance = value.as<UIComponent>()) return *instance;
    return value.isText() ? value.toString() : QString();
}

Value ComponentSource::toValue() const {
    if (instance_) return *instance_;
    return classPath_.isEmpty() ? Value(nullptr) : classPath_;
}

platform::Object* ComponentSource::resolve() const {
    // An empty source ends here with null, before a lookup could log it as a missing class.
    if (instance_ || !*this) return instance_.get();
    const ClassInfo* info = class_ ? class_ : Reflect::getClassByClassPath(classPath_);
    return info ? info->create() : nullptr;
}

}  // namespace kelo
