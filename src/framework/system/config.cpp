/*
 * Looks up and changes configuration entries on the server through the class's dao. Lookups go by
 * the name column, writes go through one helper that packs their fields, and both hand the
 * callback on to the dao. The accessors read the stored columns of an entry, and the class
 * description offers them by name.
 */
#include "framework/system/config.h"

#include "framework/db/strict_value.h"
#include "framework/reflect/describe.h"
#include "framework/tools/object_util.h"

namespace kelo {
namespace {

/// The server's writers take one argument: the array of the fields.
void write(const QString& methodName, const Array& fields, const Function& complete) {
    // The fields are wrapped once more, so that they arrive as a single argument: updating "a" to
    // 1 sends [["a", 1]], not ["a", 1].
    Config::dao().sendToDaoAble(0, methodName, {Value(fields)}, complete);
}

}  // namespace

const ClassInfo& Config::staticClass() {
    // Built on the first call and kept for the rest of the run.
    static const ClassInfo info = Describe<Config, DaoAble>("kelo.framework.system.Config")
                                      .property("name", &Config::name)
                                      .property("value", &Config::value)
                                      .property("valueString", &Config::valueString)
                                      .property("notes", &Config::notes)
                                      .staticFunction("dao", &Config::dao);
    return info;
}

CacheAllDao& Config::dao() {
    return CacheAllDao::of<Config>();
}

void Config::getConfigByName(const QString& name, const Function& complete) {
    dao().getUnique_Array("name", {name}, complete);
}

void Config::addConfig(const QString& name, const Value& value, const QString& notes,
                       const Function& complete) {
    // The fields travel without their names, so their order is part of the call: name, value,
    // notes.
    write("addConfigForFlash", {name, value, notes}, complete);
}

void Config::updateConfig(const QString& name, const Value& value, const Function& complete) {
    write("updateConfigForFlash", {name, value}, complete);
}

void Config::addOrUpdateConfig(const QString& name, const Value& value, const Function& complete) {
    write("addOrUpdateConfigForFlash", {name, value}, complete);
}

std::optional<QString> Config::name() const {
    return textOrNull(_getProperty("name"));
}

// Not through `getProperty`, which would come back here for a column that is not stored.
Value Config::value() const {
    // The copy keeps a caller that changes a nested array or object from changing the stored
    // entry.
    return ObjectUtil::deepCopy(_getProperty("value"));
}

QString Config::valueString() const {
    const Value stored = _getProperty("value");
    // Null is answered before the value is described. For anything else only the "value" part of
    // the description is used, and the type is dropped.
    return stored.isNull() ? "" : ObjectUtil::getTypeAndValueString(stored)["value"].toString();
}

std::optional<QString> Config::notes() const {
    return textOrNull(_getProperty("notes"));
}

}  // namespace kelo
