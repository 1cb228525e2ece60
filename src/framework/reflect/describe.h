#pragma once

#include <concepts>
#include <type_traits>

#include "framework/reflect/class_info.h"

namespace kelo {

/// Writes the name table of class `T`, whose base class with a table is `Base`:
///
///     const ClassInfo& VGroup::staticClass() {
///         static const ClassInfo info =
///             Describe<VGroup, Container>("kelo.framework.component.VGroup")
///                 .property(prop::gap, &VGroup::gap, &VGroup::setGap, &VGroup::gap_)
///                 .method("layout", &VGroup::layout);
///         return info;
///     }
template <class T, class Base = void>
class Describe {
public:
    using Object = platform::Object;

    explicit Describe(const char* path) {
        info_.path_ = path;
        if constexpr (!std::is_void_v<Base>) info_.base_ = &Base::staticClass();
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
            info_.factory_ = []() -> Object& { return platform::create<T>(); };
        }
    }

    operator ClassInfo() { return std::move(info_); }

    /// A read-only property.
    template <class Getter>
    Describe& property(const char* name, Getter getter) {
        info_.properties_[name].get = [getter](const Object& object) {
            return platform::toValue((static_cast<const T&>(object).*getter)());
        };
        return *this;
    }

    template <class Getter, class Owner, class Parameter>
    Describe& property(const char* name, Getter getter, void (Owner::*setter)(Parameter)) {
        info_.properties_[name].set = [setter](Object& object, const Value& value) {
            (static_cast<T&>(object).*setter)(platform::fromValue<std::remove_cvref_t<Parameter>>(value));
        };
        return property(name, getter);
    }

    /// A property whose getter answers a default while `field` is unset: an empty optional, text or handler.
    template <class Getter, class Setter, class Owner, class Field>
    requires std::is_base_of_v<Owner, T> Describe& property(const char* name, Getter getter, Setter setter,
                                                            Field Owner::*field) {
        ClassInfo::Property& entry = info_.properties_[name];
        entry.isUnset = [field](const Object& object) {
            return platform::toValue(static_cast<const T&>(object).*field).isBlank();
        };
        entry.unset = [field](Object& object) { static_cast<T&>(object).*field = Field(); };
        return property(name, getter, setter);
    }

    /// The same for a field of a block that the class makes only when one of its fields is set: `Block::of`
    /// answers the object's block, or an unset one, and `Block::find` answers it or null.
    template <class Getter, class Setter, class Block, class Field>
    requires(!std::is_base_of_v<Block, T>) Describe& property(const char* name, Getter getter, Setter setter,
                                                              Field Block::*field) {
        ClassInfo::Property& entry = info_.properties_[name];
        entry.isUnset = [field](const Object& object) {
            return platform::toValue(Block::of(static_cast<const T&>(object)).*field).isBlank();
        };
        entry.unset = [field](Object& object) {
            if (Block* block = Block::find(static_cast<T&>(object))) block->*field = Field();
        };
        return property(name, getter, setter);
    }

    /// A public data member.
    template <class Field>
    Describe& field(const char* name, Field T::*member) {
        ClassInfo::Property& entry = info_.properties_[name];
        entry.get = [member](const Object& object) {
            return platform::toValue(static_cast<const T&>(object).*member);
        };
        entry.set = [member](Object& object, const Value& value) {
            static_cast<T&>(object).*member = platform::fromValue<Field>(value);
        };
        return *this;
    }

    /// For a property, already listed, that has no field to empty: `setDefault` sets it to `value`.
    Describe& resetsTo(const char* name, const Value& value) {
        ClassInfo::Property& entry = info_.properties_[name];
        entry.unset = [set = entry.set, value](Object& object) { set(object, value); };
        return *this;
    }

    template <class Result, class Owner, class... Parameters>
    Describe& method(const char* name, Result (Owner::*member)(Parameters...)) {
        info_.methods_[name] = [member](Object& object) -> Function {
            return [member, self = &static_cast<T&>(object)](Parameters... arguments) {
                return (self->*member)(std::forward<Parameters>(arguments)...);
            };
        };
        return *this;
    }

    Describe& staticFunction(const char* name, const Function& function) {
        return staticValue(name, function);
    }

    Describe& staticValue(const char* name, const Value& value) {
        info_.statics_[name] = value;
        return *this;
    }

private:
    ClassInfo info_;
};

}  // namespace kelo
