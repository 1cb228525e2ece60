#pragma once

#include <QString>

#include "framework/types.h"

namespace kelo {

class ClassInfo;
class UIComponent;

/// Names a component that is wanted later, such as a part of a page: an instance, a class or a class path.
class ComponentSource {
public:
    ComponentSource() = default;
    ComponentSource(std::nullptr_t) {}
    ComponentSource(UIComponent& instance);
    ComponentSource(const ClassInfo& info);
    ComponentSource(QString classPath) : classPath_(std::move(classPath)) {}
    ComponentSource(const char* classPath) : classPath_(classPath) {}

    static ComponentSource fromValue(const Value& value);
    Value toValue() const;

    explicit operator bool() const { return instance_ || class_ || !classPath_.isEmpty(); }

private:
    friend class Reflect;

    platform::Object* resolve() const;

    Ref<UIComponent> instance_;
    const ClassInfo* class_ = nullptr;
    QString classPath_;
};

}  // namespace kelo
