#include "platform/amf3/amf3.h"
#include "server/model/limits.h"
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
    requireLength(name, kLongestName, "配置名称过长！");
    const int holder = configId(db, name);
    require(holder == 0 || holder == id, "配置已存在");
    return name;
}

/// The columns of an entry's checked `name`, `value` and `notes`.
Record checkedFields(const Record& entry) {
    if (entry.has("value")) {
        require(platform::amf3::encode(entry["value"]).size() <= kLargestConfigValue, "配置的值过大！");
    }
    if (entry.has("notes")) requireLength(checked<QString>(entry["notes"]), kLongestNote, "备注过长！");
    return configFields(entry);
}

/// `fields` are the name, the value and the notes.
bool addConfigForFlash(Call& call, const Array& fields) {
    const Record columns = checkedFields({{"name", freeName(call.db, fields[0])},
                                          {"value", fields[1]},
                                          {"notes", checked<QString>(fields[2])}});
    require(!isFull(call.db, "configs", {}, kMostConfigs), "配置数量已达上限！");
    countAdd(call);
    call.db.insert("configs", columns);
    return true;
}

/// `fields` are the name and the value. Answers whether there is such an entry.
bool updateConfigForFlash(Call& call, const Array& fields) {
    const int id = configId(call.db, checked<QString>(fields[0]));
    return call.db.update("configs", id, checkedFields({{"value", fields[1]}}));
}

bool addOrUpdateConfigForFlash(Call& call, const Array& fields) {
    return updateConfigForFlash(call, fields) || addConfigForFlash(call, fields);
}

/// Changes the entry that the call addresses, and answers whether there is one.
bool update(Call& call, const Record& changes) {
    if (changes.has("name")) changes.set("name", freeName(call.db, changes["name"], call.kuid));
    const Record fields = checkedFields(changes);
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
