/*
 * Keeps one table from full class paths to class tables and makes objects from it. Lookups by path
 * go through `getClassByClassPath`, which expands a short form first, so callers may pass either
 * form. `newInstance` builds on that: it applies arguments, attaches the parent and reports a
 * failure as null through its callback.
 */
#include "framework/reflect/reflect.h"

#include <QDebug>

#include "framework/component/ui_component.h"
#include "framework/reflect/component_source.h"

namespace kelo {
namespace {

const QString kComponentPackage = "kelo.framework.component";
const QString kWorkflowPackage = "kelo.framework.component.workflow";
const QString kWorkflowShort = ".w";

// Built on first use, so `add` does not depend on the order in which source files are initialised.
QHash<QString, const ClassInfo*>& registry() {
    static QHash<QString, const ClassInfo*> classes;
    return classes;
}

platform::Object* instantiate(const QString& classPath, UIComponent* parent, const Record& args) {
    const ClassInfo* info = Reflect::getClassByClassPath(classPath);
    platform::Object* instance = info ? info->create() : nullptr;
    if (auto* component = dynamic_cast<UIComponent*>(instance)) {
        // The arguments are set before the component joins its parent. An object that is not a
        // component gets neither.
        component->setArgs(args);
        if (parent) parent->addChild(*component);
    }
    return instance;
}

}  // namespace

void Reflect::add(const ClassInfo& info) {
    // Only the address is kept, so the class table must outlive the registry. A second class with
    // the same path replaces the first.
    registry().insert(info.path(), &info);
}

QList<const ClassInfo*> Reflect::classes() {
    return registry().values();
}

bool Reflect::equals(const QString& first, const QString& second) {
    return !first.isEmpty() && !second.isEmpty() && unformatClassPath(first) == unformatClassPath(second);
}

QString Reflect::getUnformatClassPath(const Reflected& object) {
    return getUnformatClassPath(object.classInfo());
}

QString Reflect::unformatClassPath(QString classPath) {
    // Tested first, as the component package is a prefix of this one too.
    // "kelo.framework.component.workflow.X" becomes ".w.X".
    if (classPath.startsWith(kWorkflowPackage))
        return classPath.replace(0, kWorkflowPackage.size(), kWorkflowShort);
    if (!classPath.startsWith(kComponentPackage + '.')) return classPath;
    // A class of a sub-package keeps its leading point, which is what leads back to the full form.
    const QString rest = classPath.mid(kComponentPackage.size());
    // ".Text" has one point and becomes "Text"; ".slider.SliderThumb" has two and stays as it is.
    return rest.count('.') == 1 ? rest.mid(1) : rest;
}

QString Reflect::formatClassPath(QString classPath) {
    if (!classPath.contains('.')) return kComponentPackage + '.' + classPath;
    if (classPath.startsWith(kWorkflowShort + '.'))
        return classPath.replace(0, kWorkflowShort.size(), kWorkflowPackage);
    // ".slider.SliderThumb" gets the package put before it; a path with points but none in front
    // counts as full already.
    return classPath.startsWith('.') ? kComponentPackage + classPath : classPath;
}

const ClassInfo* Reflect::getClassByClassPath(const QString& classPath) {
    const ClassInfo* info = registry().value(formatClassPath(classPath));
    if (!info) qDebug() << "No such class:" << classPath;
    return info;
}

Value Reflect::getStaticMember(const QString& path) {
    // Splits at the last point: "Text.member" looks up class "Text" and then its static "member".
    const ClassInfo* info = getClassByClassPath(path.section('.', 0, -2));
    return info ? info->staticMember(path.section('.', -1)) : Value();
}

void Reflect::newInstance(const Value& classPathOrKuid,
                          const std::function<void(platform::Object*)>& resultHander, UIComponent* parent,
                          bool /*designMode*/, const Record& args, bool /*needRefresh*/) {
    // Null and 0 mean that nothing is wanted, so they give null without a line in the log.
    if (classPathOrKuid.isNull() || classPathOrKuid.looselyEquals(0)) return resultHander(nullptr);

    const QString classPath = classPathOrKuid.toString();
    platform::Object* instance = nullptr;
    QString reason;
    try {
        instance = instantiate(classPath, parent, args);
    } catch (const Error& error) {
        reason = error.message();
    }
    if (!instance) qDebug().noquote() << "反射失败：" + classPath << reason;
    // Called outside the `try`, so an error thrown by the handler reaches the caller instead of
    // passing for a failed creation.
    resultHander(instance);
}

platform::Object* Reflect::reflect(const ComponentSource& source) {
    return source.resolve();
}

}  // namespace kelo
