#include "framework/db/dao.h"

namespace kelo {

Dao::Reading Dao::readRecord() const {
    return [this](const Value& row) { return owned(getDaoAble(row)); };
}

Dao::Reading Dao::readRecordsOrNull() const {
    return [this](const Value& rows) { return rows.isNull() ? Value(nullptr) : flashDataToDaoAble(rows); };
}

void Dao::get(int kuid, const Function& resultHander) {
    sendToDao("getForFlash", {kuid}, resultHander, readRecord());
}

void Dao::gets(const std::optional<ArrayList>& kuids, const Function& resultHander, bool removeNull) {
    if (!kuids) {
        resultHander.call({ArrayList()});
        return;
    }
    sendToDao("getForFlash", {*kuids, removeNull}, resultHander,
              [this](const Value& rows) { return flashDataToDaoAble(rows, true); });
}

void Dao::getUnique_Array(const QString& indexName, const Array& values, const Function& resultHander) {
    getUnique(indexName, values, resultHander);
}

void Dao::getUnique_Map(const QString& indexName, const Record& map, const Function& resultHander) {
    getUnique(indexName, map, resultHander);
}

void Dao::getUnique(const QString& indexName, const Value& key, const Function& resultHander) {
    sendToDao("getUniqueForFlash", {indexName, key}, resultHander,
              [this](const Value& row) { return owned(adoptRow(row)); });
}

void Dao::getAll(const Function& resultHander) {
    sendToDao("getAllForFlash", {}, resultHander, readRecordsOrNull());
}

void Dao::queryFromIndex(const QString& indexName, const std::optional<ArrayList>& condition,
                         const QString& queryMethod, const Array& args, const Function& resultHander) {
    sendToDao("queryFromIndexForFlash", {indexName, platform::toValue(condition), queryMethod, args},
              resultHander, readRecordsOrNull());
}

void Dao::queryAll(const ArrayList& condition, const QString& queryMethod, const Array& args,
                   const Function& resultHander) {
    sendToDao("queryAllForFlash", {condition, queryMethod, args}, resultHander, readRecordsOrNull());
}

void Dao::fuzzySearch(const QString& text, const Function& resultHander, int /*timeOut*/,
                      std::optional<bool> /*compress*/, const QString& /*adress*/) {
    sendToDao("fuzzySearch", {text}, resultHander,
              [this](const Value& rows) { return flashDataToDaoAble(rows); });
}

void Dao::queryGroupBy(const QString& indexName, const QString& lastGroupByField, const Record& group,
                       const ArrayList& condition, const QString& queryMethod, const Array& args,
                       const Function& resultHander, bool hasBlankGroup) {
    sendToDao("queryGroupBy",
              {indexName, lastGroupByField, group, condition, queryMethod, args, hasBlankGroup},
              resultHander);
}

void Dao::queryAllGroup(const Record& group, const ArrayList& condition, const QString& queryMethod,
                        const Array& args, const Function& resultHander) {
    sendToDao("queryAllGroup", {group, condition, queryMethod, args}, resultHander);
}

void Dao::queryAllGroupBy(const Array& groupby, const Record& group, const ArrayList& condition,
                          const QString& queryMethod, const Array& args, const Function& resultHander,
                          bool hasBlankGroup) {
    queryAllGroupBy2(ArrayList(groupby), group, condition, queryMethod, args, resultHander, hasBlankGroup);
}

void Dao::queryAllGroupBy2(const ArrayList& groupby, const Record& group, const ArrayList& condition,
                           const QString& queryMethod, const Array& args, const Function& resultHander,
                           bool hasBlankGroup) {
    sendToDao("queryAllGroupBy", {groupby, group, condition, queryMethod, args, hasBlankGroup}, resultHander);
}

void Dao::getUniqueDataByIndex(const QString& indexName, const Array& values, const Function& resultHander) {
    sendToDao("getUniqueDataByIndex", {indexName, values}, resultHander);
}

}  // namespace kelo
