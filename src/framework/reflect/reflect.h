#pragma once

#include <QString>
#include <functional>

#include "framework/reflect/class_info.h"

namespace kelo {

class ComponentSource;
class UIComponent;

/// Finds classes by their dotted path and makes instances of them.
///
/// Classes of the package "kelo.framework.component" also go by a short form: "Text", ".slider.SliderThumb".
class Reflect {
public:
    /// Makes a class known by its path. Each layer lists its classes in one function, as the linker would
    /// drop a class that registered itself from a static library.
    static void add(const ClassInfo& info);
    template <class T>
    static void add() {
        add(T::staticClass());
    }
    static QList<const ClassInfo*> classes();

    /// Whether two paths, in either form, name the same class. An empty path equals nothing.
    static bool equals(const QString& first, const QString& second);
    static QString getUnformatClassPath(const ClassInfo& info) { return unformatClassPath(info.path()); }
    static QString getUnformatClassPath(const Reflected& object);
    /// The short form of a path.
    static QString unformatClassPath(QString classPath);
    /// The full form of a path.
    static QString formatClassPath(QString classPath);
    /// Null, and a line in the log, when there is no such class.
    static const ClassInfo* getClassByClassPath(const QString& classPath);
    /// The static member that "class.path.member" names; absent when there is none.
    static Value getStaticMember(const QString& path);

    /// Hands a new instance, or null, to `resultHander` before returning. A component is given `args` and
    /// appended to `parent`. `designMode` and `needRefresh` have no effect.
    static void newInstance(const Value& classPathOrKuid,
                            const std::function<void(platform::Object*)>& resultHander,
                            UIComponent* parent = nullptr, bool designMode = false, const Record& args = {},
                            bool needRefresh = false);
    /// The instance itself, a new one of the class, which need not be a component, or null.
    static platform::Object* reflect(const ComponentSource& source);
    /// As `reflect`, where only a `T` fits: an object of another class gives null.
    template <class T>
    static T* reflect(const ComponentSource& source) {
        return dynamic_cast<T*>(reflect(source));
    }
};

}  // namespace kelo
