#include "server/model/server_tables.h"
#include "server/services/services.h"

namespace standin {
namespace {

Value getPropertiesByClassPathForFlash(Call& call, const QString& classPath) {
    if (classPath == kInfoClass) return infoColumns();
    return call.db.value("SELECT properties FROM table_infos WHERE daoAbleClassPath = ?", {classPath});
}

/// `key` holds the value of the index's one column: in an array, or in a record under its name.
Value getUniqueForFlash(Call& call, const QString& classPath, const QString& indexName, const Value& key) {
    const auto wanted = checked<QString>(key.isRecord() ? key[indexName] : checked<Array>(key)[0]);
    if (classPath == kInfoClass && indexName == "daoAbleClassPath") return infoRow(call.db, wanted);
    require(classPath == kConfigClass && indexName == "name", "索引不存在");
    return configRow(call.db, wanted);
}

/// Refuses a name that is empty, or that another entry than `id` has.
QString freeName(Database& db, const Value& given, int id = 0) {
    auto name = checked<QString>(given);
    require(!name.isEmpty());
    const int holder = configId(db, name);
    require(holder == 0 || holder == id, "配置已存在");
    return name;
}

/// `fields` are the name, the value and the notes.
bool addConfigForFlash(Call& call, const Array& fields) {
    call.db.insert("configs", configFields({{"name", freeName(call.db, fields[0])},
                                            {"value", fields[1]},
                                            {"notes", checked<QString>(fields[2])}}));
    return true;
}

/// `fields` are the name and the value. Answers whether there is such an entry.
bool updateConfigForFlash(Call& call, const Array& fields) {
    const int id = configId(call.db, checked<QString>(fields[0]));
    return call.db.update("configs", id, configFields({{"value", fields[1]}}));
}

bool addOrUpdateConfigForFlash(Call& call, const Array& fields) {
    return updateConfigForFlash(call, fields) || addConfigForFlash(call, fields);
}

/// Changes the entry that the call addresses, and answers whether there is one.
bool update(Call& call, const Record& changes) {
    if (changes.has("name")) changes.set("name", freeName(call.db, changes["name"], call.kuid));
    const Record fields = configFields(changes);
    require(!fields.isEmpty());
    return call.db.update("configs", call.kuid, fields);
}

}  // namespace

void addTableService(Dispatcher& dispatcher) {
    dispatcher.addTables(kServerTables);
    dispatcher.addMethods(kInfoClass,
                          {{"getPropertiesByClassPathForFlash", getPropertiesByClassPathForFlash}});
    dispatcher.addMethods("kelo.framework.db.Dao", {{"getUniqueForFlash", getUniqueForFlash}});
    dispatcher.addMethods(kConfigClass, {{"addConfigForFlash", addConfigForFlash},
                                         {"updateConfigForFlash", updateConfigForFlash},
                                         {"addOrUpdateConfigForFlash", addOrUpdateConfigForFlash},
                                         {"update", update}});
}

}  // namespace standin
