#include "server/model/server_tables.h"

namespace standin {
namespace {

Record column(const char* name, const char* caption, const char* type) {
    return {{"name", name}, {"chineseName", caption}, {"type", type}};
}

Value valuesInOrder(const Value& row, const List& columns) {
    if (row.isNull()) return nullptr;
    Array values;
    for (const Value& column : columns) values.append(row[column["name"].toString()]);
    values.append(row["id"]);
    return values;
}

}  // namespace

List infoColumns() {
    return List(Array{column("name", "名称", "字符串"), column("daoAbleClassPath", "类路径", "字符串"),
                      column("indexs", "索引", "列表"), column("properties", "字段", "列表"),
                      column("enabled", "启用", "布尔型"), column("editable", "可编辑", "布尔型"),
                      column("loggerEnabled", "记录日志", "布尔型")});
}

List configColumns() {
    return List(Array{column("name", "名称", "字符串"), column("value", "值", "对象"),
                      column("notes", "备注", "长字符串")});
}

Value infoRow(Database& db, const QString& classPath) {
    return valuesInOrder(db.row("SELECT * FROM table_infos WHERE daoAbleClassPath = ?", {classPath}),
                         infoColumns());
}

Value configRow(Database& db, const QString& name) {
    const Value row = db.find("configs", configId(db, name));
    row.set("value", row["boxed_value"][0]);
    return valuesInOrder(row, configColumns());
}

int configId(Database& db, const QString& name) {
    return db.value("SELECT id FROM configs WHERE name = ?", {name}).toInt();
}

Record configFields(const Record& entry) {
    Record fields = pick(entry, {"name", "notes"});
    if (entry.has("value")) fields.set("boxed_value", Array{entry["value"]});
    return fields;
}

}  // namespace standin
