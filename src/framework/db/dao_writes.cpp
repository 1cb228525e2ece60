#include <algorithm>
#include <vector>

#include "framework/db/dao.h"
#include "framework/db/strict_value.h"
#include "framework/tools/object_util.h"

namespace kelo {
namespace {

/// One record's share of a batch update.
struct Change {
    Ref<DaoAble> record;
    Record map;
    /// Of the map in the request, and so of its result in the reply; empty when nothing changes.
    std::optional<int> position;
};

/// Prunes the maps, and appends those that still change something to `request`.
std::vector<Change> prepareChanges(const ArrayList& records, const ArrayList& maps,
                                   const ArrayList& request) {
    std::vector<Change> changes;
    for (int at = 0; at < std::max(records.length(), maps.length()); ++at) {
        Change change{records.getItemAt(at).as<DaoAble>(), maps.getItemAt(at).toRecord(), std::nullopt};
        if (change.record && change.record->_beginUpdate(change.map)) {
            change.position = request.length();
            change.map.set("kuid", change.record->kuid());
            request.addItem(change.map);
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

/// Answers whether the change went through. Without return data, a null reply means that all did.
bool applyChange(const Change& change, const Value& reply, bool returnsData) {
    if (!change.position) return static_cast<bool>(change.record);

    const Value result = reply[*change.position];
    if (returnsData && result.isArray()) {
        change.record->setPropreties(result.toArray());
        return true;
    }
    if (!returnsData && (reply.isNull() || isTrue(result))) {
        change.record->_update(change.map);
        return true;
    }
    return false;
}

Value nullIfAllTrue(const ArrayList& results) {
    return std::ranges::all_of(results, isTrue) ? Value(nullptr) : results;
}

bool takeReturnedData(const Value& map, const Value& returned) {
    ObjectUtil::putAll(map, returned);
    return !returned.isNull();
}

bool markDeleted(const std::vector<Ref<DaoAble>>& records, const Value& reply) {
    if (!reply.toBool()) return false;
    for (const Ref<DaoAble>& record : records) record->_del();
    return true;
}

}  // namespace

Value Dao::insertedRecord(int kuid, const Value& map) const {
    if (kuid == 0 || map.isNull()) return nullptr;
    DaoAble& record = createRecord();
    record._add(kuid, map.toRecord());
    return owned(&record);
}

void Dao::add(const Record& map, const Function& resultHander) {
    if (addAndUpdateReturnData_) return sendToDao("addReturnData", {map}, resultHander, readRecord());
    sendToDao("add", {map}, resultHander,
              [this, map](const Value& kuid) { return insertedRecord(kuid.toInt(), map); });
}

void Dao::adds(const ArrayList& maps, const Function& resultHander, bool hasError) {
    if (addAndUpdateReturnData_) {
        return sendToDao("addReturnData", {maps}, resultHander,
                         [this, hasError](const Value& rows) { return flashDataToDaoAble(rows, hasError); });
    }
    sendToDao("add", {maps}, resultHander, [this, maps, hasError](const Value& kuids) {
        ArrayList records;
        for (int at = 0; at < kuids.size(); ++at) {
            const Value record =
                insertedRecord(isInt32(kuids[at]) ? kuids[at].toInt() : 0, maps.getItemAt(at));
            if (hasError || !record.isNull()) records.addItem(record);
        }
        return records;
    });
}

void Dao::del(int kuid, const Function& resultHander) {
    sendToDao("delete", {kuid}, resultHander);
}

void Dao::dels(const ArrayList& kuids, const Function& resultHander) {
    sendToDao("delete", {kuids}, resultHander);
}

void Dao::delDaoAble(DaoAble& record, const Function& resultHander) {
    sendToDao("delete", {record.kuid()}, resultHander,
              [held = Ref<DaoAble>(record)](const Value& reply) { return markDeleted({held}, reply); });
}

void Dao::delDaoAbles(const ArrayList& records, const Function& resultHander) {
    std::vector<Ref<DaoAble>> held;
    const ArrayList kuids;
    for (const Value& item : records) {
        if (auto* record = item.as<DaoAble>()) {
            held.emplace_back(record);
            kuids.addItem(record->kuid());
        }
    }
    sendToDao("delete", {kuids}, resultHander,
              [held](const Value& reply) { return markDeleted(held, reply); });
}

void Dao::update(int kuid, const Record& map, const Function& resultHander) {
    if (!addAndUpdateReturnData_) return sendToDao("update", {kuid, map}, resultHander);
    sendToDao("updateReturnMapData", {kuid, map}, resultHander,
              [map](const Value& returned) { return takeReturnedData(map, returned); });
}

void Dao::updates(const ArrayList& maps, const Function& resultHander) {
    if (!addAndUpdateReturnData_) return sendToDao("update", {maps}, resultHander);
    sendToDao("updateReturnMapData", {maps}, resultHander, [maps](const Value& returned) {
        const ArrayList results;
        for (int at = 0; at < maps.length(); ++at) {
            results.addItem(takeReturnedData(maps.getItemAt(at), returned[at]));
        }
        return nullIfAllTrue(results);
    });
}

void Dao::updateDaoAbles(const ArrayList& records, const ArrayList& maps, const Function& resultHander) {
    const ArrayList request;
    const auto apply = [this, changes = prepareChanges(records, maps, request)](const Value& reply) {
        const ArrayList results;
        for (const Change& change : changes)
            results.addItem(applyChange(change, reply, addAndUpdateReturnData_));
        return nullIfAllTrue(results);
    };
    if (request.isEmpty()) {
        resultHander.call({apply(nullptr)});
    } else {
        sendToDao(addAndUpdateReturnData_ ? "updateReturnData" : "update", {request}, resultHander, apply);
    }
}

}  // namespace kelo
