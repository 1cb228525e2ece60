/*
 * Looks a name up in the class's own table and then along its bases, so an entry of a derived
 * class hides one of the same name further up.
 */
#include "framework/reflect/class_info.h"

namespace kelo {

bool ClassInfo::inherits(const ClassInfo& other) const {
    // Tables are compared by address, and a class counts as inheriting from itself.
    return this == &other || (base_ && base_->inherits(other));
}

const ClassInfo::Property* ClassInfo::findProperty(const QString& name) const {
    if (const auto found = properties_.constFind(name); found != properties_.cend()) return &*found;
    return base_ ? base_->findProperty(name) : nullptr;
}

Function ClassInfo::bindMethod(const QString& name, Object& object) const {
    if (const auto found = methods_.constFind(name); found != methods_.cend()) return (*found)(object);
    return base_ ? base_->bindMethod(name, object) : Function();
}

}  // namespace kelo
