#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "framework/types.h"

/// Opens the body of a class that has a name table. The class defines `staticClass` beside its code, with
/// `Describe`. A class without a table of its own goes by that of its base.
#define KELO_CLASS                                        \
public:                                                   \
    static const ::kelo::ClassInfo& staticClass();        \
    const ::kelo::ClassInfo& classInfo() const override { \
        return staticClass();                             \
    }                                                     \
                                                          \
private:

namespace kelo {

class ClassInfo;

/// The side of an object that tells its class. `KELO_CLASS` implements it.
class Reflected {
public:
    virtual ~Reflected() = default;
    virtual const ClassInfo& classInfo() const = 0;
};

/// The name table of one class: its path, how to make one, and the members that can be reached by name.
class ClassInfo {
public:
    using Object = platform::Object;

    struct Property {
        std::function<Value(const Object&)> get;
        /// Empty for a read-only property.
        std::function<void(Object&, const Value&)> set;
        /// Both are empty for a property that has no unset state.
        std::function<bool(const Object&)> isUnset;
        std::function<void(Object&)> unset;
    };

    /// The full dotted path, such as "kelo.framework.component.Text".
    const QString& path() const { return path_; }
    const ClassInfo* base() const { return base_; }
    bool inherits(const ClassInfo& other) const;

    /// A new instance; null for a class that cannot be made without arguments.
    Object* create() const { return factory_ ? &factory_() : nullptr; }

    /// Of this class or a base; null when there is none.
    const Property* findProperty(const QString& name) const;
    /// The method of this class or a base, bound to the object; empty when there is none.
    Function bindMethod(const QString& name, Object& object) const;
    /// A static function or value of this very class; absent when there is none.
    Value staticMember(const QString& name) const { return statics_.value(name); }

private:
    template <class, class>
    friend class Describe;

    QString path_;
    const ClassInfo* base_ = nullptr;
    Object& (*factory_)() = nullptr;
    QHash<QString, Property> properties_;
    QHash<QString, std::function<Function(Object&)>> methods_;
    QHash<QString, Value> statics_;
};

}  // namespace kelo
